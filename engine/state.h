// The engine's records and its state. Every value the engine keeps between two calls -- the
// position, the game record, the move list, the evaluation's tables, the search's stack and
// counters, the clocks and levels, the book, the strength and the play loop's command -- is a
// member of one object, state, that lives for the whole run: the play mode resumes a game from
// it, the search works on it in place, a test starts afresh with state.reset(). The members are
// described here; the functions that use them are declared in the module headers. The hooks
// (engine/hooks.h), the engine's way to the screen that a front end plugs in, are not part of it.
#pragma once

#include <cstdint>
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

// ---- Records of the move generator and the search --------------------------------------------

struct AttackEntry {
    uint8_t pieceset;   // bittab bits of the types that reach the target along this difference
    int16_t direction;  // unit step from origin towards target (a knight's step for knights)
};

// A set of squares: bit s for square s.
struct SquareSet {
    uint64_t half[2];
    bool has(int square) const { return ((half[square >> 6] >> (square & 63)) & 1) != 0; }
    void add(const SquareSet& other) {
        half[0] |= other.half[0];
        half[1] |= other.half[1];
    }
};

// A piece other than a pawn, as the capture loops visit them: its square, type and type bit,
// and the attack table seen from its square (reach[to] is the entry of to - square).
struct Officer {
    const AttackEntry* reach;
    int8_t square;
    uint8_t bit;
    int16_t type;
};

// The move list: positions 1..bufcount of buffer. It holds every pseudo-legal move of any
// position with at most 16 pieces a side (the most is 10 for a king plus 27 for each of 15
// queens), so bufcount and bufpnt are 16-bit.
constexpr int maxmoves = 420;

constexpr int linelength = 24;

// Files holding pawns of a colour: one, at least one pawn; dob, two or more.
struct PawnBitRec {
    uint8_t one;
    uint8_t dob;
};

// What a node hands down to its child.
struct InfType {
    int16_t principv;    // the node lies on the previous iteration's principal line
    int16_t value;       // incremental value, seen from the side that made the last move
    int16_t evaluation;  // the value the node is judged by at the horizon
};

// One record per ply 0..23.
struct SearchRec {
    int16_t alpha, beta;
    int16_t maximum;    // best value found so far
    int16_t plies;      // remaining full-width depth
    int16_t nextplies;  // the depth handed to the child
    InfType inf, nextinf;
    MoveRec* bestline;               // the parent's line (mainline at ply 0)
    MoveRec line[linelength];        // the best continuation below this node, by ply
    MoveRec* prevmove;               // movtab entry of ply - 1
    MoveRec* movep;                  // movtab entry of this ply, the move being examined
    int16_t capturesearch;           // beyond the horizon: captures (and a running pawn) only
    int16_t zerowindow;              // the current move is searched with a window of width one
    int16_t searchstate;             // 0 the line's move, 1 recapture, 2 killers, 3 the rest
    Officer officers[piecetabsize];  // player's officers at this node, for the capture states
    int16_t officercount;
    SquareSet officerreach;  // the squares they reach on an empty board
};

struct NodeCounter {
    uint16_t high;
    uint16_t low;
};

// ---- Records of the clocks, the book and the strength ----------------------------------------

// A clock: when it was last started or read, the running totals of the differences (not
// normalised), the number of readings and the total in seconds.
struct TimeRec {
    int16_t starthour;
    int16_t startminute;
    int16_t startsecond;
    int16_t starthundredth;
    int16_t hours;
    int16_t minutes;
    int16_t seconds;
    int16_t hundredths;
    int16_t count;
    double time;
};

constexpr int levelcount = 10;

constexpr int openingsize = 32000;

constexpr int strengthsteps = 5;  // 0 beginner .. 4 full
constexpr int8_t fullstrength = strengthsteps - 1;

// A strength's traits: its rating, the deepest iteration (a fraction is the chance of one more),
// the range of the random part of a root move's value (1/256 pawn, either way), the chance in
// percent that a search overlooks something, and the part of the planned time it uses.
struct StrengthSetting {
    int16_t rating;
    double depth;
    double noise;
    double overlook;
    double share;
};

// What a search below full strength overlooks.
enum Overlook : uint8_t { seeall, hangmoved, misscapture };

constexpr int commandsize = 20;

// ---- The state ------------------------------------------------------------------------------

struct EngineState {
    // The position (board.h).
    BoardEntry board[boardsize]{};
    PieceEntry piecetab[2][piecetabsize]{};
    int8_t officierno[2]{-1, -1};
    int8_t pawnno[2]{-1, -1};
    int16_t player = white;
    int16_t opponent = black;
    int8_t depth = -1;
    MoveRec movtab[movtabsize]{};
    // The squares reached by moves that have slid out of movtab's oldest end (bit s for square
    // s), so that what the window no longer shows (a king or rook that has moved) is not
    // forgotten. Cleared with movtab.
    uint64_t forgottenreach[2]{};
    // The colour the current search is made for (kept equal to player by game control); read by
    // the evaluation.
    int16_t programcolor = white;

    // The move list (movgen.h).
    MoveRec buffer[maxmoves + 1]{};
    uint16_t bufcount = 0;
    uint16_t bufpnt = 0;
    MoveRec next = zeromove;

