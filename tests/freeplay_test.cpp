// Free play's game kept between runs: a game written to its progress line and rebuilt from it
// is the engine's game as it was, to the last entry of its history; a damaged or illegal line
// costs one line on standard error and gives a new game; what is not kept.
#include "play/freeplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/iochess.h"
#include "engine/loadsave.h"
#include "engine/movgen.h"
#include "engine/openlib.h"
#include "engine/small.h"
#include "engine/timelib.h"
#include "lessons/playmode.h"
#include "lessons/progress.h"
#include "play/playhin.h"
#include "play/playloop.h"
#include "support/engine_helpers.h"
#include "support/freeplay_steps.h"
#include "support/shell.h"

namespace e = engine;

namespace {

// Everything of the engine's game that play mode reads.
struct State {
    enginetest::Snapshot position;
    std::vector<uint64_t> history;  // the move records of plies -104..-1
    uint64_t forgotten[2];
    int depth, moveno, player, opponent, programcolor, uselib, turned;
    long clocks[2];
    bool operator==(const State&) const = default;
};

State state() {
    State s{enginetest::snapshot(),
            {},
            {e::state.forgottenreach[0], e::state.forgottenreach[1]},
            e::state.depth,
            e::state.moveno,
            e::state.player,
            e::state.opponent,
            e::state.programcolor,
            e::state.uselib,
            turned,
            {std::lround(e::state.chesstime[0].time * 100),
             std::lround(e::state.chesstime[1].time * 100)}};
    for (int ply = e::minply; ply <= -1; ++ply) {
        uint64_t bytes;
        std::memcpy(&bytes, &e::plymove(ply), sizeof bytes);
        s.history.push_back(bytes);
    }
    return s;
}

void PrintTo(const State& s, std::ostream* os) {
    *os << "depth " << s.depth << " moveno " << s.moveno << " player " << s.player << " uselib "
        << s.uselib << " turned " << s.turned << " clocks " << s.clocks[0] << ',' << s.clocks[1]
        << " forgotten " << s.forgotten[0] << ',' << s.forgotten[1] << " history";
    for (int ply = e::minply; ply <= -1; ++ply) {
        e::MoveRec m;
        std::memcpy(&m, &s.history[static_cast<size_t>(ply - e::minply)], sizeof m);
        *os << ' ' << (m.movpiece ? e::movename(m) : "-" + std::to_string(m.content));
    }
    *os << " | ";
    enginetest::PrintTo(s.position, os);
}

// The play loop's ways with the game: a move entered (moves taken back give way to it), a move
// taken back and one replayed, each followed by the step between two commands.
using freeplaytest::enter;
void back(int plies = 1) {
    for (int i = 0; i < plies; ++i) {
        e::takebackmove(e::plymove(e::state.depth));
        FreePlayStep();
    }
}
void forward() {
    e::makemove(e::plymove(e::state.depth + 1));
    FreePlayStep();
}

// A new game of free play from the initial position.
void newGame() {
    e::state.exercise = 0;
    initplay(2);
    initgame(0);
    FreePlayNewGame();
}

// The legal moves of the position, and whether one leaves a position that ends the game.
std::vector<std::string> legalMoves() {
    std::vector<std::string> names;
    for (const e::MoveRec& m : enginetest::generated())
        if (!e::illegalmove(m)) names.push_back(e::movename(m));
    return names;
}
bool endsGame(const std::string& name) {
    enginetest::makemove(enginetest::findmove(name));
    const bool over = legalMoves().empty() || e::fiftymovecnt() >= 100 || e::repetition(0) >= 3;
    enginetest::takebackmove();
    return over;
}

// A long game of random legal moves that never ends it.
void randomGame(int plies, unsigned seed) {
    std::mt19937 random(seed);
    for (int i = 0; i < plies; ++i) {
        std::vector<std::string> moves;
        for (const std::string& m : legalMoves())
            if (!endsGame(m)) moves.push_back(m);
        ASSERT_FALSE(moves.empty()) << "ply " << i;
        enter(moves[random() % moves.size()]);
    }
}

std::string file(const std::string& freePlay) {
    return "veldaro-progress 1\nDefLevel 5\nFreePlay " + freePlay + "\n";
}

int lines(const std::string& s) {
    int n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

class FreePlay : public testsupport::Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        turned = 0;
        DefLevel = 2;
    }
    void TearDown() override {
        TakeFreePlay("");
        e::hooks = {};
        e::state.exercise = 0;
        turned = 0;
        DefLevel = 2;
        Shell::TearDown();
    }
};

