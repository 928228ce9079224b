// The search: findmove chooses the move of the side to move with an iterative-deepening
// alpha-beta search in negamax form. It follows the principal line of the previous iteration,
// searches with a zero window once a best move is known, keeps two killer moves per ply, extends
// checks and pawns reaching the seventh rank, searches captures beyond the horizon from a
// stand-pat value, scores repetitions and long reversible runs as draws, adds a small random
// bonus at the root on the two weakest levels, and watches the clock between moves.
//
// Moves are made in place on the global position with perform, valued with statevalu against
// the tables calcpvtable prepares once per search. The result is mainline (first move first;
// movpiece empty when the side to move has no legal move) and mainevalu (its value for the side
// to move, 256 = one pawn; a mate at ply d is worth d * 128 - 32000 to the mated side).
#pragma once

#include <cstdint>

#include "engine/board.h"
#include "engine/movgen.h"
#include "engine/small.h"

namespace engine {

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

constexpr int16_t widewindow = 32512;  // the widest window bound
constexpr int16_t matefound = 28800;   // |mainevalu| from here on means a mate was found

inline int16_t matevalue(int ply) {
    return static_cast<int16_t>(ply * 128 - 32000);
}

struct NodeCounter {
    uint16_t high;
    uint16_t low;
};

extern SearchRec stackVar[maxply + 1];
extern MoveRec killingmove[maxply + 1][2];  // slot 0 the newer killer
extern int16_t checktab[maxply + 2];        // plies -1..23: the move of that ply gives check
extern int8_t passedpawn[maxply + 3];       // plies -2..23: a pawn of the mover on its 7th rank
inline int16_t& checktabat(int ply) {
    return checktab[ply + 1];
}
inline int8_t& passedpawnat(int ply) {
    return passedpawn[ply + 2];
}

extern InfType startinf;
extern int16_t alphawindow;  // lower bound of the root window
extern int16_t repeatevalu;  // value of the root position used to score draws
extern int16_t skipsearch;   // stop searching, unwind, keep the best move found
extern int16_t maxdepth;     // the iteration being searched
extern MoveRec mainline[linelength];
extern int16_t legalmoves;  // legal root moves seen in the current iteration
// The root moves the search may choose from; with none listed, every legal move.
extern MoveRec rootmoves[maxmoves];
extern int16_t rootmovecount;
extern NodeCounter nodes;
// 1 while the engine thinks on its own time (its moves, hints); 0 while it waits for the
// player's command and while it thinks on the player's time (opan 1).
extern int16_t analysis;
extern int16_t opan;

void initnode();
void incnode();
uint32_t nodecount();  // high * 32768 + low

// The engine's own random generator, 0..32767, for the bonus of levels 0 and 1.
void seedrandom(uint32_t seed);
void seedrandomfromclock();  // from the calendar time (when a game is set up)
int16_t randomnumber();

// Searches the position with player to move at depth 0, the game history at plies -1 and below,
// for at most limit iterations (23 for the engine's moves, 1 for a hint). programcolor is the
// side to move. Leaves the position and movtab below ply 0 as it found them.
void findmove(int16_t limit);

int16_t callsearch(int16_t alpha, int16_t beta);
int16_t search(int16_t alpha, int16_t beta, int16_t plies, InfType inf, MoveRec* line);
void clearkillmove();
void storekillmove(const MoveRec& move);
bool timeused();

// A command read between the moves of the search, handled with the search line off the board.
void searchinterrupt();
int undosearchline();  // answers the depth it came from
void redosearchline(int olddepth);

}  // namespace engine