    // The evaluation (evalu.h). Material of the root position, kings left out. totalmaterial is
    // unsigned: nine queens and the other pieces of both sides (52480) stay within 16 bits.
    uint16_t totalmaterial = 0;
    uint16_t pawntotalmaterial = 0;
    int16_t material = 0;       // white's minus black's
    uint8_t materiallevel = 0;  // 0 in the endgame, 45 with all pieces
    int16_t mating = 0;         // one side drives the other's king to the edge
    int16_t pvtable[2][7][boardsize]{};
    // Pawn files by ply -1..23 (slot ply + 1) and colour.
    PawnBitRec pawnbit[maxply + 2][2]{};
    // The value of the root position for player, set by calcpvtable.
    int16_t rootvalue = 0;
    // The latest root value of the search, from programcolor's point of view; statevalu reads it.
    int16_t mainevalu = 0;
    // Working tables of calcpvtable: the value of a square for each colour, and what a rook line
    // (type 0) or a bishop line (type 1) through a square is worth. The line sums are kept in 16
    // bits: on an open board with much material four directions can add up to more than 255.
    uint8_t squarevalue[2][boardsize]{};
    uint16_t linevalue[2][2][boardsize]{};
    uint8_t pawnfiles[2][8]{};  // files holding pawns, by colour and relative rank

    // The search (search.h).
    SearchRec stackVar[maxply + 1]{};
    MoveRec killingmove[maxply + 1][2]{};  // slot 0 the newer killer
    int16_t checktab[maxply + 2]{};        // plies -1..23: the move of that ply gives check
    int8_t passedpawn[maxply + 3]{};       // plies -2..23: a pawn of the mover on its 7th rank
    InfType startinf{};
    int16_t alphawindow = 32767;  // lower bound of the root window
    int16_t repeatevalu = 0;      // value of the root position used to score draws
    int16_t skipsearch = 0;       // stop searching, unwind, keep the best move found
    int16_t maxdepth = 0;         // the iteration being searched
    MoveRec mainline[linelength]{};
    int16_t legalmoves = 0;  // legal root moves seen in the current iteration
    // The root moves the search may choose from; with none listed, every legal move.
    MoveRec rootmoves[maxmoves]{};
    int16_t rootmovecount = 0;
    NodeCounter nodes{0, 0};
    // 1 while the engine thinks on its own time (its moves, hints); 0 while it waits for the
    // player's command and while it thinks on the player's time (opan 1).
    int16_t analysis = 0;
    int16_t opan = 0;
    uint32_t randomstate = 1;  // the engine's own random generator

    // Game control (small.h).
    int16_t moveno = 0;              // plies played in the game so far
    MoveRec hintline[linelength]{};  // the line expected from the player, hintline[0] the hint
    int16_t hintevalu = 0;

    // The play loop and its commands (iochess.h).
    // State of the play loop: 0 read a command, 1 carry it out, 2 the engine's turn, 3 the loop
    // ends. The game-end test ends it in an exercise.
    int16_t control = 0;
    // Set by the caller of the play loop: the loop ends as soon as a game ends.
    int16_t exercise = 0;
    // The side to move has no legal move; cleared by a new game and by a take-back.
    uint8_t EndGame = 0;
    // How the last finished game ended: 1 checkmate, 2 stalemate, 3 threefold repetition, 5 the
    // fifty-move rule; 0 until a game has ended. Never reset by the program.
    uint8_t endCause = 0;
    // The player's last move.
    MoveRec playermove = zeromove;
    char command[commandsize] = "";  // empty, a command name, four move characters, or "Move"
    int16_t curopt = 0;
    int16_t fromreadopt = 0;
    MoveRec keymove = zeromove;  // the player's move after a successful match

    // The opening book (openlib.h).
    uint8_t openings[openingsize]{};
    // After calclibno: the first candidate node for the current position, 0 when it is not in
    // the book.
    uint16_t libno = 0;
    // The book is consulted only while moveno < uselib (the play mode sets 200 for a new game
    // from the initial position with a book loaded, else 0).
    int16_t uselib = 0;
    int8_t libstart = -1;   // the ply of the last move when the lookup started
    bool libfound = false;  // the lookup found the game in the book

    // The strength (strength.h).
    int8_t strength = fullstrength;  // the step of the engine's own moves; kept for the run
    // A rating chosen directly (the protocol's UCI_Elo), which then stands instead of the
    // step's; 0 when the step decides.
    int16_t strengthrating = 0;
    // The choices of the current search below full strength: its traits, its deepest iteration,
    // the seed of its noise and what it overlooks.
    StrengthSetting strengthsetting{850, 2.0, 192, 35, 0.2};
    int16_t depthcap = 2;
    uint32_t noiseseed = 0;
    Overlook overlook = seeall;

    // Clocks and levels (timelib.h).
    TimeRec chesstime[2]{};    // the game clocks, white then black
    TimeRec chClock{};         // the clock of the current search
    int16_t running = 0;       // a game clock is running
    int16_t runcolor = white;  // the colour of that clock
    uint8_t MyLevel = 0;       // 0..9
    double averagetime = 2;    // AverageTimeTab[MyLevel]
    // Time-control mode. 0: an average time per move with a control at move 40 (the play mode);
    // any other value: wantedtime is set by the caller (a protocol front end with its own clock).
    int16_t level = 0;
    double wantedtime = 0;  // seconds the engine plans to use for its move
    int16_t maxlevel = 23;  // iteration limit of the engine's own searches

    // Every member back to what it is when the program starts (a test's fresh start).
    void reset() { *this = EngineState{}; }
};

// The engine's state, one object for the run, set up at compile time. One thread at a time works
// on it: the program's, or the protocol session's (whose reader thread only queues lines).
constinit inline EngineState state;

}  // namespace engine
