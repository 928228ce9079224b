// Move generation order, castling rights from the history, the reversible-move count,
// repetitions and the check of stored moves.
#include <gtest/gtest.h>

#include <set>

#include "engine/movgen.h"
#include "engine/perft.h"
#include "engine/small.h"
#include "support/engine_helpers.h"

using namespace engine;
using namespace enginetest;

namespace {

using Names = std::vector<std::string>;

TEST(EngineMovgen, InitialPositionOrder) {
    setup(startfen);
    EXPECT_EQ(names(generated()), (Names{"e2e3", "e2e4", "d2d3", "d2d4", "f2f3", "f2f4", "c2c3",
                                         "c2c4", "g2g3", "g2g4", "b2b3", "b2b4", "h2h3", "h2h4",
                                         "a2a3", "a2a4", "g1h3", "g1f3", "b1c3", "b1a3"}));
}

// Captures (capturing promotions as queen, rook, bishop, knight), castling king side first,
// quiet moves from the last table entry back with directions from 7 down, en passant last.
TEST(EngineMovgen, EveryKindOfMoveInOrder) {
    setup("2n1k3/1P6/8/3pP3/8/8/8/R3K2R w KQ d6");
    EXPECT_EQ(names(generated()),
              (Names{"b7c8q", "b7c8r", "b7c8b", "b7c8n", "e1g1", "e1c1", "e5e6", "b7b8q", "b7b8r",
                     "b7b8b", "b7b8n", "h1h2",  "h1h3",  "h1h4", "h1h5", "h1h6", "h1h7",  "h1h8",
                     "h1g1",  "h1f1",  "a1a2",  "a1a3",  "a1a4", "a1a5", "a1a6", "a1a7",  "a1a8",
                     "a1b1",  "a1c1",  "a1d1",  "e1d2",  "e1f2", "e1e2", "e1d1", "e1f1",  "e5d6"}));
}

// Targets in the opponent's table order; on each, pawns from the lower file first, then the
// officers from the highest index down.
TEST(EngineMovgen, CapturesByTargetThenAttacker) {
    setup("4k3/8/8/1n1p4/2P1P3/2N5/8/3QK3 w - -");
    const Names all = names(generated());
    ASSERT_GE(all.size(), 6u);
    EXPECT_EQ(Names(all.begin(), all.begin() + 6),
              (Names{"c4b5", "c3b5", "c4d5", "e4d5", "c3d5", "d1d5"}));
}

// A list far longer than 80 moves: all come out once, then the empty move for ever.
TEST(EngineMovgen, LongMoveListsAreComplete) {
    setup("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1");
    EXPECT_EQ(perft(1), 218u);

    // Fifteen queens and a king (the black king stands in check, which generation does not
    // mind): 244 pseudo-legal moves.
    clearboard();
    clearmovtab();
    insPieceInBoard(king, white, sq("h2"));
    insPieceInBoard(king, black, sq("a8"));
    const char* queens[] = {"a7", "h3", "c8", "e4", "g5", "b3", "a5", "h8",
                            "a1", "c1", "b5", "f7", "f2", "d1", "d6"};
    for (const char* q : queens) insPieceInBoard(queen, white, sq(q));
    ASSERT_TRUE(calcpiecetab());
    state.player = white;
    state.opponent = black;
    state.depth = -1;
    const std::vector<MoveRec> moves = generated();
    EXPECT_EQ(moves.size(), 244u);
    EXPECT_EQ(moves.size(), state.bufcount);
    std::set<std::string> distinct;
    for (const MoveRec& m : moves) {
        distinct.insert(movename(m));
        EXPECT_TRUE(state.board[m.newsquare].piece == empty ||
                    state.board[m.newsquare].color == black);
    }
    EXPECT_EQ(distinct.size(), moves.size());
    movgen();
    EXPECT_EQ(eqmove(state.next, zeromove), 1);
}

// The flags as move generation sees them, for the ply after the last move.
uint8_t castling(int16_t color) {
    uint8_t flags = 0xFF;
    ++state.depth;
    calccastling(color, flags);
    --state.depth;
    return flags;
}

TEST(EngineMovgen, CastlingRightsFollowTheHistory) {
    setup(startfen);
    play({"e2e4", "e7e5", "e1e2", "e8e7"});
    play({"e2e1", "e7e8"});
    // King and rooks stand at home, but the kings have moved.
    EXPECT_EQ(castling(white), 0);
    EXPECT_EQ(castling(black), 0);

    setup("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    EXPECT_EQ(castling(white), 3);
    play({"h1g1", "a8b8", "g1h1", "b8a8"});
    EXPECT_EQ(castling(white), 1);
    EXPECT_EQ(castling(black), 2);

    // A rook taken on its corner counts as moved.
    setup("r3k2r/8/8/8/8/8/6B1/R3K2R w KQkq -");
    play({"g2a8"});
    EXPECT_EQ(castling(black), 2);

    // Rights missing from a set-up position read as moved pieces.
    setup("r3k2r/8/8/8/8/8/8/R3K2R w Kq -");
    EXPECT_EQ(castling(white), 2);
    EXPECT_EQ(castling(black), 1);
}

// A game long enough for the moves that lost the rights to slide out of movtab's window, kept
// the ways game control keeps it: each move stored at once (the protocol front end), or the play
// loop's learner moves, engine moves and its thinking on the learner's time (the assumed reply
// made, stored, and taken back again).
TEST(EngineMovgen, CastlingRightsOutliveTheHistoryWindow) {
    struct Case {
        const char* fen;
        std::vector<std::string> opening;
        bool playloop;
    };
    const std::vector<std::string> kingsback = {"g1f3", "g8f6", "e2e3", "e7e6", "f1e2",
                                                "f8e7", "e1f1", "e8f8", "f1e1", "f8e8"};
    const Case cases[] = {
        {startfen, kingsback, false},
        {startfen, kingsback, true},
        // The rights a set-up position lacks are markers at the window's oldest end.
        {"rn2k1nr/8/8/8/8/8/8/RN2K1NR w - -", {}, false},
    };
    for (const Case& c : cases) {
        setup(c.fen);
        std::vector<std::string> moves = c.opening;
        for (int i = 0; i < 30; ++i) moves.insert(moves.end(), {"b1c3", "b8c6", "c3b1", "c6b8"});
        for (const std::string& name : moves) {
            const MoveRec m = findmove(name);
            if (c.playloop) adjustmoves();
            plymove(state.depth + 1) = m;
            engine::makemove(m);
            storemoves();
            if (c.playloop && state.player == white) {
                // The engine (Black) thinks on with White's first move assumed.
                adjustmoves();
                const MoveRec reply = findmove("a2a3");
                plymove(0) = reply;
                engine::makemove(reply);
                storemoves();
                adjustmoves();
                takebackmove(plymove(-1));
                adjustmoves();
            }
        }
        EXPECT_EQ(castling(white), 0) << c.fen << (c.playloop ? " (play loop)" : "");
        EXPECT_EQ(castling(black), 0) << c.fen << (c.playloop ? " (play loop)" : "");
    }
    // A new game forgets the old one's history.
    setup(startfen);
    EXPECT_EQ(castling(white), 3);
}

TEST(EngineMovgen, KnightShuffleRepeatsAndCounts) {
    setup(startfen);
    play({"g1f3", "g8f6"});
    EXPECT_EQ(repetition(0), 1);
    play({"f3g1", "f6g8"});
    EXPECT_EQ(repetition(0), 2);
    EXPECT_EQ(fiftymovecnt(), 4);
    play({"g1f3", "g8f6", "f3g1", "f6g8"});
    EXPECT_EQ(repetition(0), 3);
    EXPECT_EQ(fiftymovecnt(), 8);

    // Back to the same position by other squares.
    setup(startfen);
    play({"g1f3", "g8f6", "b1c3", "b8c6", "c3b1", "c6b8", "f3g1", "f6g8"});
    EXPECT_EQ(repetition(0), 2);
    // Both knights out and back while the king steps to and fro.
    setup("4k3/8/8/8/8/8/8/1N2K1N1 w - -");
    play({"b1c3", "e8d8", "g1e2", "d8e8", "c3b1", "e8d8", "e2g1", "d8e8"});
    EXPECT_EQ(repetition(0), 2);
    // Reversible moves that never come back.
    setup("4k3/8/8/8/8/8/8/1N2K1N1 w - -");
    play({"b1d2", "e8d8", "g1f3", "d8e8", "d2f1", "e8d8", "f3d2", "d8e8", "f1g3", "e8d8", "g3h1"});
    EXPECT_EQ(repetition(0), 1);
}

TEST(EngineMovgen, FiftyMoveCountStartsAfterCaptureOrPawnMove) {
    setup(startfen);
    play({"e2e4"});
    EXPECT_EQ(fiftymovecnt(), 0);
    play({"g8f6", "b1c3"});
    EXPECT_EQ(fiftymovecnt(), 2);
    play({"f6e4"});
    EXPECT_EQ(fiftymovecnt(), 0);
    play({"c3e4"});
    EXPECT_EQ(fiftymovecnt(), 0);
}

// A set-up position counts on from its half-move clock, whatever castling markers its history
// holds; after a double step (an en-passant square) the count starts at 0.
TEST(EngineMovgen, FiftyMoveCountStartsFromTheHalfMoveClock) {
    struct Case {
        const char* fen;
        int count;
    };
    for (const Case& c :
         {Case{"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 90 60", 90},
          Case{"r3k2r/8/8/8/8/8/8/R3K2R w Kq - 37 60", 37},
          Case{"4k3/8/8/8/8/8/8/4K1N1 w - - 99 80", 99},
          Case{"4k3/8/8/8/8/8/8/4K1N1 w - - 300 80", 255}, Case{"4k3/8/8/8/8/8/8/4K1N1 w - -", 0},
          Case{"4k3/8/8/3pP3/8/8/8/4K1N1 w - d6 0 40", 0}}) {
        setup(c.fen);
        EXPECT_EQ(fiftymovecnt(), c.count) << c.fen;
        if (c.count > 250) continue;
        play({"e1f1"});
        EXPECT_EQ(fiftymovecnt(), c.count + 1) << c.fen;
        play({"e8d8"});
        EXPECT_EQ(fiftymovecnt(), c.count + 2) << c.fen;
    }
    setup("4k3/8/8/8/8/8/P7/4K1N1 w - - 60 80");
    play({"a2a3"});
    EXPECT_EQ(fiftymovecnt(), 0);
}

// A history filled to its oldest ply without an empty entry: the backward scans stop at ply -104.
TEST(EngineMovgen, HistoryScansStopAtTheOldestPly) {
    setup("4k3/8/8/8/8/8/8/4K1N1 w - -");
    for (int ply = minply; ply <= maxply; ++ply)
        plymove(ply) = MoveRec{static_cast<int8_t>(sq(ply % 2 ? "e7" : "f3")),
                               static_cast<int8_t>(sq(ply % 2 ? "e8" : "g1")), 0,
                               static_cast<int16_t>(ply % 2 ? king : knight), empty};
    state.depth = maxply;
    EXPECT_EQ(fiftymovecnt(), 128);
    EXPECT_EQ(repetition(0), 1);
    EXPECT_EQ(castling(white), 0);
    state.depth = minply;
    EXPECT_EQ(fiftymovecnt(), 1);
    EXPECT_EQ(repetition(0), 1);
    EXPECT_EQ(killmovgen(MoveRec{0x53, 0x44, 1, pawn, empty}), 0);  // e5xd6 en passant
    EXPECT_EQ(generatemoves(state.buffer + 1), 5 + 3);
}

TEST(EngineMovgen, KillmovgenChecksAStoredMove) {
    setup("4k3/8/8/3n4/4P3/8/8/4K3 w - -");
    const MoveRec capture = findmove("e4d5");
    ASSERT_EQ(capture.content, knight);
    ++state.depth;
    EXPECT_EQ(killmovgen(capture), 1);
    --state.depth;
    for (const char* fen : {"4k3/8/8/3b4/4P3/8/8/4K3 w - -",   // another type on the target
                            "4k3/8/8/8/4P3/8/8/4K3 w - -",     // nothing there
                            "4k3/8/8/3N4/4P3/8/8/4K3 w - -"})  // a piece of its own
    {
        setup(fen);
        ++state.depth;
        EXPECT_EQ(killmovgen(capture), 0) << fen;
        --state.depth;
    }

    // Castling across an attacked square.
    setup("r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq -");
    const Names moves = names(generated());
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "e1g1"), 0);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "e1c1"), 1);

    // En passant only right after the double step.
    setup("4k3/8/8/3pP3/8/8/8/4K3 w - d6");
    const MoveRec ep = findmove("e5d6");
    ASSERT_EQ(ep.spe, 1);
    ++state.depth;
    EXPECT_EQ(killmovgen(ep), 1);
    --state.depth;
    play({"e1e2", "e8e7"});
    ++state.depth;
    EXPECT_EQ(killmovgen(ep), 0);
    EXPECT_EQ(killmovgen(zeromove), 0);
    --state.depth;
}

TEST(EngineMovgen, AttacksSeesEveryKindOfPiece) {
    // White: pawn b2, knight f3, bishop c1 (blocked by d2), rook h1, queen d8, king e1.
    setup("3Q3k/8/8/8/8/5N2/1P1P4/2B1K2R b - -");
    struct Case {
        const char* square;
        int attacked;
    };
    const Case cases[] = {
        {"a3", 1}, {"c3", 1}, {"b3", 0},  // pawn
        {"g5", 1}, {"e5", 1}, {"f5", 0},  // knight
        {"b2", 1}, {"f4", 0},             // bishop, behind its own pawn
        {"h7", 1}, {"g1", 1}, {"e1", 1},  // rook, whatever stands on the target
        {"a5", 1}, {"h4", 1}, {"d3", 1}, {"h8", 1}, {"c7", 1},  // queen
        {"f2", 1}, {"f1", 1},                                   // king
    };
    for (const Case& c : cases) EXPECT_EQ(attacks(white, sq(c.square)), c.attacked) << c.square;
}

}  // namespace
