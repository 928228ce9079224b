/*
 * Measures thinking time from the time of day and turns an average time per move into a budget for
 * the next search. Starting a clock stamps it; each reading adds what has passed and stamps it
 * anew. At most one side's game clock runs, and the budget counts what the engine's own has
 * already used.
 */
#include "engine/timelib.h"

#include <cstring>

#include "engine/board.h"
#include "engine/hooks.h"
#include "engine/search.h"
#include "engine/small.h"

namespace engine {

const double AverageTimeTab[levelcount] = {2, 3, 4, 8, 17, 25, 50, 180, 300, 900};
const uint8_t LevelRandTab[levelcount] = {20, 10, 0, 0, 0, 0, 0, 0, 0, 0};

void inittime(TimeRec& clock) {
    std::memset(&clock, 0, sizeof clock);
    clock.time = 0;
}

void starttime(TimeRec& clock) {
    const TimeOfDay now = hooktimeofday();
    clock.starthour = static_cast<int16_t>(now.hour);
    clock.startminute = static_cast<int16_t>(now.minute);
    clock.startsecond = static_cast<int16_t>(now.second);
    clock.starthundredth = static_cast<int16_t>(now.hundredth);
}

void stoptime(TimeRec& clock) {
    const TimeOfDay now = hooktimeofday();
    int hour = now.hour;
    // A run past midnight.
    if (clock.starthour > hour) hour += 24;
    const int dh = hour - clock.starthour;
    // These differences may be negative, yet their weighted sum is right: 10:59:50 to 11:00:10
    // gives 3600 - 59 * 60 - 40 = 20 seconds.
    const int dm = now.minute - clock.startminute;
    const int ds = now.second - clock.startsecond;
    const int dc = now.hundredth - clock.starthundredth;
    clock.hours = static_cast<int16_t>(clock.hours + dh);
    clock.minutes = static_cast<int16_t>(clock.minutes + dm);
    clock.seconds = static_cast<int16_t>(clock.seconds + ds);
    clock.hundredths = static_cast<int16_t>(clock.hundredths + dc);
    clock.count = static_cast<int16_t>(clock.count + 1);
    clock.time += dc * 0.01 + ds + dm * 60.0 + dh * 3600.0;
    clock.starthour = static_cast<int16_t>(now.hour);
    clock.startminute = static_cast<int16_t>(now.minute);
    clock.startsecond = static_cast<int16_t>(now.second);
    clock.starthundredth = static_cast<int16_t>(now.hundredth);
}

void initchesstime() {
    inittime(state.chesstime[white]);
    inittime(state.chesstime[black]);
    state.running = 0;
}

void stopclock() {
    // A stopped clock keeps an old start stamp; reading it would charge idle time.
    if (!state.running) return;
    stoptime(state.chesstime[state.runcolor]);
    hookshowtime(state.runcolor, state.chesstime[state.runcolor].time);
    state.running = 0;
}

void startclock(int16_t color) {
    stopclock();
    state.runcolor = color & 1;
    state.running = 1;
    starttime(state.chesstime[state.runcolor]);
}

void startanalysis() {
    state.analysis = 1;
    state.opan = 0;
    if (state.level != 0) return;
    const int n = state.moveno / 2;
    // The next multiple of 20 above n, so the divisor below stays at 5 or more: 39 gives 40, 40
    // gives 60.
    int c = ((n + 20) / 20) * 20;
    if (c < 40) c = 40;
    state.wantedtime =
        (c * state.averagetime - state.chesstime[state.programcolor & 1].time) / (c + 4 - n);
    // The distance from 5 seconds is doubled at move 0, fading to unchanged at 40: average 25,
    // nothing used, gives 22.7, then about 40.5.
    if (n <= 40) state.wantedtime = 5 + ((80 - n) / 40.0) * (state.wantedtime - 5);
}

}  // namespace engine
