// The lesson board: names and the hit test, set-up, pieces as sprites, marks, save and restore,
// frames.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "board_fixture.h"
#include "support/looks.h"

using namespace boardtest;
namespace hl = platform::headless;

namespace {

TEST(BoardGeometry, NamesBothWays) {
    struct Case {
        int16_t square;
        const char* name;
    };
    for (const Case& c : {Case{0, "A1"}, Case{7, "H1"}, Case{56, "A8"}, Case{63, "H8"},
                          Case{28, "E4"}, Case{36, "E5"}}) {
        char name[3] = {'x', 'x', 'x'};
        getNameSquare(c.square, name);
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(NameToSquare(c.name), c.square) << c.name;
    }
    EXPECT_EQ(NameToSquare("e5"), 36);
    EXPECT_EQ(NameToSquare("h8"), 63);
    EXPECT_EQ(getX(0), 134);
    EXPECT_EQ(getY(0), 164);
    EXPECT_EQ(getX(63), 288);
    EXPECT_EQ(getY(63), 10);
}

TEST(BoardGeometry, HitTestGivesSharedBordersToTheLowerSquare) {
    struct Case {
        int16_t x, y, square;
    };
    for (const Case& c : {
             Case{132, 164, 0},   // x + 2 = 134: the left edge of A1
             Case{131, 170, 70},  // just left of the board
             Case{154, 164, 0},   // x + 2 = 156, on the A/B border: A1
             Case{155, 164, 1},   // one further: B1
             Case{140, 164, 0},   // y = 164 is A1's top and A2's bottom: A1
             Case{140, 163, 8},   // A2
             Case{140, 186, 0},   // the board's bottom row
             Case{140, 187, 70},
             Case{308, 10, 63},  // x + 2 = 310, the board's right edge, on H8
             Case{309, 10, 70},
             Case{200, 9, 70},
             Case{0, 0, 70},
         })
        EXPECT_EQ(getSquareId(c.x, c.y), c.square) << c.x << "," << c.y;
}

class BoardDraw : public Board {};

TEST_F(BoardDraw, SetUpCapturesTheBareSquaresAndLeavesTheBoardEmpty) {
    for (int16_t s = 0; s < 64; ++s) {
        EXPECT_EQ(IsPiece(s), -1);
        EXPECT_EQ(BrdCnf[s].mark, 255);
        EXPECT_EQ(HotBuff[s], nullptr);
        // The board painted from the lesson file is what was captured.
        ASSERT_EQ(bareSquare(s), squareWindow(s)) << s;
    }
    EXPECT_EQ(OldBrdCnf, BrdCnf + 64);
}

TEST_F(BoardDraw, SetUpLoadsAndUnloadsTheBoardFileWithoutTouchingTheScreen) {
    NoInitDrawBoard();
    NUMyLoadGraph();
    std::vector<uint8_t> screen = wholeScreen();
    std::memset(PixlaneBuffer, 0, 64000);
    InitDrawBoard();
    EXPECT_EQ(NSpriteDef, nullptr);
    EXPECT_EQ(MSi, 20);
    EXPECT_EQ(wholeScreen(), screen);
    for (int16_t s = 0; s < 64; ++s) ASSERT_EQ(bareSquare(s), squareWindow(s));
    EXPECT_NE(boardWindow(), std::vector<uint8_t>(177 * 177, 0));  // the lesson screen drawn
    ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
}

TEST_F(BoardDraw, SetUpEndsTheProgramWhenTheBoardFileIsMissing) {
    NoInitDrawBoard();
    NUMyLoadGraph();
    std::filesystem::path file = dataDir.boardFile(), aside = file.string() + ".aside";
    std::filesystem::rename(file, aside);
    int status = 0;
    try {
        InitDrawBoard();
    } catch (const platform::Terminated& t) {
        status = t.status;
    }
    std::filesystem::rename(aside, file);
    EXPECT_EQ(status, -2);
}

TEST_F(BoardDraw, PiecesComeOffWithoutTrace) {
    std::vector<uint8_t> before = wholeBuffer();
    PrintPiece(kWhiteKnight, 27);
    EXPECT_EQ(IsPiece(27), kWhiteKnight);
    EXPECT_NE(squareWindow(27), bareSquare(27));
    // PrintPiece copies the square, and only the square.
    EXPECT_EQ(squareWindow(27, platform::videoContents()), squareWindow(27));
    EXPECT_EQ(squareWindow(28, platform::videoContents()), squareWindow(28));
    std::vector<uint8_t> knight = squareWindow(27);

    // -1 leaves the square as it is, piece and all.
    _PrintPiece(-1, 27);
    EXPECT_EQ(IsPiece(27), kWhiteKnight);
    EXPECT_EQ(squareWindow(27), knight);

    // A piece put over another replaces it: the same as on a bare square.
    _PrintPiece(kBlackQueen, 27);
    _PrintPiece(kWhiteKnight, 27);
    EXPECT_EQ(squareWindow(27), knight);

    ClearPiece(27);
    EXPECT_EQ(IsPiece(27), -1);
    EXPECT_EQ(wholeBuffer(), before);
    EXPECT_EQ(wholeScreen(), before);
}

TEST_F(BoardDraw, MarksLieOverPiecesAndStayWhenPiecesGo) {
    const int16_t s = 20;
    const int x = getX(s), y = getY(s);
    _PrintPiece(kBlackRook, s);
    std::vector<uint8_t> rook = squareWindow(s);
    MarkSquare(s);
    EXPECT_EQ(BrdCnf[s].mark, 1);
    // Both bars of the cross, over the piece.
    EXPECT_EQ(PixlaneBuffer[(y + 10) * 320 + x + 11], kMarkColor);
    EXPECT_EQ(PixlaneBuffer[(y + 3) * 320 + x + 12], kMarkColor);
    EXPECT_EQ(PixlaneBuffer[(y + 18) * 320 + x + 11], kMarkColor);
    EXPECT_EQ(PixlaneBuffer[(y + 11) * 320 + x + 3], kMarkColor);
    EXPECT_EQ(PixlaneBuffer[(y + 10) * 320 + x + 18], kMarkColor);
    EXPECT_NE(PixlaneBuffer[(y + 2) * 320 + x + 11], kMarkColor);
    std::vector<uint8_t> markedRook = squareWindow(s);

    // The piece goes, the cross stays, whole.
    _ClearPiece(s);
    EXPECT_EQ(BrdCnf[s].mark, 1);
    std::vector<uint8_t> cross = squareWindow(s);
    _RestoreBackGrd(s);
    _MarkSquare(s);
    EXPECT_EQ(squareWindow(s), cross);

    // A piece put on a marked square keeps the cross on top.
    _PrintPiece(kBlackRook, s);
    EXPECT_EQ(squareWindow(s), markedRook);

    // Unmarking leaves the piece on the bare square...
    SMarkSquare(s);
    EXPECT_EQ(BrdCnf[s].mark, 255);
    EXPECT_EQ(squareWindow(s), rook);
    // ...and no piece of the cross is left under it when it goes.
    _ClearPiece(s);
    EXPECT_EQ(squareWindow(s), bareSquare(s));
}

TEST_F(BoardDraw, UnmarkingAnUnmarkedSquareRedrawsIt) {
    _PrintPiece(kWhitePawn, 9);
    std::vector<uint8_t> pawn = squareWindow(9);
    _SMarkSquare(9);
    EXPECT_EQ(squareWindow(9), pawn);
    EXPECT_EQ(IsPiece(9), kWhitePawn);
    _ClearPiece(9);
    EXPECT_EQ(squareWindow(9), bareSquare(9));

    NFillWind(getX(10), getY(10), getX(10) + 5, getY(10) + 5, 7);  // scribble on an empty square
    _SMarkSquare(10);
    EXPECT_EQ(squareWindow(10), bareSquare(10));
}

TEST_F(BoardDraw, StartPositionAndClearBoard) {
    _PrintPiece(kBlackKing, 35);
    _MarkSquare(36);
    DrawStartBoard();
    for (int16_t s = 0; s < 64; ++s) EXPECT_EQ(IsPiece(s), InitPos[s]) << s;
    EXPECT_EQ(InitPos[4], kWhiteKing);
    EXPECT_EQ(InitPos[59], kBlackQueen);
    EXPECT_EQ(squareWindow(35), bareSquare(35));
    EXPECT_EQ(BrdCnf[36].mark, 1);  // marks are not the start position's business
    EXPECT_EQ(wholeScreen(), wholeBuffer());
    // The start position drawn once, whatever stood before.
    std::vector<uint8_t> start = boardWindow();
    _DrawStartBoard();
    EXPECT_EQ(boardWindow(), start);

    LightColonna(2);
    ClearBoard();
    for (int16_t s = 0; s < 64; ++s) {
        EXPECT_EQ(IsPiece(s), -1);
        EXPECT_EQ(BrdCnf[s].mark, 255);
        EXPECT_EQ(squareWindow(s), bareSquare(s)) << s;
    }
    EXPECT_EQ(wholeScreen(), wholeBuffer());
}

TEST_F(BoardDraw, RestoreGivesBackTheSavedBoardExactly) {
    _DrawStartBoard();
    _MarkSquare(28);
    _MarkSquare(0);  // marked square with a piece
    std::vector<uint8_t> saved = wholeBuffer();
    SaveBoard();
    const SquareRec e2 = BrdCnf[12];

    // Another position, as a help screen draws it.
    ClearBoard();
    _PrintPiece(kWhiteQueen, 28);
    _PrintPiece(kBlackKing, 63);
    _PrintPiece(kBlackPawn, 12);
    RestoreBoard();
    EXPECT_EQ(wholeBuffer(), saved);
    EXPECT_EQ(wholeScreen(), saved);
    for (int16_t s = 0; s < 64; ++s) {
        EXPECT_EQ(IsPiece(s), InitPos[s]);
        EXPECT_EQ(BrdCnf[s].mark, s == 28 || s == 0 ? 1 : 255);
    }
    EXPECT_EQ(std::memcmp(BrdCnf[12].spr, e2.spr, kSquareSpriteLen), 0);

    // The saved copy stays: a second restore after more changes gives the same board, and the
    // restored pieces come off cleanly.
    _ClearPiece(1);
    _PrintPiece(kWhiteRook, 40);
    RestoreBoard();
    EXPECT_EQ(wholeBuffer(), saved);
    _SMarkSquare(28);
    _SMarkSquare(0);
    for (int16_t s = 0; s < 64; ++s) _ClearPiece(s);
    for (int16_t s = 0; s < 64; ++s) ASSERT_EQ(squareWindow(s), bareSquare(s)) << s;
}

// The 2-pixel frame on a square's window, its outer and inner lines, inside untouched.
void expectFrame(int16_t s, uint8_t outer, uint8_t inner, const std::vector<uint8_t>& under) {
    std::vector<uint8_t> w = squareWindow(s);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            bool outerLine = x == 0 || x == 22 || y == 0 || y == 22;
            bool innerLine = !outerLine && (x == 1 || x == 21 || y == 1 || y == 21);
            ASSERT_EQ(w[y * 23 + x], outerLine ? outer : innerLine ? inner : under[y * 23 + x])
                << s << ": " << x << "," << y;
        }
}

