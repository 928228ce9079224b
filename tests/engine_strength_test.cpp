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
    void TearDown() override { strength = fullstrength; }

    // The move of the step at the seed, searched to at most limit iterations.
    static std::string play(const char* fen, int8_t step, uint32_t seed, int16_t limit) {
        enginetest::setup(fen);
        programcolor = player;
        strength = step;
        seedrandom(seed);
        depth = 0;
        findmove(limit);
        depth = -1;
        return movename(mainline[0]);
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

// Each step below full stops at its own depth, and full strength searches as before.
TEST_F(EngineStrength, WeakerStepsLookLessFarAhead) {
    int reached[strengthsteps] = {};
    for (int8_t step = 0; step < strengthsteps; ++step) {
        play("r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R1BQKB1R w KQ - 0 8", step, 3, 7);
        reached[step] = maxdepth;
    }
    for (int step = 1; step < strengthsteps; ++step) EXPECT_LT(reached[step - 1], reached[step]);
    EXPECT_EQ(reached[fullstrength], 7);
    EXPECT_EQ(reached[0], 2);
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

TEST(EngineStrengthScale, RatingsChooseAStep) {
    struct Case {
        int elo;
        int8_t step;
    };
    const Case cases[] = {{0, 0},
                          {strengthelo[0], 0},
                          {strengthelo[1] - 1, 0},
                          {strengthelo[1], 1},
                          {strengthelo[fullstrength] - 1, fullstrength - 1},
                          {strengthelo[fullstrength], fullstrength},
                          {5000, fullstrength}};
    for (const Case& c : cases) EXPECT_EQ(strengthforelo(c.elo), c.step) << c.elo;
}

}  // namespace
