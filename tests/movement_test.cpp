// Piece movement on the lesson board: frame counts and steps, hurrying, the final state of both
// squares, the castlings, and the promotion chooser with keys and with the mouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "board_fixture.h"
#include "input/input.h"
#include "support/looks.h"

using namespace boardtest;
namespace hl = platform::headless;
namespace key = platform::key;

namespace {

constexpr double kTickMicros = 65536.0 * 1e6 / 1193182.0;

// Waits for the start of the next tick, so that a move begins with a whole tick ahead. (Each
// look at the counter counts: reading it twice within the same tick is a busy wait.)
void alignToTick() {
    uint16_t t = *NClock;
    while (*NClock == t) {
    }
    platform::delayMs(1);  // and the program's first look is not part of that wait
}

// Ticks a move takes from the start of a tick, on the virtual clock.
int ticksOf(void (*move)(int16_t, int16_t), int16_t from, int16_t to) {
    alignToTick();
    uint64_t t0 = hl::nowMicros();
    move(from, to);
    return static_cast<int>((hl::nowMicros() - t0) / kTickMicros + 0.5);
}

class Movement : public Board {};

struct Pace {
    const char* what;
    int16_t piece, from, to;
    bool special, play;
    int frames;  // -1: the piece does not move
};

TEST_F(Movement, FramesOfEachPace) {
    for (const Pace& c : std::vector<Pace>{
             {"rook A1-A2", kWhiteRook, 0, 8, false, false, 22},
             {"rook A1-A3", kWhiteRook, 0, 16, false, false, 44},
             {"rook A1-A4, doubled", kWhiteRook, 0, 24, false, false, 33},
             {"bishop A1-H8, doubled", kBlackBishop, 0, 63, false, false, 77},
             {"queen D1-D8, doubled", kWhiteQueen, 3, 59, false, false, 77},
             {"rook A1-A2 in play", kWhiteRook, 0, 8, false, true, 11},
             {"knight B1-C3", kWhiteKnight, 1, 18, false, false, 22},
             {"knight G8-E7", kBlackKnight, 62, 52, false, false, 22},
             {"knight B1-B3", kWhiteKnight, 1, 17, false, false, -1},
             {"special rook A1-A4", kWhiteRook, 0, 24, true, false, 66},
             {"special rook A1-A2 in play", kWhiteRook, 0, 8, true, true, 22},
             {"special knight B1-C3", kWhiteKnight, 1, 18, true, false, 44},
         }) {
        ClearBoard();
        PrintPiece(c.piece, c.from);
        MovingPlay = c.play ? 1 : 0;
        int ticks = ticksOf(c.special ? MovePieceSpecial : MovePiece, c.from, c.to);
        MovingPlay = 0;
        if (c.frames < 0) {
            EXPECT_EQ(ticks, 0) << c.what;
            EXPECT_EQ(IsPiece(c.from), c.piece) << c.what;
            EXPECT_EQ(IsPiece(c.to), -1) << c.what;
        } else {
            EXPECT_EQ(ticks, c.frames + 1) << c.what;  // each frame, then the last wait
            EXPECT_EQ(IsPiece(c.from), -1) << c.what;
            EXPECT_EQ(IsPiece(c.to), c.piece) << c.what;
        }
    }
}

struct Step {
    const char* what;
    int16_t piece, from, to;
    bool special, play;
    int frames;  // the frame looked at
    int dx, dy;  // where the piece then stands, from its square's corner
};

// A look at the picture buffer in the middle of a chosen frame's wait: the board with the piece
// at exactly that frame's place.
TEST_F(Movement, StepsOfEachPace) {
    for (const Step& c : std::vector<Step>{
             {"rook A1-A2", kWhiteRook, 0, 8, false, false, 6, 0, -6},
             {"rook A1-A4", kWhiteRook, 0, 24, false, false, 6, 0, -12},
             {"rook H1-A1", kWhiteRook, 7, 0, false, false, 6, -12, 0},
             {"rook A1-A2 in play", kWhiteRook, 0, 8, false, true, 6, 0, -12},
             {"bishop H8-G7", kBlackBishop, 63, 54, false, false, 6, -6, 6},
             {"knight B1-C3", kWhiteKnight, 1, 18, false, false, 6, 6, -12},
             {"knight G1-E2", kWhiteKnight, 6, 12, false, false, 6, -12, -6},
             {"knight B1-C3, last frame", kWhiteKnight, 1, 18, false, false, 22, 22, -44},
             {"special rook A1-A4", kWhiteRook, 0, 24, true, true, 6, 0, -6},
             // An L in one special move steps diagonally and then straight, never past C3.
             {"special knight B1-C3", kWhiteKnight, 1, 18, true, false, 30, 22, -30},
         }) {
        ClearBoard();
        std::vector<uint8_t> empty = wholeBuffer();
        PrintPiece(c.piece, c.from);
        MovingPlay = c.play ? 1 : 0;
        std::vector<uint8_t> seen, seenOnScreen;
        alignToTick();
        hl::wait(static_cast<unsigned>((c.frames - 0.5) * kTickMicros / 1000));
        hl::checkpoint([&] {
            seen = wholeBuffer();
            seenOnScreen = wholeScreen();
        });
        (c.special ? MovePieceSpecial : MovePiece)(c.from, c.to);
        MovingPlay = 0;
        ASSERT_FALSE(seen.empty()) << c.what;
        std::vector<uint8_t> after = wholeBuffer();
        std::memcpy(PixlaneBuffer, empty.data(), empty.size());
        int x = getX(c.from) + c.dx, y = getY(c.from) + c.dy;
        NPlotBlob(x, y, c.piece);
        EXPECT_EQ(seen, wholeBuffer()) << c.what;
        // The frame's rectangle around the piece went to the screen.
        int x1 = std::max(x - 22, 0), y1 = std::max(y - 22, 0);
        int x2 = std::min(x + 44, 319), y2 = std::min(y + 44, 199);
        EXPECT_EQ(window(x1, y1, x2, y2, seenOnScreen.data()), window(x1, y1, x2, y2)) << c.what;
        std::memcpy(PixlaneBuffer, after.data(), after.size());
    }
}

class MovementWithMouse : public Board {
  protected:
    MovementWithMouse() { mouse = true; }
};

TEST_F(MovementWithMouse, AnyInputDuringAMoveHurriesItButInputFromBeforeDoesNot) {
    struct Case {
        const char* what;
        bool special;
        void (*script)();
        int minTicks, maxTicks;
    };
    for (const Case& c : std::vector<Case>{
             // About 5 frames at their pace, then 17 that only poll (each poll of the emulated
             // machine that finds nothing sleeps a few milliseconds): well under 23 ticks.
             {"key after 300 ms", false, [] { hl::wait(300), hl::key(' '); }, 6, 12},
             {"click after 300 ms", false, [] { hl::wait(300), hl::click(200, 100); }, 6, 12},
             {"key waiting before", false, [] { hl::key(' '); }, 23, 23},
             // The presentation move does not discard it: no frame waits for the clock.
             {"key waiting before, special", true, [] { hl::key(' '); }, 1, 10},
         }) {
        ClearBoard();
        PrintPiece(kWhiteRook, 0);
        c.script();
        int ticks = ticksOf(c.special ? MovePieceSpecial : MovePiece, 0, 8);
        EXPECT_GE(ticks, c.minTicks) << c.what;
        EXPECT_LE(ticks, c.maxTicks) << c.what;
        EXPECT_EQ(IsPiece(8), kWhiteRook) << c.what;
        while (platform::kbhit()) platform::getch();
    }
}

TEST_F(Movement, MoveEndsWithBothSquaresDrawnAndRecorded) {
    ClearBoard();
    std::vector<uint8_t> empty = wholeBuffer();
    std::vector<uint8_t> screen = wholeScreen();
    PrintPiece(kWhiteRook, 0);
    std::vector<uint8_t> rookOnA1 = wholeBuffer();

    // Nothing to move: nothing drawn, no time spent.
    for (int16_t to : {0, 5}) {
        ClearBoard();
        PrintPiece(kWhiteRook, 0);
        screen = wholeScreen();
        int16_t from = to == 0 ? 0 : 9;  // 9 is empty
        EXPECT_EQ(ticksOf(MovePiece, from, to), 0);
        EXPECT_EQ(wholeBuffer(), rookOnA1);
        EXPECT_EQ(wholeScreen(), screen);
    }

    MovePiece(0, 8);
    std::vector<uint8_t> after = wholeBuffer();
    EXPECT_EQ(wholeScreen(), after);
    EXPECT_EQ(IsPiece(0), -1);
    EXPECT_EQ(IsPiece(8), kWhiteRook);
    EXPECT_EQ(squareWindow(0), bareSquare(0));
    ClearBoard();
    PrintPiece(kWhiteRook, 8);
    EXPECT_EQ(wholeBuffer(), after);  // the same as a rook put on A2
    _ClearPiece(8);
    EXPECT_EQ(wholeBuffer(), empty);
}

TEST_F(Movement, MarksOnTheTwoSquares) {
    ClearBoard();
    // From a marked square: the mark goes first.
    PrintPiece(kWhiteBishop, 2);
    MarkSquare(2);
    MovePiece(2, 11);
    EXPECT_EQ(BrdCnf[2].mark, 255);
    EXPECT_EQ(squareWindow(2), bareSquare(2));

    // Onto a marked square with a piece: that piece goes, the square stays marked, and the
    // moving piece stands over the cross.
    PrintPiece(kBlackPawn, 20);
    MarkSquare(20);
    MovePiece(11, 20);
    EXPECT_EQ(IsPiece(20), kWhiteBishop);
    EXPECT_EQ(IsPiece(11), -1);
    EXPECT_EQ(BrdCnf[20].mark, 1);
    std::vector<uint8_t> got = squareWindow(20);
    _RestoreBackGrd(20);
    _MarkSquare(20);
    NPlotBlob(getX(20), getY(20), kWhiteBishop);
    EXPECT_EQ(got, squareWindow(20));
    // Its record is sound: unmarked and taken off, the square is bare again.
    _SMarkSquare(20);
    _ClearPiece(20);
    EXPECT_EQ(squareWindow(20), bareSquare(20));

    // A knight asked to move straight does not move, but its mark is taken off.
    PrintPiece(kWhiteKnight, 1);
    MarkSquare(1);
    MovePiece(1, 17);
    EXPECT_EQ(IsPiece(1), kWhiteKnight);
    EXPECT_EQ(BrdCnf[1].mark, 255);
}

// The counter wraps from 65535 to 0 once an hour. A move that crosses the wrap keeps its pace,
// and one whose program stalls past the deadline tick just there (a window being dragged, say)
// goes on instead of waiting for the counter's next turn.
TEST_F(Movement, MoveAcrossTheCounterWrap) {
    for (bool stall : {false, true}) {
        hl::setIdleLimit(4000 * 1000);
        while (*NClock < 65000) platform::delayMs(1000);
        hl::wait(0);  // an event now, so that the idle limit counts from here
        while (*NClock != 65526) {
        }
        hl::setIdleLimit(60 * 1000);
        ClearBoard();
        PrintPiece(kWhiteRook, 0);
        if (stall) {
            hl::wait(static_cast<unsigned>(8.5 * kTickMicros / 1000));  // into tick 65534
            hl::checkpoint([] { platform::delayMs(120); });             // to tick 0
        }
        int ticks = ticksOf(MovePiece, 0, 8);
        EXPECT_LT(*NClock, 100);  // it did cross
        if (stall) {
            EXPECT_LE(ticks, 25);
            EXPECT_TRUE(hl::scriptDone());
        } else {
            EXPECT_EQ(ticks, 23);
        }
        EXPECT_EQ(IsPiece(8), kWhiteRook);
    }
}

TEST_F(Movement, Castlings) {
    struct Case {
        const char* what;
        void (*castle)();
        int16_t king, kingFrom, kingTo, rook, rookFrom, rookTo;
    };
    for (const Case& c : std::vector<Case>{
             {"white short", ArrOOW, kWhiteKing, 4, 6, kWhiteRook, 7, 5},
             {"black short", ArrOOB, kBlackKing, 60, 62, kBlackRook, 63, 61},
             {"white long", ArrOOOW, kWhiteKing, 4, 2, kWhiteRook, 0, 3},
             {"black long", ArrOOOB, kBlackKing, 60, 58, kBlackRook, 56, 59},
         }) {
        ClearBoard();
        PrintPiece(c.king, c.kingFrom);
        PrintPiece(c.rook, c.rookFrom);
        c.castle();
        for (int16_t s = 0; s < 64; ++s) {
            int16_t expected = s == c.kingTo ? c.king : s == c.rookTo ? c.rook : -1;
            EXPECT_EQ(IsPiece(s), expected) << c.what << " " << s;
        }
        std::vector<uint8_t> after = boardWindow();
        _ClearBoard();
        _PrintPiece(c.king, c.kingTo);
        _PrintPiece(c.rook, c.rookTo);
        EXPECT_EQ(boardWindow(), after) << c.what;
    }
    // No legality: without a rook only the king goes.
    ClearBoard();
    PrintPiece(kWhiteKing, 4);
    ArrOOOW();
    EXPECT_EQ(IsPiece(2), kWhiteKing);
    EXPECT_EQ(IsPiece(3), -1);
}

// ---- Promotion chooser ---------------------------------------------------------------------

TEST(PromotionCells, CellUnderAPoint) {
    struct Case {
        int16_t x, y, cell;
    };
    for (const Case& c :
         {Case{9, 82, 0}, Case{52, 125, 0}, Case{53, 82, 1}, Case{97, 125, 1}, Case{9, 126, 2},
          Case{52, 165, 2}, Case{53, 126, 3}, Case{97, 165, 3}, Case{0, 0, 0}, Case{319, 199, 3}})
        EXPECT_EQ(getCode(c.x, c.y), c.cell) << c.x << "," << c.y;
}

class Promotion : public Board {
  protected:
    void SetUp() override {
        Board::SetUp();
        Lang = 1;
        ClearBoard();
        before = wholeBuffer();
    }
    // Runs the chooser and checks that it leaves the screen and the mouse as they were.
    int16_t choose(int16_t square) {
        int16_t piece = SelPromotePawn(square);
        EXPECT_EQ(wholeBuffer(), before);
        EXPECT_EQ(wholeScreen(), before);
        EXPECT_EQ(xLb, 0);
        EXPECT_EQ(xRb, 311);
        EXPECT_EQ(yTb, 0);
        EXPECT_EQ(yBb, 191);
        return piece;
    }
    std::vector<uint8_t> before;
};

TEST_F(Promotion, KeysWithoutAMouse) {
    struct Case {
        int16_t square;
        std::vector<int> keys;  // plain keys as they are, arrows as -scan
        int16_t piece;
    };
    for (const Case& c : std::vector<Case>{
             {59, {13}, kWhiteQueen},  // D8: white
             {49, {10}, kWhiteQueen},
             {48, {13}, kBlackQueen},  // A7 and below: black
             {5, {13}, kBlackQueen},
             {63, {-key::Right, 13}, kWhiteRook},
             {63, {-key::Up, 13}, kWhiteKnight},              // 0 up: 2
             {63, {-key::Up, -key::Up, 13}, kWhiteQueen},     // 2 up: 0
             {63, {-key::Down, -key::Left, 13}, kWhiteRook},  // 0, 2, then left: 1
             {63,
              {-key::Right, -key::Right, -key::Right, -key::Down, 13},
              kWhiteRook},  // 3 down: 1
             {63, {-key::Right, -key::Right, -key::Right, -key::Right, 13}, kWhiteBishop},
             {0, {-key::Left, 'x', 27, 13}, kBlackQueen},  // other keys do nothing
             {0, {-key::Down, -key::Right, 10}, kBlackBishop},
         }) {
        hl::wait(50);  // keys pressed before the chooser opens are dropped
        for (int k : c.keys) k < 0 ? hl::extended(-k) : hl::key(k);
        EXPECT_EQ(choose(c.square), c.piece) << c.square << " " << c.keys.size();
        EXPECT_TRUE(hl::scriptDone());
    }
}

TEST_F(Promotion, PanelCellsAndText) {
    hl::clearDrawnTexts();
    hl::wait(50);
    hl::extended(key::Right);
    hl::wait(100);
    bool looked = false;
    hl::checkpoint([&] {
        looked = true;
        // Frame, background, the selected cell 1 and the other three.
        EXPECT_EQ(PixlaneBuffer[80 * 320 + 7], 115);
        EXPECT_EQ(PixlaneBuffer[182 * 320 + 99], 115);
        EXPECT_EQ(PixlaneBuffer[180 * 320 + 50], 105);
        EXPECT_EQ(PixlaneBuffer[84 * 320 + 11], 105);
        EXPECT_EQ(PixlaneBuffer[84 * 320 + 95], 5);
        EXPECT_EQ(PixlaneBuffer[124 * 320 + 55], 5);
        EXPECT_EQ(PixlaneBuffer[168 * 320 + 11], 105);
        EXPECT_EQ(PixlaneBuffer[168 * 320 + 95], 105);
        EXPECT_EQ(window(7, 80, 99, 182, platform::videoContents()), window(7, 80, 99, 182));
        // Queen, rook, knight, bishop stand in their cells: drawing them again changes nothing.
        std::vector<uint8_t> panel = window(7, 80, 99, 182);
        const int16_t pieces[4] = {kWhiteQueen, kWhiteRook, kWhiteKnight, kWhiteBishop};
        for (int k = 0; k < 4; ++k) NPlotBlob(20 + 44 * (k % 2), 93 + 44 * (k / 2), pieces[k]);
        EXPECT_EQ(window(7, 80, 99, 182), panel);
    });
    hl::key(13);
    EXPECT_EQ(choose(63), kWhiteRook);
    EXPECT_TRUE(looked);
    bool written = false;
    for (const hl::DrawnText& t : hl::drawnTexts())
        if (t.text == "choose a piece" && t.x == 11 && t.y == 172 && t.color == 102 &&
            t.background == 105)
            written = true;
    EXPECT_TRUE(written);
}

// Black pieces stand out on the chooser's dark cells by a light outline; white ones, dark-edged
// already, are drawn as they are.
TEST_F(Promotion, BlackPiecesAreOutlinedOnThePanel) {
    if (!dataDir.real) GTEST_SKIP() << "needs the lesson picture file and its palette";
    NSetPalette();
    for (int16_t square : {5, 63}) {
        const bool black = square < 48;
        hl::wait(50);
        hl::extended(key::Right);  // the rook's cell selected, the other three not
        hl::wait(100);
        hl::checkpoint([&] {
            const int16_t pieces[2][4] = {{kWhiteQueen, kWhiteRook, kWhiteKnight, kWhiteBishop},
                                          {kBlackQueen, kBlackRook, kBlackKnight, kBlackBishop}};
            for (int k = 0; k < 4; ++k) {
                const int x = 9 + 44 * (k % 2), y = 82 + 44 * (k / 2);
                testsupport::expectPanelPiece(x + 11, y + 11, pieces[black][k],
                                              PixlaneBuffer[(y + 1) * 320 + x + 1], black);
            }
        });
        hl::key(13);
        EXPECT_EQ(choose(square), black ? kBlackRook : kWhiteRook);
    }
}

class PromotionWithMouse : public Promotion {
  protected:
    PromotionWithMouse() { mouse = true; }
};

TEST_F(PromotionWithMouse, PointerChoosesAndKeysStillWork) {
    struct Case {
        const char* what;
        void (*script)();
        int16_t piece;
    };
    for (const Case& c : std::vector<Case>{
             {"Enter", [] { hl::wait(100), hl::key(13); }, kWhiteQueen},
             {"click on the knight", [] { hl::wait(100), hl::click(40, 150); }, kWhiteKnight},
             {"click on the rook", [] { hl::wait(100), hl::click(90, 85); }, kWhiteRook},
             // The pointer is held inside the panel: a click far off lands on the bishop.
             {"click far off", [] { hl::wait(100), hl::click(300, 195); }, kWhiteBishop},
             {"pointer moved, Enter", [] { hl::wait(100), hl::mouseMove(80, 90), hl::key(13); },
              kWhiteRook},
             // A pointer at rest leaves the cell to the arrow keys.
             {"arrow keys", [] { hl::wait(100), hl::extended(key::Down), hl::key(13); },
              kWhiteKnight},
         }) {
        c.script();
        EXPECT_EQ(choose(63), c.piece) << c.what;
        EXPECT_TRUE(hl::scriptDone()) << c.what;
    }
}

}  // namespace