TEST_F(BoardDraw, FramesNestAndComeOffWithoutTrace) {
    _PrintPiece(kWhiteBishop, 18);
    std::vector<uint8_t> before = wholeBuffer(), bishop = squareWindow(18);

    LightSq(18);
    EXPECT_EQ(LightSquare, 18);
    expectFrame(18, kLightColor, kLightColor, bishop);
    EXPECT_EQ(squareWindow(18, platform::videoContents()), squareWindow(18));

    // The cursor on the selected square is drawn in the selection colour, elsewhere in its own
    // two.
    HotSq(18);
    expectFrame(18, kLightColor, kLightColor, bishop);
    // The next square shares its left column with the selection frame.
    std::vector<uint8_t> nextSquare = squareWindow(19);
    HotSq(19);
    expectFrame(19, kCursorColor, kLightEdgeColor, nextSquare);
    EXPECT_EQ(squareWindow(19, platform::videoContents()), squareWindow(19));
    std::vector<uint8_t> framed = squareWindow(19);
    HotSq(19);  // a second frame on the same square is not drawn
    EXPECT_EQ(squareWindow(19), framed);
    DHotSq(19);
    EXPECT_EQ(squareWindow(19), nextSquare);
    EXPECT_EQ(HotBuff[19], nullptr);

    // Cursor off before the selection: each restore puts back what was under it.
    DHotSq(18);
    expectFrame(18, kLightColor, kLightColor, bishop);
    DLightSq();
    EXPECT_EQ(LightSquare, -1);
    EXPECT_EQ(bLight, nullptr);
    EXPECT_EQ(wholeBuffer(), before);
    EXPECT_EQ(wholeScreen(), before);
}

