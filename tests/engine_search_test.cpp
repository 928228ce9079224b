// The search: forced moves, mates and stalemates, draws by repetition, determinism of the levels
// without a random bonus, the bonus of the two weakest levels, a few tactics at a fixed depth, the
// stop key and the player's input while the engine thinks on the player's time; the game record
// kept by make, take back, adjust and store; and the benchmark's node count.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

// The helpers first: their own makemove is then the only one they see.
#include "support/engine_helpers.h"
#include "support/search_fixture.h"
//
#include "engine/evalu.h"
#include "engine/hooks.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/timelib.h"
#include "engine/uci.h"

using namespace engine;
using enginetest::findmove;
using enginetest::names;
using enginetest::setup;
using enginetest::snapshot;
using enginetest::Snapshot;

namespace {

class EngineSearch : public QuietSearch {
  protected:
    void TearDown() override { hooks = EngineHooks{}; }

    // Sets the position (with the moves of a game, coordinate names) as the play mode does:
    // every move stored at the next ply, made, and brought down into the history.
    static void position(const std::string& fen, const std::vector<std::string>& moves = {}) {
        setup(fen);
        state.programcolor = state.player;
        for (const std::string& name : moves) {
            const MoveRec m = enginetest::findmove(name);
            ASSERT_NE(m.movpiece, empty) << name;
            plymove(state.depth + 1) = m;
            makemove(m);
            storemoves();
        }
    }

    // findmove at the root, as the engine's turn calls it.
    static void think(int16_t limit) {
        state.depth = 0;
        engine::findmove(limit);
        state.depth = -1;
    }

