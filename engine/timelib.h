// Clocks and levels. One clock per colour for the game and one for the running search, read from
// the time of day; the playing level 0..9 sets the average thinking time per move, which the
// engine turns before each of its moves into the time it plans to use (wantedtime).
#pragma once

#include <cstdint>

#include "engine/state.h"

namespace engine {

extern const double AverageTimeTab[levelcount];
extern const uint8_t LevelRandTab[levelcount];
constexpr double notimelimit = 1e9;  // wantedtime of a search bounded otherwise, or not at all

// MyLevel as an index of the level tables (a level above 9 counts as 9).
inline int levelindex() {
    return state.MyLevel < levelcount ? state.MyLevel : levelcount - 1;
}

void inittime(TimeRec& clock);
void starttime(TimeRec& clock);
// Adds the time since the start stamp to the totals and to time, counts a reading and makes now
// the new start stamp, so the clock keeps running.
void stoptime(TimeRec& clock);
void initchesstime();
void startclock(int16_t color);
void stopclock();
// The engine starts thinking on its own time: analysis 1, opan 0, and in mode 0 the planned time
// from the moves played and the engine's clock.
void startanalysis();

}  // namespace engine