// On a light square and on a dark one, one of the cursor frame's two lines is a whole ring in
// a colour clearly apart from the square's own, so the learner finds the cursor on either.
TEST_F(BoardDraw, TheCursorShowsOnLightAndDarkSquares) {
    if (!dataDir.real) GTEST_SKIP() << "needs the lesson picture file and its palette";
    NSetPalette();
    std::vector<uint8_t> colours;
    for (int16_t s : {0, 1, 27, 28}) {  // A1 and D4 are dark, B1 and E4 light
        const uint8_t own = bareSquare(s)[11 * 23 + 11];
        colours.push_back(own);
        HotSq(s);
        const std::vector<uint8_t> w = squareWindow(s);
        bool shows = false;
        for (int inset : {0, 1}) {
            bool clear = true;
            for (int y = inset; y <= 22 - inset; ++y)
                for (int x = inset; x <= 22 - inset; ++x) {
                    bool ring = x == inset || x == 22 - inset || y == inset || y == 22 - inset;
                    if (ring && testsupport::contrast(w[y * 23 + x], own) < testsupport::kClearContrast)
                        clear = false;
                }
            shows |= clear;
        }
        EXPECT_TRUE(shows) << "square " << s << ", colour " << int(own);
        DHotSq(s);
    }
    EXPECT_EQ(colours[0], colours[2]);
    EXPECT_EQ(colours[1], colours[3]);
    EXPECT_NE(colours[0], colours[1]);
}

