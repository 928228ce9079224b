// The stored answers of Lessons 3 and 4 against the engine's rules: the pieces a piece can take,
// the checking squares, the mating moves, the castlings and the en passant captures are exactly
// what the lessons accept. A position the lesson shows without a king gets one, out of the way,
// so that the engine can take it.
#include <gtest/gtest.h>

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
#include "lessons/l4c.h"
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
        if (engine::onboard(s) && engine::board[s].piece == engine::king &&
            engine::board[s].color == color)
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
        const bool legal = !inCheck(engine::opponent);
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
    return *static_cast<const ExRec*>(entry.ex);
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

TEST(Lesson3Rules, TheEnPassantTargetsAreTheCaptures) {
    struct Case {
        const char* fen;  // the start without one pawn, that pawn further up
        const char* step;
        const char* capture;
    } cases[] = {
        {"rnbqkbnr/pppppppp/8/7P/8/8/PPPPPPP1/RNBQKBNR b KQkq - 0 1", "g7g5", "h5g6"},
        {"rnbqkbnr/pp1ppppp/8/8/2p5/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "b2b4", "c4b3"},
    };
    for (const Case& c : cases) {
        enginetest::setup(c.fen);
        enginetest::play({c.step});
        const engine::MoveRec m = enginetest::findmove(c.capture);
        EXPECT_NE(m.spe, 0) << c.capture;  // en passant, not a plain move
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
            if (inCheck(engine::player)) checks.insert(engine::squarename(m.newsquare));
            enginetest::takebackmove();
        }
        EXPECT_EQ(checks, solution(ex)) << "exercise " << i + 1;
    }
}

TEST(Lesson4Rules, TheCastlingQuestionsAndTheKingsSquare) {
    // Exercise 1: castled, the black king would stand in the bishop's line.
    enginetest::setup("4k2r/6pp/5p2/8/2B5/8/8/7K b k - 0 1");
    for (const engine::MoveRec& m : legalMoves()) EXPECT_NE(engine::movename(m), "e8g8");
    // Exercise 2: the rook on d1 stops nothing.
    enginetest::setup("4k2r/6pr/6p1/8/8/8/8/K2R4 b k - 0 1");
    bool castles = false;
    for (const engine::MoveRec& m : legalMoves()) castles |= engine::movename(m) == "e8g8";
    EXPECT_TRUE(castles);
    // Exercise 3: long castling takes the king to c1 and the rook to d1.
    enginetest::setup("7k/8/8/8/8/8/PPP5/R3K3 w Q - 0 1");
    enginetest::play({"e1c1"});
    EXPECT_EQ(engine::board[enginetest::sq("d1")].piece, engine::rook);
    EXPECT_EQ(engine::board[enginetest::sq("c1")].piece, engine::king);
}

// Mates in one of a position: every legal move after which the other side is in check and
// has no legal move.
std::set<std::string> mates(const std::string& fen) {
    enginetest::setup(fen);
    std::set<std::string> out;
    for (const engine::MoveRec& m : legalMoves()) {
        enginetest::makemove(m);
        if (inCheck(engine::player) && legalMoves().empty()) out.insert(engine::movename(m));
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

}  // namespace
