// Saved games: the file the save writes, a round trip through it, a table of bad files that
// must neither crash nor be accepted, a read-only saved game that loads, and saves that fail
// at each step without touching the previous save.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

// The helpers first: their own makemove is then the only one they see.
#include "support/engine_helpers.h"
//
#include "engine/hooks.h"
#include "engine/loadsave.h"
#include "texts/catalogue.h"
#include "engine/openlib.h"
#include "engine/small.h"
#include "support/scratch.h"

using namespace engine;

namespace {

std::string savedir;
std::vector<std::string> shown;  // what the hooks showed, in order

class SavedGames : public ::testing::Test {
  protected:
    void SetUp() override {
        savedir = dir.path().string();
        shown.clear();
        hooks = EngineHooks{};
        hooks.filepath = [](const char* name, bool datafile) {
            EXPECT_FALSE(datafile);
            return savedir + "/" + name;
        };
        hooks.showmessage = [](const LangText& text) { shown.push_back(text[1]); };
        hooks.showcomment = [](int cause, int) {
            shown.push_back(cause == commentload   ? "comment Load game"
                            : cause == commentsave ? "comment Save game"
                                                   : "comment ?");
        };
        hooks.clearcomments = [] { shown.push_back("comment cleared"); };
    }
    void TearDown() override { hooks = EngineHooks{}; }

    std::string savefile() const { return dir.file("CHESS.SAV"); }

    // Loads CHESS.SAV as the play mode does: loadit, then correctBoard on success.
    bool load(int16_t& turned) { return loadit(turned) == 1 && correctBoard(); }