TEST_F(BoardDraw, FrameOperationsIgnoreWhatIsNotThere) {
    std::vector<uint8_t> before = wholeBuffer();
    DHotSq(5);
    DHotSq(-1);
    DHotSq(70);
    HotSq(-1);
    HotSq(64);
    HotSq(70);
    DLightSq();
    EXPECT_EQ(wholeBuffer(), before);
    for (uint8_t* save : HotBuff) EXPECT_EQ(save, nullptr);

    // A second selection frame takes the first one off instead of stacking on it.
    _LightSq(3);
    _LightSq(4);
    EXPECT_EQ(LightSquare, 4);
    _DLightSq();
    EXPECT_EQ(wholeBuffer(), before);
}

TEST_F(BoardDraw, FileAndRankFrames) {
    _DrawStartBoard();
    _MarkSquare(19);  // D3: on rank 3, not on file C
    std::vector<uint8_t> withoutC3 = wholeBuffer();
    _MarkSquare(18);  // C3: on file C and on rank 3

    LightColonna(3);  // file C: x 178..200
    for (int y = 10; y <= 186; ++y) {
        EXPECT_EQ(PixlaneBuffer[y * 320 + 179], kLightColor);
        EXPECT_EQ(PixlaneBuffer[y * 320 + 199], kLightColor);
    }
    for (int x = 178; x <= 200; ++x) {
        EXPECT_EQ(PixlaneBuffer[10 * 320 + x], kLightColor);
        EXPECT_EQ(PixlaneBuffer[186 * 320 + x], kLightColor);
    }
    EXPECT_EQ(window(178, 10, 200, 186, platform::videoContents()), window(178, 10, 200, 186));
    // Off again: the file's squares bare with their pieces, and its marks gone with the frame.
    DelLightColonna(3);
    EXPECT_EQ(BrdCnf[18].mark, 255);
    EXPECT_EQ(BrdCnf[19].mark, 1);
    EXPECT_EQ(wholeBuffer(), withoutC3);
    EXPECT_EQ(window(178, 10, 200, 186, platform::videoContents()), window(178, 10, 200, 186));

    LightTraversa(3);  // rank 3: y 120..142
    for (int x = 134; x <= 310; ++x) {
        EXPECT_EQ(PixlaneBuffer[121 * 320 + x], kLightColor);
        EXPECT_EQ(PixlaneBuffer[141 * 320 + x], kLightColor);
    }
    for (int y = 120; y <= 142; ++y) {
        EXPECT_EQ(PixlaneBuffer[y * 320 + 134], kLightColor);
        EXPECT_EQ(PixlaneBuffer[y * 320 + 310], kLightColor);
    }
    EXPECT_EQ(window(134, 120, 310, 142, platform::videoContents()), window(134, 120, 310, 142));
    DelLightTraversa(3);
    EXPECT_EQ(BrdCnf[19].mark, 255);
    for (int16_t s = 16; s < 24; ++s) EXPECT_EQ(squareWindow(s), bareSquare(s));
    EXPECT_EQ(window(134, 120, 310, 142, platform::videoContents()), window(134, 120, 310, 142));
}

