// The engine's strength, a setting beside the level: the level says how long the engine thinks,
// the strength how well. Below full strength it plays the way people play badly: it looks fewer
// moves ahead, judges positions with some noise, now and then overlooks something (the reply
// that takes the piece it has just moved, or its own chance to capture), and takes less of its
// time. Every move it plays is still a legal move found by the search.
//
// Strength is a rating on the usual scale, from 850 to 1900; each of those four traits follows
// it without steps, and full strength (1900) changes nothing in the search, move for move. The
// play screen's five steps are five ratings on that scale.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace engine {

// The ratings of the steps (850 .. 1900), and the rating the engine now plays at.
extern const int16_t strengthelo[strengthsteps];
int playingrating();
inline bool strengthweak() {
    return playingrating() < strengthelo[fullstrength];
}

// For findmove: the deepest iteration at the current strength (limit at full strength), and the
// choices of this search (its noise, its depth, whether it overlooks something this time).
int16_t strengthlimit(int16_t limit);
void strengthnewsearch();
// For the search, at plies 0 and 1 below full strength: what the strength adds to the value of
// the move at this ply, seen from the side that makes it.
int16_t strengthbias(const MoveRec& move, int ply);
// Below full strength, the seconds of the planned time (wantedtime) the engine's own search
// uses: it iterates no further once they have passed, and a search under a clock does not end
// before them (at least half a second under the level's clock, so that a move on the play
// screen never comes at once).
double strengthtime();
constexpr double strengthmostwait = 3.0;  // seconds a finished search waits for that at most

}  // namespace engine
