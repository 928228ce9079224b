// The engine's strength, a setting beside the level: the level says how long the engine thinks,
// the strength how well. Below full strength it plays the way people play badly: it looks fewer
// moves ahead, judges positions with some noise, and now and then overlooks something (the
// reply that takes the piece it has just moved, or its own chance to capture). Every move it
// plays is still a legal move found by the search, and a weaker step never thinks longer.
//
// Full strength changes nothing in the search, move for move.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace engine {

constexpr int strengthsteps = 5;  // 0 beginner .. 4 full
constexpr int8_t fullstrength = strengthsteps - 1;

extern int8_t strength;  // the step of the engine's own moves; kept for the run

// The step that plays about as well as a player of this rating on the usual rating scale, and the
// ratings the steps stand for (measured in matches).
extern const int16_t strengthelo[strengthsteps];
int8_t strengthforelo(int elo);

// For findmove: the deepest iteration at the current step (limit at full strength), and the
// choices of this search (its noise and whether it overlooks something this time).
int16_t strengthlimit(int16_t limit);
void strengthnewsearch();
// For the search, at plies 0 and 1 below full strength: what the step adds to the value of the
// move at this ply, seen from the side that makes it.
int16_t strengthbias(const MoveRec& move, int ply);
inline bool strengthweak() {
    return strength < fullstrength;
}

}  // namespace engine
