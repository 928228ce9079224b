// The engine's position -- the 0x88 board, the per-colour piece table, the side to move, the
// current ply and the table of moves (game history plus the line being searched), all members of
// the engine's state (engine/state.h) -- and the one primitive that changes a position, perform.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/state.h"

namespace engine {

extern const int8_t rank7[2];

// The move record of ply d (-104..23).
inline MoveRec& plymove(int ply) {
    return state.movtab[ply + movtabbase];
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
    return ((state.forgottenreach[square >> 6] >> (square & 63)) & 1) != 0;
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