    scratch::Dir dir;
};

// The pieces on the board, by square, as colour and type ("w1" a white king), and the side to
// move.
std::vector<std::string> position() {
    std::vector<std::string> p;
    for (int sq = 0; sq < boardsize; ++sq)
        if (onboard(sq) && state.board[sq].piece != empty)
            p.push_back(squarename(sq) + (state.board[sq].color == white ? "w" : "b") +
                        std::to_string(state.board[sq].piece));
    p.push_back(state.player == white ? "white to move" : "black to move");
    return p;
}

TEST_F(SavedGames, InitialPositionIsWrittenInTheFilesFormat) {
    enginetest::setup(startfen);
    ASSERT_EQ(saveit(0), 1);
    const std::string text = scratch::read(savefile());
    const std::string begins =
        "WHITE to play\nBLACK=Program\nWK E1\nWQ D1\nWR A1\nWR H1\nWB C1\nWB F1\n";
    EXPECT_EQ(text.substr(0, begins.size()), begins);
    EXPECT_NE(text.find("WP E2\nBK E8\nBQ D8\nBR H8\nBR A8\n"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 32);
    EXPECT_EQ(shown, (std::vector<std::string>{"comment Save game", "comment cleared"}));
    EXPECT_FALSE(std::filesystem::exists(savefile() + ".tmp"));
}

TEST_F(SavedGames, RoundTripKeepsPiecesSideToMoveAndTurnedBoard) {
    // Black to move after captures and a promotion; the captured pieces are not written.
    enginetest::setup("r3k2r/1P3ppp/2n5/3q4/8/5N2/P4PPP/R2Q1RK1 w kq - 0 1");
    enginetest::play({"b7a8q", "c6b8", "f3e5"});
    const std::vector<std::string> saved = position();
    ASSERT_EQ(saveit(1), 1);

    enginetest::setup(startfen);
    int16_t turned = 0;
    ASSERT_TRUE(load(turned));
    EXPECT_EQ(position(), saved);
    EXPECT_EQ(turned, 1) << "a board turned when saved is turned again";
    EXPECT_EQ(state.programcolor, black);
    EXPECT_EQ(state.uselib, 0) << "a loaded game never uses the book";
    EXPECT_EQ(plymove(-1).movpiece, empty) << "a fresh history";
    EXPECT_EQ(state.depth, -1);
    EXPECT_EQ(shown, (std::vector<std::string>{"comment Save game", "comment cleared",
                                               "comment Load game"}));

    // Saved with the board the right way up, a board turned when loading stays turned.
    ASSERT_EQ(saveit(0), 1);
    turned = 1;
    ASSERT_TRUE(load(turned));
    EXPECT_EQ(turned, 1);
}

TEST_F(SavedGames, ReadOnlySavedGameLoads) {
    enginetest::setup(startfen);
    ASSERT_EQ(saveit(0), 1);
    ASSERT_EQ(chmod(savefile().c_str(), 0444), 0);
    int16_t turned = 0;
    scratch::Unprivileged user;
    EXPECT_EQ(loadit(turned), 1);
}

std::string header(const char* side = "WHITE") {
    return std::string(side) + " to play\nBLACK=Program\n";
}

// Every bad file ends in "Game not loaded" (loadit 0) or in the position being refused
// (correctBoard false), without crashing, reading past a buffer or hanging.
TEST_F(SavedGames, BadFilesAreRefused) {
    std::string tenmegabytes = header() + "WK E1\nBK E8\n";
    while (tenmegabytes.size() < 10'000'000)
        for (char file = 'A'; file <= 'H'; ++file)
            for (char rank = '3'; rank <= '6'; ++rank)
                tenmegabytes += std::string("WQ ") + file + rank + "\n";
    std::string oneline(10'000'000, 'W');
    std::string junk;
    uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1103515245 + 12345;
        junk += static_cast<char>(x >> 24);
    }
    std::string queens = header() + "WK A1\nBK H8\n";
    for (int i = 0; i < 17; ++i)
        queens += std::string("WQ ") + char('A' + i % 8) + char('3' + i / 8) + "\n";

    const struct {
        const char* name;
        bool exists;
        std::string text;
        int loaded;  // loadit's answer
    } cases[] = {
        {"missing", false, "", 0},
        {"empty", true, "", 0},
        {"truncated header", true, "WHITE to play\n", 0},
        {"header cut in its first line", true, "WHITE to p", 0},
        {"bad square", true, header() + "WK E1\nBK E9\n", 0},
        {"lower-case square", true, header() + "WK e1\nBK e8\n", 0},
        {"bad file letter", true, header() + "WK I1\nBK E8\n", 0},
        {"10 MB of pieces", true, tenmegabytes, 0},
        {"10 MB on the first line", true, oneline, 0},
        {"binary junk", true, junk, -1},
        {"seventeen queens", true, queens, 1},
        {"no king", true, header() + "WQ D1\nBK E8\n", 1},
        {"two kings", true, header() + "WK E1\nWK E2\nBK E8\n", 1},
        {"side not to move in check", true, header() + "WK E1\nWR E7\nBK E8\n", 1},
        {"white pawn on the last rank", true, header() + "WK E1\nWP A8\nBK E8\n", 0},
        {"black pawn on the first rank", true, header() + "WK E1\nBK E8\nBP H1\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(savefile());
        if (c.exists) scratch::write(savefile(), c.text);
        shown.clear();
        enginetest::setup(startfen);
        int16_t turned = 0;
        const int loaded = loadit(turned);
        if (c.loaded >= 0) {
            EXPECT_EQ(loaded, c.loaded);
        }
        if (loaded == 1) {
            EXPECT_FALSE(correctBoard());
            EXPECT_EQ(shown, std::vector<std::string>{"comment Load game"}) << "no further message";
        } else {
            EXPECT_EQ(shown, (std::vector<std::string>{"comment Load game", "Game not loaded"}));
        }
    }
}

TEST_F(SavedGames, UnknownPieceLetterLeavesItsSquareEmpty) {
    scratch::write(savefile(), header("BLACK") + "WK E1\nWQ D4\nWX D4\nBK E8\nBP A7\n");
    int16_t turned = 0;
    ASSERT_TRUE(load(turned));
    EXPECT_EQ(position(), (std::vector<std::string>{"e1w1", "a7b6", "e8b1", "black to move"}));
}

// A save never destroys the previous one: whatever step fails, the old file stays as it was,
// no temporary file is left behind, and the learner reads "Game not saved".
class FailingSaves : public SavedGames {
  protected:
    void SetUp() override {
        SavedGames::SetUp();
        scratch::write(savefile(), old);
        enginetest::setup(startfen);
        shown.clear();
    }
    void expectOldSaveKept(int result) {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(scratch::read(savefile()), old);
        // Nothing but the old save in the directory: no temporary file left behind.
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(savedir))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"CHESS.SAV"});
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "Game not saved");
    }
    const std::string old = header("BLACK") + "WK A1\nBK H8\n";
};

TEST_F(FailingSaves, WhenTheDirectoryTakesNoNewFile) {
    ASSERT_EQ(chmod(savedir.c_str(), 0555), 0);
    int result;
    {
        scratch::Unprivileged user;
        result = saveit(0);
    }
    expectOldSaveKept(result);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"comment Save game", "comment cleared", "Game not saved"}));
}

TEST_F(FailingSaves, WhenTheWriteFails) {
    // A file size limit of a few bytes: the write fails part of the way through.
    rlimit was;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    rlimit small = was;
    small.rlim_cur = 40;
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = saveit(0);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &was), 0);
    std::signal(SIGXFSZ, SIG_DFL);
    expectOldSaveKept(result);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"comment Save game", "comment cleared", "Game not saved"}));
}

TEST_F(FailingSaves, WhenTheRenameFails) {
    // A sticky directory: anyone may add files, but only the owner of CHESS.SAV may replace it.
    if (geteuid() != 0) GTEST_SKIP() << "needs a CHESS.SAV owned by another user";
    ASSERT_EQ(chmod(savedir.c_str(), 01777), 0);
    int result;
    {
        scratch::Unprivileged user;
        result = saveit(0);
    }
    expectOldSaveKept(result);
}

}  // namespace
