// The stored answers of Lessons 3 and 4 against the engine's rules: the pieces a piece can take,
// the checking squares, the mating moves, the castlings and the en passant captures are exactly
// what the lessons accept. A position the lesson shows without a king gets one, out of the way,
// so that the engine can take it.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/testi.h"
#include "board/board.h"
#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movgen.h"
#include "lessons/l3a.h"
#include "lessons/l4a.h"
#include "lessons/l4b.h"
#include "lessons/l4c.h"
#include "lessons/lessondump.h"
#include "lessons/lutil.h"
#include "support/engine_helpers.h"

namespace {

int toEngine(int16_t square) {
    return square / 8 * 16 + square % 8;
}
int16_t toLesson(int square) {
    return static_cast<int16_t>(square / 16 * 8 + square % 16);
}
std::string name(int16_t square) {
    char n[3];
    getNameSquare(square, n);
    return {static_cast<char>(n[0] + 'a' - 'A'), n[1]};
}

// A FEN of the pieces (lesson codes) with side to move.
std::string fenOf(const std::vector<ExCnfItem>& pieces, char side, const char* castling = "-") {
    char grid[64];
    for (char& c : grid) c = 0;
    for (const ExCnfItem& p : pieces) grid[NameToSquare(p.square)] = "..kqbnrpKQBNRP"[p.piece];
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int gap = 0;
        for (int file = 0; file < 8; ++file) {
            char c = grid[rank * 8 + file];
            if (!c) {
                ++gap;
                continue;
            }
            if (gap) fen += std::to_string(gap);
            gap = 0;
            fen += c;
        }
        if (gap) fen += std::to_string(gap);
        if (rank) fen += '/';
    }
    return fen + " " + side + " " + castling + " - 0 1";
}

std::vector<ExCnfItem> position(const ExRec& ex, std::vector<ExCnfItem> kings) {
    kings.insert(kings.begin(), ex.cnf, ex.cnf + ex.nCnf);
    return kings;
}

char sideOf(int16_t piece) {
    return piece >= kWhiteKing ? 'w' : 'b';
}

int kingOf(int16_t color) {
    for (int s = 0; s < engine::boardsize; ++s)
        if (engine::onboard(s) && engine::state.board[s].piece == engine::king &&
            engine::state.board[s].color == color)
            return s;
    return -1;
}
bool inCheck(int16_t color) {
    return engine::attacks(static_cast<int16_t>(1 - color), kingOf(color));
}

std::vector<engine::MoveRec> legalMoves() {
    std::vector<engine::MoveRec> out;
    for (const engine::MoveRec& m : enginetest::generated()) {
        enginetest::makemove(m);
        const bool legal = !inCheck(engine::state.opponent);
        enginetest::takebackmove();
        if (legal) out.push_back(m);
    }
    return out;
}

std::set<std::string> solution(const ExRec& ex) {
    std::set<std::string> out;
    for (int16_t k = 0; k < ex.nSol; ++k) out.insert(name(NameToSquare(ex.sol[k])));
    return out;
}

const ExRec& rec(const ExSerItem& entry) {
    return entry.rec<const ExRec>();
}

TEST(Lesson3Rules, EveryPieceTheCapturerCanTakeIsTheSolution) {
    const std::vector<std::vector<ExCnfItem>> kings = {
        {{kWhiteKing, "h1"}, {kBlackKing, "h8"}},
        {{kWhiteKing, "h1"}, {kBlackKing, "h8"}},
        {{kWhiteKing, "h1"}},
        {{kBlackKing, "a8"}},
        {{kWhiteKing, "a1"}},
        {{kWhiteKing, "a1"}, {kBlackKing, "b8"}},
        {{kWhiteKing, "h1"}, {kBlackKing, "a8"}},
        {{kWhiteKing, "a1"}},
        {{kWhiteKing, "a1"}},
        {{kWhiteKing, "a1"}, {kBlackKing, "a8"}},
    };
    for (int i = 0; i < 10; ++i) {
        const ExRec& ex = rec(ExSer3b[i]);
        enginetest::setup(fenOf(position(ex, kings[i]), sideOf(ex.cnf[0].piece)));
        const int from = toEngine(NameToSquare(ex.cnf[0].square));
        std::set<std::string> captures;
        for (const engine::MoveRec& m : legalMoves())
            if (m.oldsquare == from && m.content != engine::empty)
                captures.insert(engine::squarename(m.newsquare));
        EXPECT_EQ(captures, solution(ex)) << "exercise " << i + 1;
    }
}

