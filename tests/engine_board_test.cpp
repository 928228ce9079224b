// The engine's position: piece-table order, make and unmake of every kind of move, promotion
// and the castling squares.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/movgen.h"
#include "support/engine_helpers.h"

using namespace engine;
using namespace enginetest;

namespace {

std::vector<std::string> row(int16_t color) {
    std::vector<std::string> result;
    for (int i = 0; i <= state.pawnno[color]; ++i)
        result.push_back(std::string(1, " KQRBNP"[state.piecetab[color][i].ipiece]) +
                         squarename(state.piecetab[color][i].isquare));
    return result;
}

TEST(EngineBoard, InitialPieceTableOrder) {
    setup(startfen);
    EXPECT_EQ(row(white),
              (std::vector<std::string>{"Ke1", "Qd1", "Ra1", "Rh1", "Bc1", "Bf1", "Nb1", "Ng1",
                                        "Pa2", "Ph2", "Pb2", "Pg2", "Pc2", "Pf2", "Pd2", "Pe2"}));
    EXPECT_EQ(row(black),
              (std::vector<std::string>{"Ke8", "Qd8", "Rh8", "Ra8", "Bf8", "Bc8", "Ng8", "Nb8",
                                        "Ph7", "Pa7", "Pg7", "Pb7", "Pf7", "Pc7", "Pe7", "Pd7"}));
    for (int16_t c : {white, black}) {
        EXPECT_EQ(state.officierno[c], 7);
        EXPECT_EQ(state.pawnno[c], 15);
    }
    for (int i = 0; i < 16; ++i) EXPECT_EQ(state.board[state.piecetab[white][i].isquare].index, i);
}

TEST(EngineBoard, PieceTableVisitsFilesInPairsRankByRank) {
    // a-file with its mirror h first, then b/g, c/f, d/e; within each pass rank 1 to 8, a square
    // and then its mirror through the centre.
    setup("4n2k/8/7n/2n5/5n2/n7/8/K2n4 w - -");
    EXPECT_EQ(row(black),
              (std::vector<std::string>{"Kh8", "Na3", "Nh6", "Nc5", "Nf4", "Nd1", "Ne8"}));
    EXPECT_EQ(state.officierno[black], 6);
    EXPECT_EQ(piecetaborder[0], 0);
    EXPECT_EQ(piecetaborder[1], 0x77);
    EXPECT_EQ(piecetaborder[63], 4);
}

TEST(EngineBoard, SeventeenthPieceOfAColourIsTakenOff) {
    clearboard();
    insPieceInBoard(king, white, sq("e1"));
    insPieceInBoard(king, black, sq("e8"));
    for (int f = 0; f < 8; ++f) {
        insPieceInBoard(pawn, white, 16 + f);
        insPieceInBoard(pawn, white, 32 + f);
    }
    EXPECT_FALSE(calcpiecetab());
    EXPECT_EQ(state.pawnno[white], 15);
    // e2 is the last square visited, so its pawn is the one without an entry.
    EXPECT_EQ(state.board[sq("e2")].piece, empty);
    EXPECT_EQ(state.piecetab[white][15].isquare, sq("e3"));
    EXPECT_TRUE(calcpiecetab());
}

TEST(EngineBoard, SetupRefusesImpossiblePositions) {
    const char* bad[] = {
        "8/8/8/8/8/8/8/8 w - -",                    // no kings
        "4k3/8/8/8/8/8/8/3KK3 w - -",               // two white kings
        "4k3/8/8/8/8/8/8/4K3 x - -",                // side to move
        "4k3/8/8/8/8/8/8/4K2 w - -",                // short rank
        "4k3/8/8/8/8/8/8/4K3/8 w - -",              // nine ranks
        "4kP2/8/8/8/8/8/8/4K3 w - -",               // pawn on the last rank
        "4k3/8/8/8/8/8/8/4R1K1 w - -",              // black, not to move, in check
        "4k3/8/8/3pP3/8/8/8/4K3 w - e6",            // no double step past e6
        "4k3/8/8/3pP3/8/8/8/4K3 b - d6",            // wrong side for d6
        "4k3/8/8/8/8/QQQQQQQQ/QQQQQQQQ/4K3 w - -",  // 17 white pieces
        "4k3/8/8/8/8/8/8/4K3 w - - x 1",            // half-move clock
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1 trailing",   // ignored: accepted below
    };
    for (size_t i = 0; i + 1 < std::size(bad); ++i) {
        std::string error;
        EXPECT_FALSE(setupfen(bad[i], &error)) << bad[i];
        EXPECT_FALSE(error.empty()) << bad[i];
        EXPECT_EQ(state.pawnno[white], -1) << bad[i];  // left cleared
    }
    EXPECT_TRUE(setupfen(bad[std::size(bad) - 1]));
    // A piece past the eighth file makes the rank too long, whatever the piece.
    for (const char* placement :
         {"4k3/8/8/8/8/8/8/4K3R", "4k3/8/8/8/8/8/8/4K2R1", "4k3/8/8/8/8/8/8/4K3p"}) {
        std::string error;
        EXPECT_FALSE(setupfen(std::string(placement) + " w - -", &error)) << placement;
        EXPECT_EQ(error, "rank too long in piece placement") << placement;
    }
    // The en-passant square becomes the double step at ply -1.
    ASSERT_TRUE(setupfen("4k3/8/8/3pP3/8/8/8/4K3 w - d6"));
    EXPECT_EQ(plymove(-1).oldsquare, sq("d7"));
    EXPECT_EQ(plymove(-1).newsquare, sq("d5"));
    EXPECT_EQ(plymove(-1).movpiece, pawn);
}

TEST(EngineBoard, InsPieceInBoardRefusesBadArguments) {
    clearboard();
    EXPECT_FALSE(insPieceInBoard(queen, white, 8));    // off the board
    EXPECT_FALSE(insPieceInBoard(queen, white, 120));  // past the board
    EXPECT_FALSE(insPieceInBoard(7, white, 0));
    EXPECT_FALSE(insPieceInBoard(queen, 2, 0));
    EXPECT_TRUE(insPieceInBoard(queen, black, 0x77));
    EXPECT_EQ(state.board[0x77].piece, queen);
}

// Every pseudo-legal move, and every reply to it, made and unmade leaves board and piecetab as
// they were.
TEST(EngineBoard, MakeAndUnmakeRestoreThePosition) {
    const char* positions[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",  // castling, captures
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",  // promotions
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",     // en passant
        "4k3/1P6/8/8/8/8/6p1/4K2R b K -",  // capturing promotions into a corner
    };
    for (const char* fen : positions) {
        setup(fen);
        const Snapshot before = snapshot();
        for (const MoveRec& m : generated()) {
            makemove(m);
            const Snapshot after = snapshot();
            for (const MoveRec& reply : generated()) {
                makemove(reply);
                takebackmove();
                ASSERT_EQ(snapshot(), after) << fen << " " << movename(m) << " " << movename(reply);
            }
            takebackmove();
            ASSERT_EQ(snapshot(), before) << fen << " " << movename(m);
        }
    }
}

TEST(EngineBoard, SpecialMovesMoveTheRightPieces) {
    struct Case {
        const char* fen;
        const char* move;
        std::vector<std::pair<const char*, int16_t>> squares;  // square, piece after the move
    };
    const Case cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -",
         "e1g1",
         {{"e1", empty}, {"f1", rook}, {"g1", king}, {"h1", empty}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -",
         "e1c1",
         {{"a1", empty}, {"b1", empty}, {"c1", king}, {"d1", rook}, {"e1", empty}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -",
         "e8g8",
         {{"e8", empty}, {"f8", rook}, {"g8", king}, {"h8", empty}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -",
         "e8c8",
         {{"a8", empty}, {"c8", king}, {"d8", rook}, {"e8", empty}}},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5d6", {{"d5", empty}, {"e5", empty}, {"d6", pawn}}},
        {"4k3/8/8/8/3Pp3/8/8/4K3 b - d3", "e4d3", {{"d4", empty}, {"e4", empty}, {"d3", pawn}}},
        {"3rk3/4P3/8/8/8/8/8/4K3 w - -", "e7d8n", {{"e7", empty}, {"d8", knight}}},
    };
    for (const Case& c : cases) {
        setup(c.fen);
        const Snapshot before = snapshot();
        const MoveRec m = findmove(c.move);
        makemove(m);
        for (const auto& [square, piece] : c.squares)
            EXPECT_EQ(state.board[sq(square)].piece, piece)
                << c.fen << " " << c.move << " " << square;
        // The table follows the board: every live entry names its square and back.
        for (int16_t col : {white, black})
            for (int i = 0; i <= state.pawnno[col]; ++i) {
                const PieceEntry& p = state.piecetab[col][i];
                if (p.ipiece == empty) continue;
                EXPECT_EQ(state.board[p.isquare].piece, p.ipiece) << c.move;
                EXPECT_EQ(state.board[p.isquare].index, i) << c.move;
            }
        takebackmove();
        EXPECT_EQ(snapshot(), before) << c.fen << " " << c.move;
    }
}

TEST(EngineBoard, PromotionOnIndexTwelveRaisesOfficierno) {
    setup("4k3/2P5/8/8/8/8/PP1PPPPP/RNBQKBNR w KQ -");
    ASSERT_EQ(state.piecetab[white][12].isquare, sq("c7"));
    ASSERT_EQ(state.officierno[white], 7);
    makemove(findmove("c7c8q"));
    EXPECT_EQ(state.officierno[white], 12);
    EXPECT_EQ(state.piecetab[white][12].ipiece, queen);
    // The new queen counts as an officer: it attacks along its lines and gives check.
    EXPECT_EQ(attacks(white, sq("a6")), 1);
    EXPECT_EQ(attacks(white, sq("e8")), 1);
    takebackmove();
    EXPECT_EQ(state.piecetab[white][12].ipiece, pawn);
    EXPECT_EQ(state.board[sq("c7")].piece, pawn);
    EXPECT_EQ(state.officierno[white], 12);
    EXPECT_EQ(attacks(white, sq("a6")), 0);
}

TEST(EngineBoard, CastlingSquaresOfTheRook) {
    struct Case {
        int king, rooknew, rookold;
    };
    for (const Case& c : {Case{6, 5, 7}, Case{2, 3, 0}, Case{118, 117, 119}, Case{114, 115, 112}}) {
        int8_t rooknew = 0, rookold = 0;
        gencastsquare(c.king, rooknew, rookold);
        EXPECT_EQ(rooknew, c.rooknew) << c.king;
        EXPECT_EQ(rookold, c.rookold) << c.king;
    }
}

TEST(EngineBoard, EqmoveComparesEveryField) {
    const MoveRec a{0x43, 0x34, 0, pawn, knight};  // e4xd5 taking a knight
    EXPECT_EQ(eqmove(a, a), 1);
    MoveRec b = a;
    b.content = bishop;
    EXPECT_EQ(eqmove(a, b), 0);
    b = a;
    b.spe = 1;
    EXPECT_EQ(eqmove(a, b), 0);
    EXPECT_EQ(eqmove(zeromove, MoveRec{8, 8, 0, 0, 0}), 1);
}

}  // namespace
