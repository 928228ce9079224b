#include "engine/timelib.h"

#include <cstring>

#include "engine/board.h"
#include "engine/hooks.h"
#include "engine/search.h"
#include "engine/small.h"

namespace engine {

TimeRec chesstime[2];
TimeRec chClock;
int16_t running = 0;
int16_t runcolor = white;

uint8_t MyLevel = 0;
const double AverageTimeTab[levelcount] = {2, 3, 4, 8, 17, 25, 50, 180, 300, 900};
const uint8_t LevelRandTab[levelcount] = {20, 10, 0, 0, 0, 0, 0, 0, 0, 0};
double averagetime = 2;
int16_t level = 0;
double wantedtime = 0;
int16_t maxlevel = 23;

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
    inittime(chesstime[white]);
    inittime(chesstime[black]);
    running = 0;
}

void stopclock() {
    if (!running) return;
    stoptime(chesstime[runcolor]);
    hookshowtime(runcolor, chesstime[runcolor].time);
    running = 0;
}

void startclock(int16_t color) {
    stopclock();
    runcolor = color & 1;
    running = 1;
    starttime(chesstime[runcolor]);
}

void startanalysis() {
    analysis = 1;
    opan = 0;
    if (level != 0) return;
    const int n = moveno / 2;
    int c = ((n + 20) / 20) * 20;
    if (c < 40) c = 40;
    wantedtime = (c * averagetime - chesstime[programcolor & 1].time) / (c + 4 - n);
    if (n <= 40) wantedtime = 5 + ((80 - n) / 40.0) * (wantedtime - 5);
}

}  // namespace engine