// The start of a game from a loaded position is written as its FEN.
TEST(FreePlayStart, CurrentFenSaysWhatThePositionIs) {
    struct Case {
        const char* fen;
        int moveno;
    };
    const Case cases[] = {
        {e::startfen, 0},
        {"rnbqkbnr/ppp1pppp/8/8/3pP3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 3", 5},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qk - 7 41", 80},
        {"4k3/8/8/8/8/8/8/R3K2R b - - 99 61", 121},
        {"4k2r/8/8/8/8/8/8/4K3 w k - 0 1", 0},
    };
    for (const Case& c : cases) {
        enginetest::setup(c.fen);
        e::state.moveno = static_cast<int16_t>(c.moveno);
        EXPECT_EQ(e::currentfen(), c.fen);
    }
    // After moves: the double step, the rights a king's move loses, the clock.
    enginetest::setup(e::startfen);
    e::state.moveno = 0;
    enginetest::play({"e2e4"});
    EXPECT_EQ(e::currentfen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    enginetest::play({"e7e5", "e1e2", "g8f6"});
    EXPECT_EQ(e::currentfen(), "rnbqkb1r/pppp1ppp/5n2/4p3/4P3/8/PPPPKPPP/RNBQ1BNR w kq - 2 1");
}

TEST_F(FreePlay, AKeptGameIsRebuiltAsTheEngineHadIt) {
    struct Case {
        const char* what;
        void (*play)();
    };
    const Case cases[] = {
        {"castling, captures, en passant and promotions, two plies taken back",
         [] {
             newGame();
             for (const char* m :
                  {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "c7d6",  "g1f3", "b7b5", "f1e2", "b5b4",
                   "e1g1", "b4b3", "d2d3", "b3c2", "b1c3", "c2d1n", "f1d1", "g8f6", "a2a4", "c8g4"})
                 enter(m);
             back(3);
             forward();
             e::state.chesstime[e::white].time = 83.27;
             e::state.chesstime[e::black].time = 12.5;
             e::state.uselib = 8;  // out of the book since ply 8
             FreePlayStep();
         }},
        {"a long game, its old moves gone from the history, and a change of mind that left the "
         "history shorter",
         [] {
             newGame();
             randomGame(150, 7);
             back(5);
             const std::string taken = e::movename(e::plymove(e::state.depth + 1));
             for (const std::string& m : legalMoves())
                 if (m != taken && !endsGame(m)) {
                     enter(m);
                     break;
                 }
             randomGame(3, 8);
         }},
        {"a position loaded from the saved game in the middle of a game, Black to move, the board "
         "turned",
         [] {
             newGame();
             for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4"}) enter(m);
             enginetest::setup("r3k2r/pppq1ppp/2n5/8/8/2N5/PPP2PPP/R4RK1 b kq - 0 1");
             e::state.programcolor = e::state.player;  // as the saved game's reader leaves it
             ASSERT_TRUE(e::correctBoard());
             turned = 1;
             FreePlayNewGame();
             for (const char* m : {"e8c8", "f1e1", "d7d2", "c3b5"}) enter(m);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.play();
        const std::string kept = FreePlayText();
        ASSERT_FALSE(kept.empty());
        const State before = state();
        // The next run: another game in the engine until Lesson 13 is entered.
        newGame();
        turned = 0;
        ASSERT_EQ(ReadProgress(file(kept)), "");
        EXPECT_EQ(FreePlayText(), kept);  // kept as it is while it waits
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(ResumeFreePlay());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(state(), before);
        EXPECT_EQ(FreePlayText(), kept);
    }
}

TEST_F(FreePlay, TheWordsSayWhatTheEngineHolds) {
    newGame();
    for (const char* m : {"e2e4", "c7c5", "g1f3"}) enter(m);
    back();
    const std::string book = std::to_string(e::state.uselib);
    EXPECT_EQ(FreePlayText(), "0 1 3 " + book + " 0 0 0 initial e2e4 c7c5 g1f3");
    // The long game's history holds the last 103 plies, fewer after the change of mind.
    newGame();
    randomGame(120, 3);
    EXPECT_EQ(FreePlayText().rfind("0 0 103 " + book + " 0 ", 0), 0u) << FreePlayText();
    back(4);
    enter(legalMoves()[0] == e::movename(e::plymove(e::state.depth + 1)) ? legalMoves()[1]
                                                                         : legalMoves()[0]);
    EXPECT_EQ(FreePlayText().rfind("0 0 100 " + book + " 0 ", 0), 0u) << FreePlayText();
}

TEST_F(FreePlay, ADamagedOrIllegalGameGivesANewGameAndOneLine) {
    struct Case {
        const char* what;
        std::string words;
        bool readable;  // the file's reader finds nothing wrong: the rebuild does
    };
    const std::string loaded = "r3k2r/pppq1ppp/2n5/8/8/2N5/PPP2PPP/R4RK1 b kq - 0 1";
    const Case cases[] = {
        {"too few words", "0 0 0 0 0 0 0", false},
        {"not a number", "0 x 0 0 0 0 0 initial", false},
        {"the board turned twice", "0 0 0 0 2 0 0 initial", false},
        {"more plies taken back than held", "0 2 1 0 0 0 0 initial e2e4 e7e5", false},
        {"more history than moves", "0 0 3 0 0 0 0 initial e2e4 e7e5", false},
        {"history beyond its size", "0 0 104 0 0 0 0 initial e2e4", false},
        {"not a move", "0 0 1 0 0 0 0 initial e2e9", false},
        {"a cut FEN", "0 0 0 0 0 0 0 8/8/8 w - -", false},
        {"an illegal move", "0 0 3 0 0 0 0 initial e2e4 e7e5 e4e5", true},
        {"a move into check", "0 0 4 0 0 0 0 initial e2e4 f7f6 d1h5 e8f7", true},
        {"a promotion without its piece", "0 0 1 0 0 0 0 4k3/1P6/8/8/8/8/8/4K3 w - - 0 1 b7b8",
         true},
        {"two white kings", "0 0 0 0 0 0 0 4k3/8/8/8/8/8/8/K3K3 w - - 0 1", true},
        {"castling rights no saved game gives",
         "0 0 0 0 0 0 0 rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w Kk - 0 1", true},
        {"a position loaded, with a move of the wrong side", "0 0 1 0 0 0 0 " + loaded + " c3b5",
         true},
        {"a mated game", "0 0 4 0 0 0 0 initial f2f3 e7e5 g2g4 d8h4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newGame();
        ::testing::internal::CaptureStderr();
        const std::string said = ReadProgress(file(c.words));
        EXPECT_EQ(said.empty(), c.readable) << said;
        EXPECT_EQ(DefLevel, 5);  // the rest of the file is taken
        EXPECT_FALSE(ResumeFreePlay());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(err), c.readable ? 1 : 0) << err;
        EXPECT_EQ(FreePlayText(), "");
    }
}

TEST_F(FreePlay, EndedGamesAndExercisesAreNotKept) {
    newGame();
    for (const char* m : {"f2f3", "e7e5", "g2g4", "d8h4"}) enter(m);
    EXPECT_EQ(FreePlayText(), "");  // mate
    back();
    EXPECT_EQ(FreePlayText(),
              "0 1 4 " + std::to_string(e::state.uselib) + " 0 0 0 initial f2f3 e7e5 g2g4 d8h4");
    newGame();
    for (int i = 0; i < 2; ++i)
        for (const char* m : {"g1f3", "g8f6", "f3g1", "f6g8"}) enter(m);
    EXPECT_EQ(FreePlayText(), "");  // the initial position for the third time

    // A lesson-12 game after free play, in this run or before Lesson 13 was visited again.
    newGame();
    enter("e2e4");
    e::state.exercise = 1;
    initgame(0);
    FreePlayNewGame();
    EXPECT_EQ(FreePlayText(), "");
    ASSERT_EQ(ReadProgress(file("0 0 1 0 0 0 0 initial e2e4")), "");
    FreePlayNewGame();
    EXPECT_EQ(FreePlayText(), "");
    EXPECT_FALSE(ResumeFreePlay());
}

}  // namespace
