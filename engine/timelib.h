// Clocks and levels. One clock per colour for the game and one for the running search, read from
// the time of day; the playing level 0..9 sets the average thinking time per move, which the
// engine turns before each of its moves into the time it plans to use (wantedtime).
#pragma once

#include <cstdint>

namespace engine {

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

extern TimeRec chesstime[2];  // the game clocks, white then black
extern TimeRec chClock;       // the clock of the current search
extern int16_t running;       // a game clock is running
extern int16_t runcolor;      // the colour of that clock

constexpr int levelcount = 10;
extern uint8_t MyLevel;  // 0..9
extern const double AverageTimeTab[levelcount];
extern const uint8_t LevelRandTab[levelcount];
extern double averagetime;  // AverageTimeTab[MyLevel]
// Time-control mode. 0: an average time per move with a control at move 40 (the play mode);
// any other value: wantedtime is set by the caller (a protocol front end with its own clock).
extern int16_t level;
extern double wantedtime;  // seconds the engine plans to use for its move
constexpr double notimelimit = 1e9;  // wantedtime of a search bounded otherwise, or not at all
extern int16_t maxlevel;   // iteration limit of the engine's own searches

// MyLevel as an index of the level tables (a level above 9 counts as 9).
inline int levelindex() {
    return MyLevel < levelcount ? MyLevel : levelcount - 1;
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
