// The strength steps: full strength plays as the engine always has; the weaker steps look fewer
// moves ahead, vary their choice and now and then miss a capture, yet every move they play is
// legal; the rating scale of the protocol's options chooses a step.
#include <gtest/gtest.h>

#include <set>

#include "support/engine_helpers.h"
#include "support/search_fixture.h"
//
#include "engine/hooks.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/strength.h"
#include "engine/timelib.h"

using namespace engine;

namespace {

class EngineStrength : public QuietSearch {
  protected:
    void TearDown() override { state.reset(); }

    // The move of the step at the seed, searched to at most limit iterations.
    static std::string play(const char* fen, int8_t step, uint32_t seed, int16_t limit) {
        enginetest::setup(fen);
        state.programcolor = state.player;
        state.strength = step;
        seedrandom(seed);
        state.depth = 0;
        findmove(limit);
        state.depth = -1;
        return movename(state.mainline[0]);
    }
};

// A queen left undefended: full strength takes it every time; the weakest step mostly does, but
// not always, and whatever it plays is legal.
TEST_F(EngineStrength, WeakStepsSometimesMissACapture) {
    const char* fen = "4k3/pp6/8/3q4/8/8/3R1PPP/4K3 w - -";
    int taken[strengthsteps] = {};
    std::set<std::string> legal;
    enginetest::setup(fen);
    for (const MoveRec& m : enginetest::generated())
        if (!illegalmove(m)) legal.insert(movename(m));
    for (uint32_t seed = 1; seed <= 40; ++seed)
        for (int8_t step = 0; step < strengthsteps; ++step) {
            const std::string move = play(fen, step, seed, 6);
            EXPECT_TRUE(legal.count(move)) << int{step} << " " << move;
            taken[step] += move == "d2d5";
        }
    EXPECT_EQ(taken[fullstrength], 40);
    EXPECT_LT(taken[0], 40);
    EXPECT_GT(taken[0], 20);
}

// The depth grows with the rating, and full strength searches as before.
TEST_F(EngineStrength, WeakerStepsLookLessFarAhead) {
    double reached[strengthsteps] = {};
    for (int8_t step = 0; step < strengthsteps; ++step) {
        // Full strength has no random part: one search says it all.
        const uint32_t seeds = step == fullstrength ? 1 : 8;
        for (uint32_t seed = 1; seed <= seeds; ++seed) {
            play("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R1BQKB1R w KQ - 0 8", step, seed,
                 7);
            reached[step] += static_cast<double>(state.maxdepth) / seeds;
        }
    }
    for (int step = 1; step < strengthsteps; ++step) EXPECT_LT(reached[step - 1], reached[step]);
    EXPECT_EQ(reached[fullstrength], 7);
    EXPECT_EQ(reached[0], 2);
}

// Strength follows the rating without steps: over many searches the depth a rating reaches rises
// with it by small amounts, a rating set directly stands instead of the step's, and full
// strength has no depth limit of its own.
TEST_F(EngineStrength, DepthFollowsTheRatingWithoutSteps) {
    auto meandepth = [](int rating) {
        state.strengthrating = static_cast<int16_t>(rating);
        double sum = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            seedrandom(seed);
            strengthnewsearch();
            sum += strengthlimit(maxply);
        }
        return sum / 400;
    };
    state.strength = 0;
    double previous = meandepth(strengthelo[0]);
    EXPECT_EQ(previous, 2.0);
    for (int rating = strengthelo[0] + 25; rating < strengthelo[fullstrength]; rating += 25) {
        const double d = meandepth(rating);
        EXPECT_GE(d, previous) << rating;
        EXPECT_LT(d - previous, 0.4) << rating;
        previous = d;
    }
    EXPECT_EQ(playingrating(), strengthelo[fullstrength] - 25);
    state.strengthrating = strengthelo[fullstrength];
    EXPECT_FALSE(strengthweak());
    EXPECT_EQ(strengthlimit(maxply), maxply);
    state.strengthrating = 0;
    EXPECT_EQ(playingrating(), strengthelo[0]);
}

// A clock that moves a millisecond at every reading.
struct MilliClock {
    static inline long millis = 0;
    static void read(TimeOfDay& now) {
        ++millis;
        now = {static_cast<uint16_t>(millis / 3600000 % 24), static_cast<uint16_t>(millis / 60000 % 60),
               static_cast<uint16_t>(millis / 1000 % 60), static_cast<uint16_t>(millis / 10 % 100)};
    }
};

// The player who asks the engine to play at once, or not.
struct StopKey {
    static inline bool pressed = false;
    static bool scankeys() { return pressed; }
    static int takecommand(MoveRec&) { return 3; }
};

// A weaker strength under a clock takes its share of the planned time (at least half a second
// under the level's clock, at most a few seconds of waiting once its search is done); the
// player's stop ends the wait, and without a clock it plays as soon as its search is done, as
// full strength always does.
TEST_F(EngineStrength, WeakStrengthTakesItsTime) {
    hooks.timeofday = MilliClock::read;
    hooks.scankeys = StopKey::scankeys;
    hooks.takecommand = StopKey::takecommand;
    struct Case {
        int16_t rating, mode;
        double planned;
        bool stop;
        double least, most;  // seconds on the search clock
    };
    const Case cases[] = {
        {1350, 0, -3.0, false, 0.5, 0.55},  // level 0's first move: one iteration, then the wait
        {1350, 1, 2.0, false, 0.9, 0.95},   // a protocol's 2 s: about 0.46 of them at 1350
        {1350, 0, 20.0, false, strengthmostwait, strengthmostwait + 0.05},
        {1350, 0, 2.0, true, 0.0, 0.45},
        {1350, 1, notimelimit, false, 0.0, 0.45},
        {1900, 0, -3.0, false, 0.0, 0.45},
    };
    for (const Case& c : cases) {
        StopKey::pressed = c.stop;
        enginetest::setup(startfen);
        state.programcolor = state.player;
        state.strengthrating = c.rating;
        state.level = c.mode;
        state.wantedtime = c.planned;
        seedrandom(5);
        state.depth = 0;
        findmove(maxply);
        state.depth = -1;
        EXPECT_GE(state.chClock.time, c.least) << c.rating << " " << c.planned;
        EXPECT_LE(state.chClock.time, c.most) << c.rating << " " << c.planned;
        EXPECT_NE(state.mainline[0].movpiece, empty);
    }
}

// Over a few seeds the weak steps vary their moves where full strength keeps one.
TEST_F(EngineStrength, NoiseVariesTheChoice) {
    std::set<std::string> chosen[2];
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        chosen[0].insert(play(startfen, 0, seed, 4));
        chosen[1].insert(play(startfen, fullstrength, seed, 4));
    }
    EXPECT_GT(chosen[0].size(), 2u);
    EXPECT_EQ(chosen[1].size(), 1u);
}

}  // namespace
