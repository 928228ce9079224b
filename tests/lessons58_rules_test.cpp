// The chess in the data of Lessons 5 to 8, judged by the engine's own move generator: every
// stored move can be played in its position, Lesson 7's checks check and its escapes escape,
// Lesson 8's mates mate, and the help texts that name the king's squares name exactly those
// the king can go to.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/board.h"
#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movgen.h"
#include "engine/perft.h"
#include "engine/small.h"
#include "lessons/l5.h"
#include "lessons/l6.h"
#include "lessons/l7.h"
#include "lessons/l8.h"
#include "support/engine_helpers.h"

namespace {

const ExRec& rec(const ExSerItem& e) {
    return e.rec<const ExRec>();
}

int engineSquare(const char* name) {
    int16_t n = NameToSquare(name);
    return (n / 8) * 16 + n % 8;
}

int16_t colourOf(int16_t code) {
    return code >= kWhiteKing ? engine::white : engine::black;
}

// The lesson board's piece codes as engine types: king, queen, bishop, knight, rook, pawn.
int16_t typeOf(int16_t code) {
    static const int16_t types[] = {engine::king,   engine::queen, engine::bishop,
                                    engine::knight, engine::rook,  engine::pawn};
    return types[(code >= kWhiteKing ? code - 6 : code) - kBlackKing];
}

bool hasKing(int16_t colour) {
    return engine::state.piecetab[colour][0].ipiece == engine::king;
}

// The exercise's position with side to move and no history. A side without a king (some
// exercises show only the pieces that matter) gets an empty first entry in its piece table,
// where the generator expects the king, so every piece it has is seen as a piece.
void setUp(const ExRec& ex, int16_t side) {
    engine::clearboard();
    engine::clearmovtab();
    for (int16_t k = 0; k < ex.nCnf; ++k)
        ASSERT_TRUE(engine::insPieceInBoard(typeOf(ex.cnf[k].piece), colourOf(ex.cnf[k].piece),
                                            engineSquare(ex.cnf[k].square)));
    ASSERT_TRUE(engine::calcpiecetab());
    for (int16_t c = engine::white; c <= engine::black; ++c) {
        if (hasKing(c)) continue;
        auto& row = engine::state.piecetab[c];
        for (int i = engine::state.pawnno[c]; i >= 0; --i) row[i + 1] = row[i];
        row[0] = {0, engine::empty};
        for (int i = 1; i <= engine::state.pawnno[c] + 1; ++i)
            engine::state.board[row[i].isquare].index = static_cast<uint8_t>(i);
        ++engine::state.pawnno[c];
        ++engine::state.officierno[c];
    }
    engine::state.player = side;
    engine::state.opponent = static_cast<int16_t>(1 - side);
    engine::state.depth = -1;
}

bool inCheck(int16_t colour) {
    return hasKing(colour) && engine::attacks(static_cast<int16_t>(1 - colour),
                                              engine::state.piecetab[colour][0].isquare);
}

// The generated move from -> to of the side to move that leaves its king safe; the empty move
// if there is none.
engine::MoveRec legalMove(int from, int to) {
    for (const engine::MoveRec& m : enginetest::generated())
        if (m.oldsquare == from && m.newsquare == to &&
            (!hasKing(engine::state.player) || !engine::illegalmove(m)))
            return m;
    return engine::zeromove;
}

// The squares the king of the side to move can go to, as names ("G5").
std::set<std::string> kingSquares() {
    std::set<std::string> out;
    const int king = engine::state.piecetab[engine::state.player][0].isquare;
    for (const engine::MoveRec& m : enginetest::generated())
        if (m.oldsquare == king && !engine::illegalmove(m)) {
            std::string name = engine::squarename(m.newsquare);
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            out.insert(name);
        }
    return out;
}

// The square names a text mentions ("C8, E7 and E8").
std::set<std::string> namedSquares(const char* text) {
    std::set<std::string> out;
    for (const char* p = text; p[0] && p[1]; ++p)
        if (p[0] >= 'A' && p[0] <= 'H' && p[1] >= '1' && p[1] <= '8') out.insert({p[0], p[1]});
    return out;
}

enum class Goal { Any, Check, OutOfCheck, Mate };

struct MoveSeries {
    const char* name;
    ExSerItem* series;
    int count;
    const LangText* const* whoMoves;
    Goal goal;
};

const MoveSeries kMoveSeries[] = {
    {"5 series 2", ExSer5B, 8, L5WhoMoves, Goal::Any},
    {"6 series A", ExSer6A, 8, L6WhoMovesA, Goal::Any},
    {"6 series B", ExSer6B, 6, L6WhoMovesB, Goal::Any},
    {"7 series 1", ExSer7A, 5, L7WhoMovesA, Goal::Check},
    {"7 series 2", ExSer7B, 10, L7WhoMovesB, Goal::OutOfCheck},
    {"8 series 1", ExSer8A, 10, L8WhoMovesA, Goal::Mate},
    {"8 series 3", ExSer8C, 8, L8WhoMovesC, Goal::Mate},
};

TEST(LessonChess, EveryStoredMoveIsPlayableAndDoesWhatTheSeriesAsks) {
    for (const MoveSeries& s : kMoveSeries)
        for (int i = 0; i < s.count; ++i) {
            SCOPED_TRACE(std::string("Lesson ") + s.name + " exercise " + std::to_string(i + 1));
            const ExRec& ex = rec(s.series[i]);
            const int16_t side = s.whoMoves[i] == &Lmb ? engine::white : engine::black;
            EXPECT_EQ(colourOf(ex.cnf[0].piece), side) << "the first piece is the one to move";
            for (int16_t k = 0; k < ex.nSol; ++k) {
                setUp(ex, side);
                EXPECT_FALSE(inCheck(static_cast<int16_t>(1 - side)));
                EXPECT_EQ(inCheck(side), s.goal == Goal::OutOfCheck);
                const engine::MoveRec m =
                    legalMove(engineSquare(ex.cnf[0].square), engineSquare(ex.sol[k]));
                ASSERT_NE(m.movpiece, engine::empty) << "not legal: " << ex.sol[k];
                enginetest::makemove(m);
                const bool check = inCheck(engine::state.player);
                if (s.goal == Goal::Check) {
                    EXPECT_TRUE(check);
                }
                if (s.goal == Goal::Mate) {
                    EXPECT_TRUE(check);
                    EXPECT_EQ(engine::perft(1), 0u) << "the king has a way out";
                }
            }
        }
}

TEST(LessonChess, EveryQueenSquareMates) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("Lesson 8 series 2 exercise " + std::to_string(i + 1));
        const ExRec& ex = rec(ExSer8B[i]);
        for (int16_t k = 0; k < ex.nCnf; ++k) {
            EXPECT_NE(ex.cnf[k].piece, kWhiteQueen);
            EXPECT_NE(NameToSquare(ex.cnf[k].square), NameToSquare(ex.sol[0]))
                << "the queen goes on an empty square";
        }
        setUp(ex, engine::black);
        ASSERT_FALSE(inCheck(engine::black));
        ASSERT_TRUE(engine::insPieceInBoard(engine::queen, engine::white, engineSquare(ex.sol[0])));
        ASSERT_TRUE(engine::calcpiecetab());
        EXPECT_TRUE(inCheck(engine::black));
        EXPECT_EQ(engine::perft(1), 0u);
    }
}

