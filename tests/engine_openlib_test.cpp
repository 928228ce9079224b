// The opening book: the source in art/ compiles and decodes back to the same lines, the engine
// follows a game through the tree (first move, replies, leaving the book and coming back), the
// compiler refuses sources that would not read back as written, and a damaged or read-only book
// does no harm.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The helpers first: their own makemove is then the only one they see.
#include "support/engine_helpers.h"
//
#include "book.h"
#include "engine/evalu.h"
#include "engine/hooks.h"
#include "engine/openlib.h"
#include "engine/search.h"
#include "engine/small.h"
#include "support/scratch.h"

using namespace engine;

namespace {

const std::string booksource =
    (std::filesystem::path(VELDARO_TEST_FIXTURES).parent_path().parent_path() / "art" /
     "openings.book")
        .string();

std::string bookpath;

std::vector<std::string> linenames(const std::vector<MoveRec>& moves) {
    return enginetest::names(moves);
}

class OpeningBook : public ::testing::Test {
  protected:
    void SetUp() override {
        hooks = EngineHooks{};
        hooks.filepath = [](const char*, bool) { return bookpath; };
        bookpath = dir.file("OPENING.LIB");
        newgame();
    }
    void TearDown() override { hooks = EngineHooks{}; }

    // Compiles a source and installs it as the book.
    void install(const std::string& source) {
        std::istringstream in(source);
        install(gen::compileBook(gen::readBook(in, "test")));
    }
    void install(const std::vector<uint8_t>& bytes) {
        scratch::write(bookpath, std::string(bytes.begin(), bytes.end()));
        resetopening();
        newgame();
    }

    // A new game from the initial position with the book switched on, as the play mode sets it.
    static void newgame() {
        enginetest::setup(startfen);
        state.programcolor = state.player;
        state.moveno = 0;
        state.uselib = 200;
    }

    // A move of the game, entered as the play loop enters one and brought into the history.
    static void play(const std::string& name) {
        adjustmoves();
        const MoveRec m = enginetest::findmove(name);
        ASSERT_NE(m.movpiece, empty) << name;
        plymove(state.depth + 1) = m;
        makemove(m);
        storemoves();
    }
    static void takeback() {
        takebackmove(plymove(state.depth));
        adjustmoves();
    }

    // The book's move for the side to move as the engine's turn finds it, "" out of book.
    static std::string bookmove() {
        adjustmoves();
        calclibno();
        if (state.libno == 0) return "";
        state.depth = 0;
        findopeningmove();
        state.depth = -1;
        return movename(state.mainline[0]);
    }

