// The search: findmove chooses the move of the side to move with an iterative-deepening
// alpha-beta search in negamax form. It follows the principal line of the previous iteration,
// searches with a zero window once a best move is known, keeps two killer moves per ply, extends
// checks and pawns reaching the seventh rank, searches captures beyond the horizon from a
// stand-pat value, scores repetitions and long reversible runs as draws, adds a small random
// bonus at the root on the two weakest levels, and watches the clock between moves.
//
// Moves are made in place on the engine's position with perform, valued with statevalu against
// the tables calcpvtable prepares once per search. The result is mainline (first move first;
// movpiece empty when the side to move has no legal move) and mainevalu (its value for the side
// to move, 256 = one pawn; a mate at ply d is worth d * 128 - 32000 to the mated side).
#pragma once

#include <cstdint>

#include "engine/board.h"
#include "engine/movgen.h"
#include "engine/small.h"

namespace engine {

constexpr int16_t widewindow = 32512;  // the widest window bound
constexpr int16_t matefound = 28800;   // |mainevalu| from here on means a mate was found

inline int16_t matevalue(int ply) {
    return static_cast<int16_t>(ply * 128 - 32000);
}

inline int16_t& checktabat(int ply) {
    return state.checktab[ply + 1];
}
inline int8_t& passedpawnat(int ply) {
    return state.passedpawn[ply + 2];
}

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