// A picture file whose white knight covers the whole window (the largest record a square
// holds) and whose black knight is one column wider than that.
TEST_F(BoardDraw, PictureTooLargeForASquareIsNotDrawn) {
    using testsupport::solid;
    std::vector<std::vector<uint8_t>> streams(13, testsupport::runStream(solid(2, 2, 9)));
    streams[kBlackKnight - 1] = testsupport::runStream(solid(24, 23, 77));
    streams[kWhiteKnight - 1] = testsupport::runStream(solid(23, 23, 78));
    std::array<uint8_t, 768> palette{};
    NUMyLoadGraph();
    ASSERT_EQ(
        NLoadGraph(
            testsupport::writeTemp("big.spr", testsupport::sprFile(palette, streams)).c_str()),
        0);
    std::vector<uint8_t> before = wholeBuffer();
    _PrintPiece(kWhiteKnight, 0);
    EXPECT_EQ(squareWindow(0), std::vector<uint8_t>(23 * 23, 78));
    _PrintPiece(kBlackKnight, 0);  // replaces the white knight, but is not drawn itself
    EXPECT_EQ(IsPiece(0), kBlackKnight);
    EXPECT_EQ(wholeBuffer(), before);
    _ClearPiece(0);
    EXPECT_EQ(wholeBuffer(), before);
}

TEST_F(BoardDraw, BoardCanBeSetUpAgainAfterRelease) {
    _DrawStartBoard();
    HotSq(9);
    NUMyLoadGraph();
    NoInitDrawBoard();
    InitDrawBoard();
    EXPECT_EQ(HotBuff[9], nullptr);  // cursor frames are forgotten
    for (int16_t s = 0; s < 64; ++s) EXPECT_EQ(IsPiece(s), -1);
    ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
    NPlotBlob(0, 0, 1);
    for (int16_t s = 0; s < 64; ++s) ASSERT_EQ(squareWindow(s), bareSquare(s));
}

}  // namespace