    scratch::Dir dir;
};

std::vector<gen::BookLine> readsource() {
    std::ifstream in(booksource);
    EXPECT_TRUE(in) << booksource;
    return gen::readBook(in, "openings.book");
}

TEST_F(OpeningBook, SourceDecodesBackToItsLinesAndEveryLineIsFound) {
    const std::vector<gen::BookLine> lines = readsource();
    install(gen::compileBook(lines));
    ASSERT_EQ(state.openings[0], 255);

    const std::vector<std::vector<MoveRec>> decoded = booklines();
    ASSERT_EQ(decoded.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(linenames(decoded[i]), linenames(lines[i].moves)) << "row " << lines[i].row;
        // Played as a game, every position of the line is in the book until its last move.
        newgame();
        for (size_t n = 0; n < decoded[i].size(); ++n) {
            adjustmoves();
            calclibno();
            ASSERT_GT(state.libno, 0) << "row " << lines[i].row << " after " << n << " moves";
            play(movename(decoded[i][n]));
        }
        calclibno();
        EXPECT_EQ(state.libno, 0) << "row " << lines[i].row << " ends the book";
    }
}

// What the learner meets: the engine opens with its own choice and answers the first moves a
// beginner plays.
TEST_F(OpeningBook, AnswersTheLearnersFirstMovesAndOpensAsWhite) {
    install(gen::compileBook(readsource()));
    EXPECT_EQ(bookmove(), "e2e4");
    for (const char* first : {"e2e4", "d2d4", "c2c4", "g1f3", "e2e3", "d2d3", "g2g3", "b2b3",
                              "b1c3", "f2f4", "c2c3", "b2b4", "a2a3"}) {
        newgame();
        play(first);
        EXPECT_NE(bookmove(), "") << "no reply to " << first;
    }
}

TEST_F(OpeningBook, FirstMoveIsTheTopGroupsFirstAndTheReplyTheFirstChild) {
    install(
        "e4 e5 Nf3\n"
        "e4 c5 Nf3\n"
        "d4 Nf6 c4 e6\n"
        "d4 Nf6 Nf3\n"
        "d4 d5 c4\n");
    EXPECT_EQ(bookmove(), "e2e4");
    play("d2d4");
    EXPECT_EQ(bookmove(), "g8f6");
    play("g8f6");
    // The learner's turn: the hint comes from the book in the same way.
    EXPECT_EQ(bookmove(), "c2c4");
    play("g1f3");
    EXPECT_EQ(bookmove(), "") << "1.d4 Nf6 2.Nf3 ends its line";
}

TEST_F(OpeningBook, MoveOutOfBookSearchesUntilTakenBack) {
    install(
        "e4 e5 Nf3 Nc6\n"
        "e4 c5 Nf3 d6\n");
    play("e2e4");
    play("a7a5");
    EXPECT_EQ(bookmove(), "");
    EXPECT_EQ(state.uselib, state.moveno) << "no further lookups";
    takeback();
    EXPECT_EQ(bookmove(), "e7e5") << "taking the move back makes the book available again";
    EXPECT_EQ(state.uselib, 200);
}

TEST_F(OpeningBook, BookMoveLeavesNoReplyToThinkAbout) {
    install("e4 e5 Nf3\n");
    state.mainline[1] = enginetest::findmove("e2e4");  // what an earlier search may have left
    EXPECT_EQ(bookmove(), "e2e4");
    EXPECT_EQ(state.mainline[1].movpiece, empty)
        << "no expected reply: no thinking on the learner's time";
    EXPECT_EQ(state.mainevalu, 0);
    EXPECT_EQ(state.maxdepth, 0);
    EXPECT_EQ(nodecount(), 0u);
}

TEST_F(OpeningBook, OnlyGamesFromTheInitialPositionUseTheBook) {
    install("e4 e5 Nf3\n");
    // The position after 1.e4, set up rather than played.
    enginetest::setup("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    state.moveno = 0;
    state.uselib = 200;
    EXPECT_EQ(bookmove(), "");
    newgame();
    state.uselib = 0;  // exercises and loaded games
    EXPECT_EQ(bookmove(), "");
}

// The tree walks on a small book: e4 (e5 (Nf3), c5), d4.
TEST_F(OpeningBook, TreeWalksStepOverSubtreesAndWrapToTheFirstSibling) {
    install("e4 e5 Nf3\ne4 c5\nd4\n");
    ASSERT_EQ(state.openings[1] & (nodechildren | nodelast), nodechildren);
    EXPECT_EQ(nextnode(1), 5);  // e4 -> d4 over e4's subtree
    EXPECT_EQ(nextnode(5), 1);  // the last -> the first
    EXPECT_EQ(nextnode(2), 4);  // e5 -> c5
    EXPECT_EQ(nextnode(4), 2);
    EXPECT_EQ(previousnode(5), 1);
    EXPECT_EQ(previousnode(4), 2);
    EXPECT_EQ(firstnode(4), 2);
    EXPECT_EQ(firstnode(3), 3);  // Nf3 is alone in its group
}

// A damaged book: an ordinal past the generated list is out of book, never a move read past
// it; walks that would leave the array stop.
TEST_F(OpeningBook, DamagedBookNeverPlaysPastTheListNorReadsPastTheArray) {
    install(std::vector<uint8_t>{0, 63 | nodelast});  // 20 moves in the initial position
    EXPECT_EQ(bookmove(), "");
    EXPECT_EQ(state.libno, 0);

    std::vector<MoveRec> first = enginetest::generated();
    int e4 = 0;
    while (movename(first[e4]) != "e2e4") ++e4;
    install(
        std::vector<uint8_t>{0, static_cast<uint8_t>(e4 | nodechildren | nodelast), 60 | nodelast});
    play("e2e4");
    EXPECT_EQ(bookmove(), "");
    EXPECT_TRUE(booklines().empty());

    for (uint8_t fill : {uint8_t{0}, uint8_t{nodechildren}, uint8_t{nodechildren | 1},
                         uint8_t{nodelast | 5}, uint8_t{0xff}}) {
        install(std::vector<uint8_t>(openingsize + 100, fill));
        for (const char* name : {"e2e4", "e7e5", "g1f3"}) {
            bookmove();
            play(name);
        }
        booklines();
        EXPECT_LT(state.libno, openingsize) << int(fill);
    }
}

// A damaged book whose line leads to a move that leaves the king in check (1.e4 f6 2.Qh5+ and
// then d7-d6): the engine neither plays that move nor offers it as a hint, no line is decoded
// through it, and the book is done with for the rest of the game, moves taken back or not.
TEST_F(OpeningBook, AnIllegalBookMoveEndsTheBookForTheGame) {
    install(std::vector<uint8_t>{0x00, 0xC1, 0xC6, 0xDC, 0x80});
    EXPECT_TRUE(booklines().empty());
    play("e2e4");
    EXPECT_EQ(bookmove(), "f7f6");
    play("f7f6");
    play("d1h5");
    EXPECT_EQ(bookmove(), "");
    EXPECT_EQ(state.uselib, 0);
    takeback();
    takeback();
    EXPECT_EQ(bookmove(), "") << "the book is not used again in this game";
}

TEST_F(OpeningBook, ReadOnlyBookLoadsAndMissingBookIsNone) {
    install("e4 e5\n");
    ASSERT_EQ(chmod(bookpath.c_str(), 0444), 0);
    state.openings[0] = 0;
    {
        scratch::Unprivileged user;
        resetopening();
    }
    EXPECT_EQ(state.openings[0], 255) << "a book installed read-only loads";
    bookpath = dir.file("NOBOOK.LIB");
    resetopening();
    EXPECT_EQ(state.openings[0], 0);
    newgame();
    EXPECT_EQ(bookmove(), "");

    // A book read after a longer one keeps nothing of it (past its end, every byte is a group of
    // one node without children); an empty file is no book.
    install("e4 e5 Nf3 Nc6\nd4 d5\n");
    install(std::vector<uint8_t>{0, 2});
    EXPECT_TRUE(std::all_of(state.openings + 2, state.openings + openingsize,
                            [](uint8_t b) { return b == nodelast; }));
    install(std::vector<uint8_t>{});
    EXPECT_EQ(state.openings[0], 0);
}

// The source must read back as written: every move one legal move, no line repeating or
// continuing another, lines that begin alike together, at most 23 moves.
TEST(BookCompiler, RefusesSourcesThatWouldNotReadBackAsWritten) {
    const std::string knights = "Nf3 Nf6 Ng1 Ng8 ";
    const struct {
        const char* source;
        const char* error;
    } cases[] = {
        {"e4 e5 Ke2 Ke7 Ke3 Ke6 Kf4\n", "test:1: no legal move Kf4"},  // into check
        {"e4 e5\nd4 d5 e5\n", "test:2: no legal move e5"},
        {"Nc3 a6 Ne4 a5 Nf3 h6 Ng5\n", "ambiguous move Ng5"},
        {"e4 e5\ne4 e5 Nf3\n", "test:2: it continues the earlier line e2e4 e7e5"},
        {"e4 e5 Nf3\ne4 e5\n", "test:2: it repeats the beginning of an earlier line"},
        {"e4 e5 Nf3\ne4 e5 Nf3\n", "test:2: it repeats"},
        {"e4 e5\nd4 d5\ne4 c5\n", "test:3: keep it with the earlier lines beginning e2e4"},
        {"e4 e5 Nf3 Nc6\ne4 c5\ne4 e5 Bc4\n",
         "test:3: keep it with the earlier lines beginning e2e4 e7e5"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.source);
        try {
            gen::readBook(in, "test");
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.source << " -> " << e.what();
        }
    }
    std::string longline;
    for (int i = 0; i < 6; ++i) longline += knights;
    std::istringstream in(longline);
    EXPECT_THROW(gen::readBook(in, "test"), std::runtime_error) << "24 moves";
}

TEST(BookCompiler, ReadsAlgebraicAndCoordinateNotationAlike) {
    std::istringstream san(
        "e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 dxc6 O-O f6 d4 exd4 Nxd4 c5 Nb3 Qxd1 Rxd1\n"
        "e4 d5 exd5 c6 dxc6 Nf6 cxb7 Bd7 bxa8=Q  # a promotion\n"
        "d4 d5 c4 dxc4 e4 b5 a4 c6 axb5 cxb5 b3 cxb3 Qxb3\n");
    std::istringstream coordinates(
        "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5c6 d7c6 e1g1 f7f6 d2d4 e5d4 f3d4 c6c5 d4b3 d8d1 f1d1\n"
        "e2e4 d7d5 e4d5 c7c6 d5c6 g8f6 c6b7 c8d7 b7a8q\n"
        "d2d4 d7d5 c2c4 d5c4 e2e4 b7b5 a2a4 c7c6 a4b5 c6b5 b2b3 c4b3 d1b3\n");
    const auto a = gen::readBook(san, "san");
    const auto b = gen::readBook(coordinates, "coordinates");
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(linenames(a[i].moves), linenames(b[i].moves));
        EXPECT_EQ(a[i].ordinals, b[i].ordinals);
    }
    EXPECT_EQ(gen::compileBook(a), gen::compileBook(b));
}

}  // namespace