TEST(Lesson4Rules, TheCheckingSquaresAreEveryCheckOfThePiece) {
    const std::vector<std::vector<ExCnfItem>> kings = {
        {{kWhiteKing, "h1"}}, {{kBlackKing, "a8"}}, {}, {}, {}, {}, {}, {}, {}, {},
    };
    for (int i = 0; i < 10; ++i) {
        const ExRec& ex = rec(ExSer4a[i]);
        const int16_t color = sideOf(ex.cnf[0].piece) == 'w' ? engine::white : engine::black;
        enginetest::setup(fenOf(position(ex, kings[i]), sideOf(ex.cnf[0].piece)));
        ASSERT_EQ(toLesson(kingOf(static_cast<int16_t>(1 - color))),
                  NameToSquare(ex.cnf[1].square));
        const int from = toEngine(NameToSquare(ex.cnf[0].square));
        std::set<std::string> checks;
        for (const engine::MoveRec& m : legalMoves()) {
            if (m.oldsquare != from) continue;
            enginetest::makemove(m);
            if (inCheck(engine::state.player)) checks.insert(engine::squarename(m.newsquare));
            enginetest::takebackmove();
        }
        EXPECT_EQ(checks, solution(ex)) << "exercise " << i + 1;
    }
}

TEST(Lesson4Rules, TheCastlingQuestionsAndTheKingsSquare) {
    struct Case {
        const ExCnfItem* cnf;
        size_t n;
        ExCnfItem king;  // the other side's, out of the way
        char side;
        const char *castling, *castle;
        bool legal;
    } cases[] = {
        // Castled, the black king would stand in the bishop's line.
        {ExCnfArr0, std::size(ExCnfArr0), {kWhiteKing, "a1"}, 'b', "k", "e8g8", false},
        // The rook on d1 stops nothing.
        {ExCnfArr1, std::size(ExCnfArr1), {kWhiteKing, "a1"}, 'b', "k", "e8g8", true},
        // Long castling: the king's square is c1 (and the rook's d1).
        {ExCnfArr2, std::size(ExCnfArr2), {kBlackKing, "h8"}, 'w', "Q", "e1c1", true},
    };
    for (const Case& c : cases) {
        std::vector<ExCnfItem> pieces(c.cnf, c.cnf + c.n);
        pieces.push_back(c.king);
        enginetest::setup(fenOf(pieces, c.side, c.castling));
        bool castles = false;
        for (const engine::MoveRec& m : legalMoves()) castles |= engine::movename(m) == c.castle;
        EXPECT_EQ(castles, c.legal) << c.castle;
    }
}

// Mates in one of a position: every legal move after which the other side is in check and
// has no legal move.
std::set<std::string> mates(const std::string& fen) {
    enginetest::setup(fen);
    std::set<std::string> out;
    for (const engine::MoveRec& m : legalMoves()) {
        enginetest::makemove(m);
        if (inCheck(engine::state.player) && legalMoves().empty()) out.insert(engine::movename(m));
        enginetest::takebackmove();
    }
    return out;
}

TEST(Lesson4Rules, EachMatingMoveIsTheOnlyMate) {
    for (int i = 0; i < 10; ++i) {
        const ExRec& ex = rec(ExSer4c[i]);
        const std::string move =
            name(NameToSquare(ex.cnf[0].square)) + name(NameToSquare(ex.sol[0]));
        EXPECT_EQ(mates(fenOf(position(ex, {}), L4cMoves[i] == &Lmb ? 'w' : 'b')),
                  std::set<std::string>{move})
            << "exercise " << i + 1;
    }
    const ExRec& help = rec(Help4c);
    EXPECT_EQ(mates(fenOf(position(help, {}), 'w')).count("d4g7"), 1u);
}

// The records veldaro-lessons prints for the en passant and mating exercises, read as printed:
// the position sets up, and the answer is the en passant capture or a mate.
TEST(Lesson34Dump, TheEnPassantAndMateRecordsPlayAsPrinted) {
    struct Collect final : ExerciseWriter {
        std::vector<ExerciseDump> all;
        void write(const ExerciseDump& e) override {
            if (e.lesson == "3b" || e.lesson == "4c") all.push_back(e);
        }
    } records;
    DumpAllLessons(records);
    ASSERT_EQ(records.all.size(), 12u);
    for (const ExerciseDump& d : records.all) {
        ASSERT_EQ(d.answer.size(), 1u);
        if (d.lesson == "3b") {
            enginetest::setup(d.fen);
            EXPECT_NE(enginetest::findmove(d.answer[0]).spe, 0) << d.fen;  // en passant
        } else {
            EXPECT_EQ(mates(d.fen), std::set<std::string>{d.answer[0]}) << d.fen;
        }
    }
}

}  // namespace
