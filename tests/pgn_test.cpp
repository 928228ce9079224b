// Free games as PGN: the moves named in standard algebraic notation with their check and mate
// marks, the tags, the result; the games file free play appends to and CHESS.PGN of F7; and every
// game read back by an independent reader (Debian's pgn-extract) without a word of complaint.
#include "play/pgn.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/iochess.h"
#include "engine/loadsave.h"
#include "engine/movgen.h"
#include "engine/small.h"
#include "engine/timelib.h"
#include "lessons/playmode.h"
#include "lessons/progress.h"
#include "play/freeplay.h"
#include "play/playhin.h"
#include "play/playloop.h"
#include "support/engine_helpers.h"
#include "support/freeplay_steps.h"
#include "support/scratch.h"
#include "support/shell.h"

namespace e = engine;

namespace {

// The game of these coordinate moves from the position (empty: the initial one).
PgnGame game(const std::string& start, const std::vector<std::string>& moves) {
    PgnGame g;
    g.start = start;
    g.level = 2;
    g.strength = 4;
    enginetest::setup(start.empty() ? e::startfen : start);
    for (const std::string& name : moves) {
        const e::MoveRec m = enginetest::findmove(name);
        EXPECT_FALSE(e::illegalmove(m)) << name;
        g.moves.push_back(m);
        e::plymove(0) = m;
        e::makemove(m);
        e::storemoves();
    }
    return g;
}

// The movetext of a PGN game: what follows the empty line after the tags, on one line.
std::string movetext(const std::string& pgn) {
    const size_t at = pgn.find("\n\n");
    std::string text = at == std::string::npos ? "" : pgn.substr(at + 2);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

std::string slurp(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

// pgn-extract's reading of the file: the movetext of every game as it writes it again in the
// format asked for (san: with its own check and mate marks; uci: coordinates), one game a line,
// and whatever it said about the file (empty when it took every move, mark and result).
struct Reading {
    std::vector<std::string> games;
    std::string complaints;
};
Reading readBack(const std::string& file, const std::string& format) {
    Reading r;
    const std::string out = file + "." + format, err = out + ".err";
    const std::string cmd = std::string(VELDARO_PGN_EXTRACT) + " -s -W" + format + " -w1000 -o" +
                            out + " " + file + " 2>" + err;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    r.complaints = slurp(err);
    std::string line;
    for (char c : slurp(out)) {
        if (c != '\n') {
            line += c;
        } else if (!line.empty() && line[0] != '[') {
            r.games.push_back(line);
            line.clear();
        } else {
            line.clear();
        }
    }
    return r;
}

bool haveReader() {
    return std::string(VELDARO_PGN_EXTRACT) != "" &&
           std::filesystem::exists(VELDARO_PGN_EXTRACT);
}

std::string joined(const std::vector<std::string>& moves) {
    std::string s;
    for (const std::string& m : moves) s += (s.empty() ? "" : " ") + m;
    return s;
}

class Pgn : public testsupport::Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

struct Case {
    const char* what;
    const char* start;  // "" the initial position
    std::vector<std::string> moves;
    const char* movetext;
};

const Case kCases[] = {
    {"en passant, a knight named by its file, castling on both sides, checks",
     "",
     {"e2e4", "g8f6", "e4e5", "d7d5", "e5d6", "d8d6", "d2d4", "c8f5", "g1f3", "b8c6", "f1d3",
      "e8c8", "e1g1", "f5d3", "b1d2", "d6d4", "f3d4", "d8d4", "c2d3", "d4d3", "d2b3", "d3d1",
      "f1d1", "e7e6", "d1d8", "c6d8"},
     "1. e4 Nf6 2. e5 d5 3. exd6 Qxd6 4. d4 Bf5 5. Nf3 Nc6 6. Bd3 O-O-O 7. O-O Bxd3 "
     "8. Nbd2 Qxd4 9. Nxd4 Rxd4 10. cxd3 Rxd3 11. Nb3 Rxd1 12. Rxd1 e6 13. Rd8+ Nxd8 *"},
    {"a mate that takes a pawn", "",
     {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"},
     "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0"},
    {"Black mates", "", {"f2f3", "e7e5", "g2g4", "d8h4"}, "1. f3 e5 2. g4 Qh4# 0-1"},
    {"from a loaded position, Black first: rooks named by their rank, promotions with check",
     "8/1P2k3/8/R7/8/8/8/R3K3 b - - 0 30",
     {"e7d7", "a1a3", "d7c7", "b7b8q", "c7b8", "a3b3", "b8c7", "a5a7", "c7d6", "b3b6"},
     "30... Kd7 31. R1a3 Kc7 32. b8=Q+ Kxb8 33. Rb3+ Kc7 34. Ra7+ Kd6 35. Rb6+ *"},
    {"a quiet mate", "7k/5Q2/6K1/8/8/8/8/8 w - - 0 60", {"f7f8"}, "60. Qf8# 1-0"},
    {"stalemate is a draw", "7k/8/6K1/8/8/8/5Q2/8 w - - 0 60", {"f2f7"}, "60. Qf7 1/2-1/2"},
    {"a promotion that takes, to a knight, with check", "5r2/6Pk/8/8/8/8/8/K7 w - - 0 40",
     {"g7f8n"}, "40. gxf8=N+ *"},
};

TEST_F(Pgn, MovesAreNamedAndMarkedAsEveryChessProgramReadsThem) {
    scratch::Dir dir;
    const std::string all = dir.file("all.pgn");
    std::vector<std::string> san, uci;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const PgnGame g = game(c.start, c.moves);
        const std::string text = PgnText(g);
        EXPECT_EQ(movetext(text), c.movetext);
        ASSERT_TRUE(AppendPgn(all, text));
        san.push_back(c.movetext);
        const std::string expected = c.movetext;
        uci.push_back(joined(c.moves) + expected.substr(expected.rfind(' ')));  // and the result
    }
    // Naming the moves replays each game in the engine: the game in play stays as it was.
    const PgnGame first = game(kCases[0].start, kCases[0].moves);
    const PgnGame other = game(kCases[3].start, kCases[3].moves);
    game("", {"e2e4", "e7e5", "g1f3"});
    const enginetest::Snapshot position = enginetest::snapshot();
    const std::vector<e::MoveRec> history(std::begin(e::state.movtab), std::end(e::state.movtab));
    const int depth = e::state.depth, moveno = e::state.moveno, player = e::state.player;
    PgnText(first);
    PgnText(other);
    EXPECT_EQ(enginetest::snapshot(), position);
    EXPECT_TRUE(
        std::equal(history.begin(), history.end(), std::begin(e::state.movtab),
                   [](const e::MoveRec& a, const e::MoveRec& b) { return e::eqmove(a, b); }));
    EXPECT_EQ(e::state.depth, depth);
    EXPECT_EQ(e::state.moveno, moveno);
    EXPECT_EQ(e::state.player, player);

    if (!haveReader()) GTEST_SKIP() << "pgn-extract is not installed: the file was not read back";
    const Reading names = readBack(all, "san");
    Reading moves = readBack(all, "uci");
    EXPECT_EQ(names.complaints, "");
    EXPECT_EQ(names.games, san);
    for (std::string& g : moves.games)  // it writes the piece of a promotion in capitals
        for (char& c : g) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(moves.games, uci);
}

// Free play's ways with a game, as the play loop has them: a new game, a move entered, a move
// taken back and one replayed, each followed by the step between two commands.
void newGame() {
    e::state.exercise = 0;
    initplay(2);
    initgame(0);
    FreePlayNewGame();
}
using freeplaytest::enter;
void back() {
    e::takebackmove(e::plymove(e::state.depth));
    FreePlayStep();
}
void forward() {
    e::makemove(e::plymove(e::state.depth + 1));
    FreePlayStep();
}

int count(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

class FreeGames : public Pgn {
protected:
    void SetUp() override {
        Pgn::SetUp();
        StartProgress(dir.file("progress"), false);
        ASSERT_EQ(chdir(dir.path().c_str()), 0);  // where CHESS.SAV and CHESS.PGN go
        turned = 0;
        DefStrength = 1;
    }
    void TearDown() override {
        ASSERT_EQ(chdir(home.c_str()), 0);
        StartProgress("", false);
        TakeFreePlay("");
        e::hooks = {};
        e::state.exercise = 0;
        turned = 0;
        DefStrength = 4;
        Pgn::TearDown();
    }
    std::string games() const { return slurp(dir.file("games.pgn")); }
    scratch::Dir dir;
    std::string home = std::filesystem::current_path().string();
};

TEST_F(FreeGames, AGameGoesToTheGamesFileOnceWhenItEndsOrIsGivenUp) {
    newGame();
    for (const char* m : {"f2f3", "e7e5", "g2g4", "d8h4"}) enter(m);
    EXPECT_EQ(games(),
              "[Event \"Veldaro free game\"]\n[Site \"?\"]\n[Date \"2027.01.01\"]\n"
              "[Round \"-\"]\n[White \"Learner\"]\n[Black \"Brivenor (level 2, easy)\"]\n"
              "[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n\n");
    back();
    forward();  // the same game, ended again
    newGame();  // after a game that is in the file already
    EXPECT_EQ(count(games(), "[Event "), 1);

    enter("e2e4");
    back();  // a move taken back is not played
    newGame();
    EXPECT_EQ(count(games(), "[Event "), 1);
    enter("e2e4");
    enter("e7e5");
    back();
    newGame();  // given up after a move
    EXPECT_EQ(count(games(), "[Event "), 2);
    EXPECT_NE(games().find("[Result \"*\"]\n\n1. e4 *\n\n"), std::string::npos) << games();

    // From the saved game's position, as F8 loads it: Black mates at once.
    enginetest::setup("k2r4/8/8/8/8/8/5PPP/6K1 b - - 0 1");
    e::resetmoves();
    e::state.moveno = 41;
    FreePlayNewGame();
    enter("d8d1");
    const std::string after = games();
    EXPECT_NE(after.find("[Result \"0-1\"]\n[SetUp \"1\"]\n"
                         "[FEN \"k2r4/8/8/8/8/8/5PPP/6K1 b - - 0 21\"]\n\n21... Rd1# 0-1\n"),
              std::string::npos)
        << after;

    // Lesson 12's games are exercises, not free games.
    e::state.exercise = 1;
    initgame(0);
    FreePlayNewGame();
    enter("e2e4");
    e::state.exercise = 0;
    initgame(0);
    FreePlayNewGame();
    EXPECT_EQ(games(), after);

    if (!haveReader()) GTEST_SKIP() << "pgn-extract is not installed: the file was not read back";
    const Reading r = readBack(dir.file("games.pgn"), "san");
    EXPECT_EQ(r.complaints, "");
    EXPECT_EQ(r.games.size(), 3u);
}

// F7: the game so far beside the saved position, Brivenor on the side the saved game calls the
// program's; the games file is not touched.
TEST_F(FreeGames, F7WritesTheGameSoFarBesideTheSavedGame) {
    newGame();
    turned = 1;
    enter("e2e4");
    enter("e7e5");
    enter("g1f3");
    back();
    FreePlaySavePgn();
    const std::string saved = slurp(dir.file("CHESS.PGN"));
    EXPECT_NE(saved.find("[White \"Brivenor (level 2, easy)\"]\n[Black \"Learner\"]\n"),
              std::string::npos)
        << saved;
    EXPECT_EQ(movetext(saved), "1. e4 e5 *");
    enter("g1f3");
    FreePlaySavePgn();  // written over, not added to
    EXPECT_EQ(movetext(slurp(dir.file("CHESS.PGN"))), "1. e4 e5 2. Nf3 *");
    EXPECT_EQ(games(), "");
}

}  // namespace
