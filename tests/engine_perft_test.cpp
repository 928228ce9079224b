// Legal move path counts of well-known positions: the move generator, make/unmake and the attack
// test together must reproduce the published figures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/fen.h"
#include "engine/perft.h"
#include "support/engine_helpers.h"

using namespace engine;
using namespace enginetest;

namespace {

const char* kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
const char* rookendgame = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
const char* promotions = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";

struct Case {
    const char* fen;
    int plies;
    uint64_t nodes;
};

TEST(EnginePerft, PublishedCounts) {
    const Case cases[] = {
        {startfen, 1, 20},
        {startfen, 2, 400},
        {startfen, 3, 8902},
        {startfen, 4, 197281},
        {startfen, 5, 4865609},
        {kiwipete, 1, 48},
        {kiwipete, 2, 2039},
        {kiwipete, 3, 97862},
        {kiwipete, 4, 4085603},
        {rookendgame, 5, 674624},
        {promotions, 4, 422333},
        // The same position with the colours exchanged.
        {"r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422333},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
        {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89890},
    };
    for (const Case& c : cases) {
        setup(c.fen);
        EXPECT_EQ(perft(c.plies), c.nodes) << c.fen << " depth " << c.plies;
        EXPECT_EQ(state.depth, -1);
    }
}

// Counting the last ply in bulk must give what making every move gives, also in check and with
// pinned pieces and en passant about.
TEST(EnginePerft, BulkCountingAgreesWithMakingEveryMove) {
    const Case cases[] = {
        {kiwipete, 3, 97862},
        {rookendgame, 4, 43238},
        {promotions, 3, 9467},
        {"8/8/8/KPp4r/8/8/8/6k1 w - c6", 1, 4},  // bxc6 would expose the king
    };
    for (const Case& c : cases) {
        setup(c.fen);
        EXPECT_EQ(perft(c.plies, false), c.nodes) << c.fen;
        EXPECT_EQ(perft(c.plies, true), c.nodes) << c.fen;
    }
}

TEST(EnginePerft, DivideSumsToPerftInGenerationOrder) {
    setup(kiwipete);
    const std::vector<DivideEntry> parts = divide(2);
    ASSERT_EQ(parts.size(), 48u);
    uint64_t total = 0;
    for (const DivideEntry& e : parts) total += e.nodes;
    EXPECT_EQ(total, 2039u);
    // Captures come first: the first entry takes something.
    EXPECT_NE(parts.front().move.content, empty);
    EXPECT_EQ(perft(0), 1u);
    EXPECT_EQ(perft(maxply + 2), 0u);  // more plies than movtab holds
}

// Takes a few seconds in an optimised build; run with VELDARO_SLOW_TESTS=1.
TEST(EnginePerft, StartPositionDepthSixSlow) {
    if (!std::getenv("VELDARO_SLOW_TESTS")) GTEST_SKIP() << "set VELDARO_SLOW_TESTS=1 to run";
    setup(startfen);
    EXPECT_EQ(perft(6), 119060324u);
}

}  // namespace