// A help that names squares names every square the king to be mated can go to, and no other.
TEST(LessonChess, HelpsNameExactlyTheKingsFreeSquares) {
    struct Help {
        const char* name;
        const ExSerItem& entry;
        const LangText& text;
    } helps[] = {
        {"8 series 1 exercise 1", ExSer8A[0], *L8HelpA[0]},
        {"8 series 1 exercise 3", ExSer8A[2], *L8HelpA[2]},
    };
    std::vector<Help> all(std::begin(helps), std::end(helps));
    for (int i = 0; i < 6; ++i) all.push_back({"8 series 2", ExSer8B[i], *L8HelpB[i]});
    for (const Help& h : all) {
        setUp(rec(h.entry), engine::black);
        const std::set<std::string> free = kingSquares();
        for (int lang = 0; lang < 5; ++lang)
            EXPECT_EQ(namedSquares(h.text[lang]), free)
                << h.name << " " << h.text[1] << " " << lang;
    }
}

TEST(LessonChess, EveryOutlinedPieceHasACaptureToJudge) {
    for (int i = 0; i < 5; ++i) {
        const ExQuestion& question = ExSer5A[i].rec<const ExQuestion>();
        const ExRec ex{question.nCnf, question.cnf, 0, nullptr};  // the position alone
        const int16_t side = colourOf(ex.cnf[0].piece);
        setUp(ex, side);
        bool capture = false;
        for (const engine::MoveRec& m : enginetest::generated())
            capture |= m.oldsquare == engineSquare(ex.cnf[0].square) &&
                       m.content != engine::empty && !engine::illegalmove(m);
        EXPECT_TRUE(capture) << "Lesson 5 question " << i + 1;
    }
}

}  // namespace
