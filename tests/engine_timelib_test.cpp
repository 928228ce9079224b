// Clocks and levels: readings of the time of day (past midnight too), the game clocks with their
// display, and the time the engine plans for its move from the level, the moves played and its
// own clock; a search under a planned time.
#include <gtest/gtest.h>

#include "support/engine_helpers.h"
//
#include "engine/hooks.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/timelib.h"

using namespace engine;

namespace {

// A clock on the wall that the test sets, and that can tick by itself at every reading.
struct FakeClock {
    static inline long centis = 0;  // hundredths since midnight
    static inline long tick = 0;    // added after every reading
    static void read(TimeOfDay& now) {
        const long t = centis % (24L * 360000);
        now.hour = static_cast<uint16_t>(t / 360000);
        now.minute = static_cast<uint16_t>(t / 6000 % 60);
        now.second = static_cast<uint16_t>(t / 100 % 60);
        now.hundredth = static_cast<uint16_t>(t % 100);
        centis += tick;
    }
    static void set(int h, int m, int s, int c) { centis = ((h * 60L + m) * 60 + s) * 100 + c; }
};

struct ShownTime {
    static inline int16_t color = -1;
    static inline double seconds = -1;
    static inline int count = 0;
    static void show(int16_t c, double s) {
        color = c;
        seconds = s;
        ++count;
    }
};

class EngineTimelib : public ::testing::Test {
  protected:
    void SetUp() override {
        hooks = EngineHooks{};
        hooks.timeofday = FakeClock::read;
        hooks.showtime = ShownTime::show;
        FakeClock::tick = 0;
        ShownTime::count = 0;
        state.reset();
    }
    void TearDown() override { hooks = EngineHooks{}; }
};

TEST_F(EngineTimelib, ReadingsAddTheTimeSinceTheLastOne) {
    struct Case {
        int from[4];
        int to[4];
        double seconds;
    };
    const Case cases[] = {
        {{23, 59, 59, 50}, {0, 0, 0, 50}, 1.0},   // past midnight
        {{12, 0, 59, 90}, {12, 1, 0, 10}, 0.2},   // the minute turns
        {{9, 59, 30, 0}, {11, 0, 0, 0}, 3630.0},  // hours
        {{23, 30, 0, 0}, {0, 30, 0, 0}, 3600.0},  // an hour across midnight
        {{10, 0, 0, 0}, {10, 0, 0, 0}, 0.0},      // nothing
    };
    for (const Case& c : cases) {
        TimeRec clock;
        inittime(clock);
        FakeClock::set(c.from[0], c.from[1], c.from[2], c.from[3]);
        starttime(clock);
        FakeClock::set(c.to[0], c.to[1], c.to[2], c.to[3]);
        stoptime(clock);
        EXPECT_NEAR(clock.time, c.seconds, 1e-9) << c.from[0] << ":" << c.from[1];
        EXPECT_EQ(clock.count, 1);
        // The clock keeps running from the reading.
        FakeClock::centis += 250;
        stoptime(clock);
        EXPECT_NEAR(clock.time, c.seconds + 2.5, 1e-9);
        EXPECT_EQ(clock.count, 2);
    }
}

TEST_F(EngineTimelib, GameClocksRunOneAtATime) {
    FakeClock::set(10, 0, 0, 0);
    startclock(white);
    EXPECT_EQ(state.running, 1);
    EXPECT_EQ(state.runcolor, white);
    EXPECT_EQ(ShownTime::count, 0);
    FakeClock::centis += 1234;
    startclock(black);  // stops and shows white's clock
    EXPECT_EQ(ShownTime::count, 1);
    EXPECT_EQ(ShownTime::color, white);
    EXPECT_NEAR(ShownTime::seconds, 12.34, 1e-9);
    FakeClock::centis += 500;
    stopclock();
    EXPECT_EQ(ShownTime::color, black);
    EXPECT_NEAR(state.chesstime[black].time, 5.0, 1e-9);
    EXPECT_EQ(state.running, 0);
    stopclock();  // nothing running: nothing shown
    EXPECT_EQ(ShownTime::count, 2);
    initchesstime();
    EXPECT_EQ(state.chesstime[white].time, 0);
    EXPECT_EQ(state.running, 0);
}

TEST_F(EngineTimelib, PlannedTime) {
    struct Case {
        uint8_t level;
        int16_t moveno;
        double used;
        double planned;
    };
    const Case cases[] = {
        // Level 3, first move: (40 * 8) / 44 = 7.27, then 5 + 2 * 2.27.
        {3, 0, 0, 5 + 2 * (320.0 / 44 - 5)},
        // Level 0, first move: negative, so one iteration only.
        {0, 0, 0, 5 + 2 * (80.0 / 44 - 5)},
        // The engine's own clock counts: (320 - 100) / 44 = 5.
        {3, 0, 100, 5},
        // Move 40: the factor is 1 and the control is at move 60.
        {3, 80, 0, 480.0 / 24},
        // Move 41 and later: no factor.
        {3, 82, 0, 480.0 / 23},
        {9, 150, 3000, (80 * 900.0 - 3000) / (80 + 4 - 75)},
    };
    for (const Case& c : cases) {
        state.MyLevel = c.level;
        state.averagetime = AverageTimeTab[state.MyLevel];
        state.moveno = c.moveno;
        state.programcolor = black;
        state.chesstime[black].time = c.used;
        state.chesstime[white].time = 1e6;  // the player's clock does not count
        state.analysis = 0;
        state.opan = 1;
        startanalysis();
        EXPECT_EQ(state.analysis, 1);
        EXPECT_EQ(state.opan, 0);
        EXPECT_NEAR(state.wantedtime, c.planned, 1e-9) << int(c.level) << " " << c.moveno;
    }
    EXPECT_NEAR(5 + 2 * (320.0 / 44 - 5), 9.55, 0.005);
    EXPECT_LT(5 + 2 * (80.0 / 44 - 5), 0);

    // In any other mode the caller's figure stays.
    state.level = 1;
    state.wantedtime = 3.5;
    startanalysis();
    EXPECT_EQ(state.wantedtime, 3.5);
}

TEST_F(EngineTimelib, SearchKeepsToThePlannedTime) {
    enginetest::setup("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R1BQKB1R w KQ - 0 8");
    state.programcolor = state.player;
    state.MyLevel = 0;
    state.averagetime = AverageTimeTab[0];
    state.moveno = 0;
    startanalysis();
    ASSERT_LT(state.wantedtime, 0);
    state.depth = 0;
    findmove(23);
    state.depth = -1;
    EXPECT_EQ(state.maxdepth, 1);  // level 0, first move: one iteration
    EXPECT_NE(state.mainline[0].movpiece, empty);

    // With a clock that moves a hundredth of a second at every reading, a planned second stops
    // the iterations once it has passed, and an iteration that goes on past one and a half
    // times the plan is abandoned at the root.
    state.level = 1;
    for (double planned : {0.5, 1.0, 2.0}) {
        FakeClock::set(8, 0, 0, 0);
        FakeClock::tick = 1;
        state.wantedtime = planned;
        startanalysis();
        state.depth = 0;
        findmove(23);
        state.depth = -1;
        EXPECT_GT(state.maxdepth, 1) << planned;
        EXPECT_LT(state.maxdepth, 23) << planned;
        EXPECT_GE(state.chClock.time, planned) << planned;
        EXPECT_LT(state.chClock.time, 1.5 * planned + 0.5) << planned;
        EXPECT_NE(state.mainline[0].movpiece, empty);
    }
}

}  // namespace
