// The engine's position: the 0x88 board, the per-colour piece table, the side to move, the
// current ply and the table of moves (game history plus the line being searched), and the one
// primitive that changes a position, perform.
//
// All of it is plain global state in namespace engine that lives for the whole run: the play
// mode resumes a game from it, the search works on it in place.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

// Piece types. Lower codes are the more valuable pieces; tables are indexed by these codes.
constexpr int16_t empty = 0;
constexpr int16_t king = 1;
constexpr int16_t queen = 2;
constexpr int16_t rook = 3;
constexpr int16_t bishop = 4;
constexpr int16_t knight = 5;
constexpr int16_t pawn = 6;

// Colours; the other colour is 1 - colour.
constexpr int16_t white = 0;
constexpr int16_t black = 1;

// A square is rank * 16 + file; it is on the board exactly when (square & 0x88) == 0.
constexpr bool onboard(int square) {
    return (square & 0x88) == 0;
}

struct BoardEntry {
    int16_t piece;  // piece type, empty for an empty square
    int16_t color;  // colour of the piece
    uint8_t index;  // position of the piece in its colour's piecetab row
};

struct PieceEntry {
    int8_t isquare;  // square where the piece stands
    int16_t ipiece;  // piece type; empty once the piece has been captured
};

// The engine's move record, 8 bytes.
struct MoveRec {
    int8_t newsquare;
    int8_t oldsquare;
    int16_t spe;       // non-zero for castling, en passant and promotion
    int16_t movpiece;  // moving type; for a promotion the type the pawn becomes
    int16_t content;   // type captured on newsquare (0 also for en passant)
};
static_assert(sizeof(MoveRec) == 8 && std::has_unique_object_representations_v<MoveRec>,
              "MoveRec is an 8-byte record without padding");

constexpr MoveRec zeromove{8, 8, 0, 0, 0};

// The oldest end of the recorded game is an entry whose movpiece is empty (the sentinel): its
// content is 1 when the game began from the initial position, and its spe counts the reversible
// plies played before a set-up position (its half-move clock). A set-up position also records
// lost castling rights as markers above the sentinel: pawn moves that stand still on the king's
// or rook's square.
inline bool setupmarker(const MoveRec& m) {
    return m.movpiece == pawn && m.newsquare == m.oldsquare;
}

constexpr int boardsize = 120;
constexpr int piecetabsize = 16;  // pieces per colour

// movtab covers plies -104..+23; the entry of ply d is slot d + movtabbase.
constexpr int movtabbase = 104;
constexpr int movtabsize = 128;
constexpr int minply = -movtabbase;
constexpr int maxply = movtabsize - movtabbase - 1;  // 23

extern BoardEntry board[boardsize];
extern PieceEntry piecetab[2][piecetabsize];
extern int8_t officierno[2];
extern int8_t pawnno[2];
extern int16_t player;
extern int16_t opponent;
extern int8_t depth;
extern MoveRec movtab[movtabsize];
// The squares reached by moves that have slid out of movtab's oldest end (bit s for square s),
// so that what the window no longer shows (a king or rook that has moved) is not forgotten.
// Cleared with movtab.
extern uint64_t forgottenreach[2];
extern const int8_t rank7[2];

// The colour the current search is made for (kept equal to player by game control); read by the
// evaluation.
extern int16_t programcolor;

// The move record of ply d (-104..23).
inline MoveRec& plymove(int ply) {
    return movtab[ply + movtabbase];
}

// The 64 squares in the order calcpiecetab visits them: for the a- to d-file in turn, rank 1 to
// rank 8, a square and then its mirror through the centre (a1, h8, a2, h7, ..., d8, e1).
constexpr std::array<int8_t, 64> makepiecetaborder() {
    std::array<int8_t, 64> order{};
    int n = 0;
    int square = 0;
    do {
        order[n++] = static_cast<int8_t>(square);
        square ^= 0x77;
        if ((square & 4) == 0) {
            if (square < 112)
                square += 16;
            else
                square = (square + 17) & 0x73;
        }
    } while (square != 0 && n < 64);
    return order;
}
inline constexpr std::array<int8_t, 64> piecetaborder = makepiecetaborder();

void clearboard();
void clearmovtab();
// Records the destination of a move leaving movtab (entries without a moving piece are skipped).
void forgetmove(const MoveRec& move);
inline bool forgottenreached(int square) {
    return ((forgottenreach[square >> 6] >> (square & 63)) & 1) != 0;
}
// Stores type and colour on the square; no table update (call calcpiecetab afterwards).
// Refuses (returns false) a square off the board, an unknown type or an unknown colour.
bool insPieceInBoard(int16_t piece, int16_t color, int square);
// Rebuilds piecetab, officierno, pawnno and every board index from board. A colour's row holds
// at most 16 pieces: further pieces of that colour are taken off the board and the result is
// false. True otherwise.
bool calcpiecetab();
void gencastsquare(int newsquare, int8_t& rooknew, int8_t& rookold);
// 1 when every field is equal: the record has no padding, so its eight bytes are compared at once.
inline int eqmove(const MoveRec& a, const MoveRec& b) {
    uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
void changetype(int16_t newtype, int square);
// Makes (resetmove 0) or unmakes (resetmove 1) a move on board and piecetab. Unmaking gives a
// captured piece back to opponent, so it is called while player is still the side that moved.
void perform(const MoveRec& move, int resetmove);

}  // namespace engine
