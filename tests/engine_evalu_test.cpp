// Evaluation: the root figures of calcpvtable, the piece-square values it prepares, the
// pawn-structure values, and statevalu's change of value for every kind of move.
#include <gtest/gtest.h>

#include "engine/evalu.h"
#include "engine/movgen.h"
#include "support/engine_helpers.h"

using namespace engine;
using namespace enginetest;

namespace {

// Sets the position and prepares the tables the way a search does at its root.
void root(const std::string& fen) {
    setup(fen);
    state.programcolor = state.player;
    state.mainevalu = 0;
    state.depth = 0;
    calcpvtable();
    state.depth = -1;
}

TEST(EngineEvalu, MaterialOfTheInitialPosition) {
    root(startfen);
    EXPECT_EQ(state.totalmaterial, 19712);
    EXPECT_EQ(state.pawntotalmaterial, 4096);
    EXPECT_EQ(state.material, 0);
    EXPECT_EQ(state.materiallevel, 45);
    EXPECT_EQ(state.mating, 0);
    // Both sides stand the same, so the root is worth nothing to either.
    EXPECT_EQ(state.rootvalue, 0);
}

TEST(EngineEvalu, RookAgainstKingDrivesTheKingToTheEdge) {
    for (const char* fen : {"6k1/8/8/8/8/8/8/K6R w - -", "r5k1/8/8/8/8/8/8/7K w -"}) {
        root(fen);
        const int16_t lone = state.material > 0 ? black : white;
        EXPECT_EQ(std::abs(state.material), 1216) << fen;
        EXPECT_EQ(state.totalmaterial, 1216) << fen;
        EXPECT_EQ(state.mating, 1) << fen;
        for (const char* s : {"d4", "e4", "d5", "e5"})
            EXPECT_EQ(state.pvtable[lone][king][sq(s)], 128) << s;
        for (const char* s : {"a1", "h1", "a8", "h8"})
            EXPECT_EQ(state.pvtable[lone][king][sq(s)], 28) << s;
        EXPECT_EQ(state.pvtable[lone][king][sq("b2")], 128 - 32 - 24);
        // Other officers are worth their material only.
        EXPECT_EQ(state.pvtable[1 - lone][rook][sq("d4")], 0);
    }
}

TEST(EngineEvalu, WinningKingValuesItsDistanceToTheLoneKing) {
    root("8/8/8/4k3/8/8/8/K6R w - -");
    // The distance is |rank difference + file difference|: one rank up and one file left of the
    // lone king counts as 0, like its own square.
    EXPECT_EQ(state.pvtable[white][king][sq("e5")], 128);
    EXPECT_EQ(state.pvtable[white][king][sq("d6")], 128);
    EXPECT_EQ(state.pvtable[white][king][sq("d4")], 120);
    EXPECT_EQ(state.pvtable[white][king][sq("f6")], 120);
    // Away from the centre a further 16 comes off.
    EXPECT_EQ(state.pvtable[white][king][sq("a1")], 128 - 4 * 8 - 16);
}

TEST(EngineEvalu, KnightAndKingValuesInTheEndgame) {
    // No material level: the square values are the centre and the far ranks only.
    root("4k3/8/8/8/8/8/8/N3K2n w - -");
    ASSERT_EQ(state.materiallevel, 0);
    ASSERT_EQ(state.mating, 0);
    EXPECT_EQ(state.pvtable[white][knight][sq("e4")], 10);
    EXPECT_EQ(state.pvtable[white][knight][sq("a1")], -18);
    EXPECT_EQ(state.pvtable[black][knight][sq("e5")], 10);
    EXPECT_EQ(state.pvtable[black][knight][sq("a8")], -18);
    EXPECT_EQ(state.pvtable[white][king][sq("a1")], -12);
    EXPECT_EQ(state.pvtable[white][king][sq("e4")], 0);
}

TEST(EngineEvalu, PawnValuesWithChainsAndPassedPawns) {
    root("4k3/8/8/8/8/8/4P3/4K3 w - -");
    ASSERT_EQ(state.mating, 0);
    // Rank and file value, the square itself, a neighbour behind, and the free path of a pawn
    // with nothing in front of it.
    EXPECT_EQ(state.pvtable[white][pawn][sq("e2")], 6 + 3);
    EXPECT_EQ(state.pvtable[white][pawn][sq("e4")], 20 + 20);
    EXPECT_EQ(state.pvtable[white][pawn][sq("d3")], 8 + 3 + 10);
    EXPECT_EQ(state.pvtable[white][pawn][sq("f3")], -4 + 3 + 10);
    // A black pawn in front of e2 or beside its path is not passed; one on the a-file is.
    EXPECT_EQ(state.pvtable[black][pawn][sq("e6")], 12);
    EXPECT_EQ(state.pvtable[black][pawn][sq("a6")], -12 + 10);
    EXPECT_EQ(state.pvtable[white][pawn][sq("e1")], 0);
    EXPECT_EQ(state.pvtable[white][pawn][sq("e8")], 0);

    // With material on the board only the side the search is not made for gets the passed-pawn
    // bonus: here a black pawn on white's second rank, past every white pawn.
    root(startfen);
    const int16_t forblack = state.pvtable[black][pawn][sq("e2")];
    state.programcolor = black;
    state.depth = 0;
    calcpvtable();
    state.depth = -1;
    EXPECT_EQ(forblack - state.pvtable[black][pawn][sq("e2")], passpawnrank[6]);
}

TEST(EngineEvalu, PawnStructureValues) {
    struct Case {
        const char* fen;
        int16_t white;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/PP6/PP6/4K3 w - -", -16},  // a and b doubled, not isolated
        {"4k3/8/8/8/8/P7/P7/4K3 w - -", -68},    // doubled and isolated
        {"4k3/8/8/8/8/8/P1P5/4K3 w - -", -40},   // two isolated
        {"4k3/8/8/8/8/8/PPP5/4K3 w - -", 0},
    };
    for (const Case& c : cases) {
        root(c.fen);
        EXPECT_EQ(pawnstrval(-1, white), c.white) << c.fen;
        EXPECT_EQ(pawnstrval(-1, black), 0) << c.fen;
    }
}

// The colours are valued alike: in the initial position black's table is white's mirrored,
// except the pawns (the passed-pawn bonus is not given to the side the search is for while
// material is on the board).
TEST(EngineEvalu, TablesAreMirroredForTheColours) {
    for (const char* fen : {startfen, "4k3/pp3ppp/8/8/8/8/PP3PPP/4K3 w - -"}) {
        root(fen);
        const int16_t lasttype = state.materiallevel > 0 ? knight : pawn;
        for (int16_t type = king; type <= lasttype; ++type)
            for (int s = 0; s < 120; ++s) {
                if (!onboard(s)) continue;
                EXPECT_EQ(state.pvtable[white][type][s], state.pvtable[black][type][s ^ 0x70])
                    << fen << " type " << type << " " << squarename(s);
            }
    }
}

// The pawn files of a colour as they stand on the board.
PawnBitRec boardpawnbits(int16_t color) {
    PawnBitRec bits{0, 0};
    for (int s = 0; s < 120; ++s)
        if (onboard(s) && state.board[s].piece == pawn && state.board[s].color == color) {
            const uint8_t b = filebittab[s & 7];
            bits.dob |= bits.one & b;
            bits.one |= b;
        }
    return bits;
}

int structure(int16_t color) {
    const PawnBitRec bits = boardpawnbits(color);
    const uint8_t isolated = bits.one & ~((bits.one << 1) | (bits.one >> 1));
    return -(8 * bitcount(bits.dob) + 20 * bitcount(isolated) + 40 * bitcount(isolated & bits.dob));
}

// What the position is worth to a side, measured with the prepared tables from scratch.
int tablevalue(int16_t side) {
    int value = structure(side) - structure(static_cast<int16_t>(1 - side));
    for (int16_t c : {white, black})
        for (int i = 0; i <= state.pawnno[c]; ++i) {
            const PieceEntry& p = state.piecetab[c][i];
            if (p.ipiece != empty)
                value += (c == side ? 1 : -1) * pieceposval(p.ipiece, c, p.isquare);
        }
    return value;
}

// statevalu of every move is the change of the table value it brings (plus the castling bonus),
// and leaves the pawn files of its ply as they are on the board after the move.
TEST(EngineEvalu, StatevaluIsTheChangeOfTableValue) {
    const char* positions[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
        "4k3/1P6/8/2p5/1P1P4/8/6p1/4K2R b K -",
        "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -",
    };
    int castlings = 0;
    for (const char* fen : positions) {
        root(fen);
        EXPECT_EQ(state.rootvalue, tablevalue(state.player)) << fen;
        const int before = tablevalue(state.player);
        for (const MoveRec& m : generated()) {
            state.depth = 0;
            const int16_t value = statevalu(m);
            state.depth = -1;
            makemove(m);
            int expected = tablevalue(state.opponent) - before;
            if (m.spe && m.movpiece == king) {
                expected += m.newsquare > m.oldsquare ? 32 : 4;
                ++castlings;
            }
            EXPECT_EQ(value, expected) << fen << " " << movename(m);
            for (int16_t c : {white, black}) {
                EXPECT_EQ(pawnbitat(0, c).one, boardpawnbits(c).one) << fen << " " << movename(m);
                EXPECT_EQ(pawnbitat(0, c).dob, boardpawnbits(c).dob) << fen << " " << movename(m);
            }
            takebackmove();
        }
    }
    EXPECT_EQ(castlings, 4);
}

// A side that is behind does not like to trade pieces.
TEST(EngineEvalu, TradingDownCostsTheSideBehind) {
    struct Case {
        int16_t programcolor;
        int16_t mainevalu;
        const char* move;
        int correction;
    };
    const Case cases[] = {
        {black, 300, "e4d5", -32},                             // white is behind
        {white, 300, "e4d5", 0},                               // white is ahead
        {white, -300, "e4d5", -32}, {white, -255, "e4d5", 0},  // less than a pawn either way
        {black, 300, "e4f5", 0},                               // pawns may go
    };
    for (const Case& c : cases) {
        root("4k3/8/8/3n1p2/4P3/8/8/4K3 w - -");
        const MoveRec m = findmove(c.move);
        state.depth = 0;
        state.mainevalu = 0;
        const int16_t plain = statevalu(m);
        state.programcolor = c.programcolor;
        state.mainevalu = c.mainevalu;
        EXPECT_EQ(statevalu(m) - plain, c.correction) << c.move << " " << c.mainevalu;
        state.depth = -1;
    }
}

}  // namespace