    static std::string best() { return movename(state.mainline[0]); }
};

TEST_F(EngineSearch, SingleLegalMoveStopsAfterTheFirstIteration) {
    // The white king's only move takes the rook.
    position("k7/8/8/8/8/8/1r6/K7 w - -");
    think(10);
    EXPECT_EQ(best(), "a1b2");
    EXPECT_EQ(state.maxdepth, 1);
    EXPECT_EQ(state.legalmoves, 1);

    // The knight checks and forks: the king's only move loses the queen, so the first iteration
    // fails low and is searched again below its window. That second search stops at its first
    // good move and its count says nothing, yet the move stays forced.
    position("k7/8/8/8/4b3/3Q4/5n2/6RK w - -");
    think(10);
    EXPECT_EQ(best(), "h1h2");
    EXPECT_LT(state.mainevalu, state.rootvalue - 128);
    EXPECT_EQ(state.maxdepth, 1);
}

TEST_F(EngineSearch, MateInOneIsWorth31872AndEndsTheSearch) {
    for (const char* fen : {"6k1/5ppp/8/8/8/8/5PPP/R5K1 w - -", "k7/8/1K6/8/8/8/7Q/8 w - -",
                            "r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -"}) {
        position(fen);
        think(10);
        EXPECT_EQ(state.mainevalu, 31872) << fen;
        EXPECT_EQ(state.maxdepth, 1) << fen;
        // The move found mates.
        const MoveRec m = state.mainline[0];
        ASSERT_NE(m.movpiece, empty) << fen;
        enginetest::makemove(m);
        EXPECT_TRUE(attacks(state.opponent, state.piecetab[state.player][0].isquare)) << fen;
        size_t legal = 0;
        for (const MoveRec& reply : enginetest::generated()) legal += !illegalmove(reply);
        EXPECT_EQ(legal, 0u) << fen;
    }
}

TEST_F(EngineSearch, NoLegalMoveGivesTheEmptyMove) {
    // Stalemate: nothing to play, worth 0.
    position("k7/2Q5/1K6/8/8/8/8/8 b - -");
    think(10);
    EXPECT_EQ(state.mainline[0].movpiece, empty);
    EXPECT_EQ(state.mainevalu, 0);
    // Checkmate: mated at the root.
    position("R5k1/5ppp/8/8/8/8/5PPP/6K1 b - -");
    think(10);
    EXPECT_EQ(state.mainline[0].movpiece, empty);
    EXPECT_EQ(state.mainevalu, -32000);
}

// White, five pawns down, gives perpetual check (Qe8+ Kh7 Qh5+ Kg8). After the position with the
// black king on h7 has occurred twice, the reply Kh7 to Qe8+ brings about its third occurrence and
// is worth 0 whatever the material; without the history the same move is worth the material.
TEST_F(EngineSearch, ThirdOccurrenceAtPlyOneIsADraw) {
    const char* fen = "qb2Q3/ppp3pk/8/8/8/8/5PPP/6K1 w - -";
    position(fen, {"e8h5", "h7g8", "h5e8", "g8h7", "e8h5", "h7g8"});
    think(1);
    EXPECT_EQ(best(), "h5e8");
    EXPECT_EQ(state.mainevalu, 0);

    position("qb4k1/ppp3p1/8/7Q/8/8/5PPP/6K1 w - -");
    think(1);
    EXPECT_LT(state.mainevalu, -512);
}

// A search leaves the position and the history as it found them, and on levels 2 to 9 it gives
// the same move, value and node count every time.
TEST_F(EngineSearch, LevelsWithoutBonusAreDeterministic) {
    const char* fen = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
    position(fen);
    const Snapshot before = snapshot();
    MoveRec history[movtabsize];
    std::copy(state.movtab, state.movtab + movtabsize, history);
    for (uint8_t lvl = 2; lvl <= 9; ++lvl) {
        state.MyLevel = lvl;
        seedrandom(lvl);
        think(4);
        const std::string move = best();
        const int16_t value = state.mainevalu;
        const uint32_t count = nodecount();
        seedrandom(1000 + lvl);
        think(4);
        EXPECT_EQ(best(), move) << int(lvl);
        EXPECT_EQ(state.mainevalu, value) << int(lvl);
        EXPECT_EQ(nodecount(), count) << int(lvl);
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(std::equal(history, history + movtabbase, state.movtab,
                               [](const MoveRec& a, const MoveRec& b) { return eqmove(a, b); }));
        EXPECT_EQ(state.player, white);
    }
}

// On levels 0 and 1 a random bonus of up to 19 or 9 units goes to each root move, so moves of
// nearly equal value change places from seed to seed; the generator itself is the engine's own
// and repeats for a seed.
TEST_F(EngineSearch, WeakestLevelsVaryWithTheSeed) {
    position(startfen);
    std::set<std::string> chosen[3];
    for (uint32_t seed = 1; seed <= 12; ++seed)
        for (uint8_t lvl : {0, 1, 2}) {
            state.MyLevel = lvl;
            seedrandom(seed);
            think(1);
            chosen[lvl].insert(best());
        }
    EXPECT_GT(chosen[0].size(), 1u);
    EXPECT_GT(chosen[1].size(), 1u);
    EXPECT_EQ(chosen[2].size(), 1u);

    seedrandom(7);
    const int16_t a = randomnumber(), b = randomnumber();
    seedrandom(7);
    EXPECT_EQ(randomnumber(), a);
    EXPECT_EQ(randomnumber(), b);
    for (int i = 0; i < 1000; ++i) {
        const int16_t r = randomnumber();
        ASSERT_TRUE(r >= 0 && r <= 32767);
    }
}

// After state.reset() the engine is as the program starts it: a search on the weakest level,
// whose random bonus follows the engine's generator, gives the same move, value and node count
// as the first time, whatever was played and searched in between at a weaker strength.
TEST_F(EngineSearch, ResetIsAFreshStart) {
    const char* fen = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1BN2/PP3PPP/R2QKB1R w KQ - 0 8";
    auto freshsearch = [&] {
        QuietSearch::SetUp();
        state.MyLevel = 0;
        position(fen);
        think(4);
        return std::tuple(best(), state.mainevalu, nodecount());
    };
    const auto first = freshsearch();
    state.strength = 0;
    position(startfen, {"e2e4", "c7c5", "g1f3"});
    think(5);
    think(3);
    EXPECT_EQ(freshsearch(), first);
}

// Mates in two and material won, each found at a fixed depth.
TEST_F(EngineSearch, FindsTheKeyMove) {
    struct Case {
        const char* fen;
        std::set<std::string> keys;
        int limit;
    };
    const Case cases[] = {
        // Back-rank mate after the exchange on e8.
        {"r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - -", {"e2e8"}, 3},
        // Smothered mate: the queen is given on g8, the knight mates on f7.
        {"r6k/6pp/7N/8/8/1Q6/8/6K1 w - -", {"b3g8"}, 3},
        // Two rooks: one cuts the king off on the seventh rank, the other mates.
        {"7k/8/8/8/8/8/R7/1R4K1 w - -", {"a2a7", "b1b7"}, 3},
        // A queen left undefended.
        {"4k3/8/8/3q4/8/8/3R4/4K3 w - -", {"d2d5"}, 3},
        // Knight fork of king and rook.
        {"r3k3/8/8/3N4/8/8/8/4K3 w - -", {"d5c7"}, 4},
        // Skewer: the check on the long diagonal wins the queen behind the king.
        {"q7/8/2k5/8/8/8/8/3BK3 w - -", {"d1f3"}, 4},
    };
    for (const Case& c : cases) {
        position(c.fen);
        think(static_cast<int16_t>(c.limit));
        EXPECT_TRUE(c.keys.count(best()))
            << c.fen << ": " << best() << " value " << state.mainevalu;
    }
}

// A queen in a corner gives check and the only good move takes it; the positions come from a FEN,
// whose history below the root holds no move (nor a square taken for its destination).
TEST_F(EngineSearch, TakesTheQueenInEveryCorner) {
    struct Case {
        const char* fen;
        const char* key;
    };
    for (const Case& c : {Case{"r3k2r/8/8/8/3Q4/8/8/q3K2R w KQkq - 0 1", "d4a1"},
                          Case{"r3k2r/8/8/3Q4/8/8/8/R3K2q w Qkq - 0 1", "d5h1"},
                          Case{"Q3k2r/8/8/8/8/5q2/8/R3K2R b KQk - 0 1", "f3a8"},
                          Case{"r3k2Q/8/8/8/3q4/8/8/R3K2R b KQq - 0 1", "d4h8"}}) {
        for (int16_t limit : {1, 4}) {
            position(c.fen);
            think(limit);
            EXPECT_EQ(best(), c.key) << c.fen << " in " << limit << " iterations";
        }
    }
}

// The stop key (play now) after the first iteration plays the best move found so far; during the
// first iteration it is read but changes nothing.
struct StopAt {
    static inline int iteration = 0;
    static inline int taken = 0;
    static bool scankeys() { return state.maxdepth == iteration && taken == 0; }
    static int takecommand(MoveRec&) {
        ++taken;
        return 3;
    }
};

TEST_F(EngineSearch, StopKeyPlaysTheBestMoveSoFar) {
    const char* fen = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R1BQKB1R w KQ - 0 8";
    position(fen);
    const Snapshot before = snapshot();
    hooks.scankeys = StopAt::scankeys;
    hooks.takecommand = StopAt::takecommand;

    StopAt::iteration = 3;
    StopAt::taken = 0;
    think(10);
    EXPECT_EQ(StopAt::taken, 1);
    EXPECT_EQ(state.maxdepth, 3);
    EXPECT_NE(state.mainline[0].movpiece, empty);
    EXPECT_EQ(snapshot(), before);

    StopAt::iteration = 1;
    StopAt::taken = 0;
    think(3);
    EXPECT_EQ(StopAt::taken, 1);
    EXPECT_EQ(state.maxdepth, 3);
    EXPECT_EQ(snapshot(), before);
}

// Thinking on the player's time: the engine (white) has played e2e4 and assumes e7e5. The
// player's move arrives during the search; the expected one turns the search into normal
// thinking, another one stops it with the command left for the play loop.
struct PlayerMove {
    static inline MoveRec move;
    static inline int after = 0;  // calls of scankeys before the move comes
    static inline int calls = 0;
    static inline int taken = 0;
    static inline int dropped = 0;
    static bool scankeys() { return ++calls == after; }
    static int takecommand(MoveRec& m) {
        ++taken;
        m = move;
        return 12;
    }
    static void dropcommand() { ++dropped; }
};

class EngineThinkOnPlayersTime : public EngineSearch {
  protected:
    void SetUp() override {
        EngineSearch::SetUp();
        position(startfen, {"e2e4"});
        hooks.scankeys = PlayerMove::scankeys;
        hooks.takecommand = PlayerMove::takecommand;
        hooks.dropcommand = PlayerMove::dropcommand;
        PlayerMove::calls = PlayerMove::taken = PlayerMove::dropped = 0;
        // The assumed reply made at ply 0 and brought into the history.
        reply = enginetest::findmove("e7e5");
        plymove(0) = reply;
        makemove(reply);
        storemoves();
        state.analysis = 0;
        state.opan = 1;
        afterreply = snapshot();
    }
    MoveRec reply;
    Snapshot afterreply;
};

TEST_F(EngineThinkOnPlayersTime, ExpectedReplyGoesOnThinking) {
    for (int after : {50, 5000}) {
        SetUp();
        PlayerMove::move = reply;
        PlayerMove::after = after;
        think(3);
        EXPECT_EQ(PlayerMove::taken, 1);
        EXPECT_EQ(state.analysis, 1);
        EXPECT_EQ(state.opan, 0);
        EXPECT_EQ(state.skipsearch, 0);
        EXPECT_EQ(state.maxdepth, 3);
        EXPECT_EQ(snapshot(), afterreply);
        EXPECT_TRUE(eqmove(plymove(-1), reply));
        EXPECT_EQ(state.moveno, 2);
        EXPECT_EQ(state.player, white);
        EXPECT_EQ(state.programcolor, white);
        EXPECT_NE(state.mainline[0].movpiece, empty);
    }
}

TEST_F(EngineThinkOnPlayersTime, OtherMoveStopsTheSearch) {
    using enginetest::sq;
    PlayerMove::move =
        MoveRec{static_cast<int8_t>(sq("d5")), static_cast<int8_t>(sq("d7")), 0, pawn, empty};
    PlayerMove::after = 200;
    think(5);
    EXPECT_EQ(PlayerMove::taken, 1);
    EXPECT_EQ(state.skipsearch, 1);
    EXPECT_EQ(state.analysis, 0);
    EXPECT_EQ(state.opan, 1);
    EXPECT_EQ(PlayerMove::dropped, 0);  // the command stays for the play loop
    EXPECT_EQ(snapshot(), afterreply);
    EXPECT_TRUE(eqmove(plymove(-1), reply));
    EXPECT_EQ(state.moveno, 2);
}

// When the search has finished before the player moved, it waits for the player's command.
TEST_F(EngineThinkOnPlayersTime, FinishedSearchWaitsForThePlayer) {
    PlayerMove::move = reply;
    PlayerMove::after = 100000;  // long after the one iteration
    think(1);
    EXPECT_EQ(PlayerMove::calls, 100000);
    EXPECT_EQ(PlayerMove::taken, 1);
    EXPECT_EQ(state.analysis, 1);
    EXPECT_EQ(state.maxdepth, 1);
    EXPECT_EQ(snapshot(), afterreply);
    EXPECT_NE(state.mainline[0].movpiece, empty);
}

// Without an input hook nothing can ever come, so a search on the player's time does not wait
// for it.
TEST_F(EngineSearch, NoInputHookNoWait) {
    position(startfen, {"e2e4", "e7e5"});
    state.analysis = 0;
    think(2);
    EXPECT_EQ(state.maxdepth, 2);
    EXPECT_NE(state.mainline[0].movpiece, empty);
}

// The game record: make and take back keep programcolor on the side to move; adjustmoves drops
// moves taken back; storemoves brings a move made at ply 0 into the history and keeps ply -104
// empty however long the game.
TEST(EngineGame, MakeAndTakeBackKeepTheSideToMove) {
    setup(startfen);
    const Snapshot start = snapshot();
    state.moveno = 0;
    std::vector<MoveRec> made;
    for (const char* name : {"e2e4", "c7c5", "g1f3", "d7d6"}) {
        const MoveRec m = findmove(name);
        plymove(state.depth + 1) = m;
        makemove(m);
        made.push_back(m);
        EXPECT_EQ(state.programcolor, state.player);
    }
    EXPECT_EQ(state.depth, 3);
    EXPECT_EQ(state.moveno, 4);
    EXPECT_EQ(state.player, white);
    for (int i = 3; i >= 0; --i) {
        takebackmove(plymove(state.depth));
        EXPECT_EQ(state.programcolor, state.player);
    }
    EXPECT_EQ(state.depth, -1);
    EXPECT_EQ(state.moveno, 0);
    EXPECT_EQ(snapshot(), start);
}

TEST(EngineGame, AdjustDropsMovesTakenBack) {
    setup(startfen);
    resetmoves();
    plymove(-1).content = 1;  // game from the initial position
    state.moveno = 0;
    const std::vector<std::string> game = {"e2e4", "e7e5", "g1f3", "b8c6"};
    for (const std::string& name : game) {
        const MoveRec m = findmove(name);
        plymove(0) = m;
        makemove(m);
        storemoves();
    }
    EXPECT_EQ(movename(plymove(-1)), "b8c6");
    EXPECT_EQ(movename(plymove(-4)), "e2e4");
    EXPECT_EQ(plymove(-5).movpiece, empty);
    EXPECT_EQ(plymove(-5).content, 1);

    // Two moves taken back, then adjustmoves: the history ends with e7e5 at ply -1.
    takebackmove(plymove(state.depth));
    takebackmove(plymove(state.depth));
    EXPECT_EQ(state.depth, -3);
    adjustmoves();
    EXPECT_EQ(state.depth, -1);
    EXPECT_EQ(movename(plymove(-1)), "e7e5");
    EXPECT_EQ(movename(plymove(-2)), "e2e4");
    EXPECT_EQ(plymove(-3).movpiece, empty);
    EXPECT_EQ(plymove(-3).content, 1);
    EXPECT_EQ(state.player, white);
    // A different move now: e2e4 e7e5 d2d4.
    const MoveRec m = findmove("d2d4");
    plymove(0) = m;
    makemove(m);
    storemoves();
    EXPECT_EQ(movename(plymove(-1)), "d2d4");
    EXPECT_EQ(movename(plymove(-2)), "e7e5");

    // adjustmoves from a ply at or above 0 moves the ply's move to -1 and keeps ply -104 empty.
    const MoveRec n = findmove("g8f6");
    for (int i = minply; i < 0; ++i) plymove(i) = n;
    plymove(0) = n;
    makemove(n);
    adjustmoves();
    EXPECT_EQ(state.depth, -1);
    EXPECT_TRUE(eqmove(plymove(-1), n));
    EXPECT_EQ(plymove(minply).movpiece, empty);
}

TEST(EngineGame, LongGamesKeepTheLast103Plies) {
    setup(startfen);
    resetmoves();
    state.moveno = 0;
    const char* shuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int i = 0; i < 110; ++i) {
        const MoveRec m = findmove(shuffle[i % 4]);
        plymove(0) = m;
        makemove(m);
        storemoves();
        ASSERT_EQ(state.depth, -1);
        ASSERT_EQ(plymove(minply).movpiece, empty);
    }
    EXPECT_EQ(state.moveno, 110);
    EXPECT_EQ(movename(plymove(-1)), "g8f6");  // the 110th move
    EXPECT_EQ(movename(plymove(-103)), shuffle[(110 - 103) % 4]);

    resetmoves();
    clearhint();
    EXPECT_EQ(state.depth, -1);
    for (int i = minply; i <= maxply; ++i) ASSERT_EQ(plymove(i).movpiece, empty);
    EXPECT_EQ(state.hintline[0].movpiece, empty);
    EXPECT_EQ(state.hintevalu, 0);
}

// The engine's signature: the node count of veldaro-engine bench. Only a change of the search or
// the evaluation may change it, and its commit says the new count.
TEST(EngineBench, SignatureIsUnchanged) {
    hooks = EngineHooks{};
    std::ostringstream out;
    EXPECT_EQ(benchsearch(6, out), 15138243u) << out.str();
}

}  // namespace
