// Lesson 2a on the headless machine: judging placements, the exercise loop with its help, the
// presentation, and the lesson's way through its two series across visits.
#include "lessons/l2a.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/lutil.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/looks.h"
#include "support/shell.h"
#include "textvga/textvga.h"

namespace hl = platform::headless;
namespace key = platform::key;

namespace {

// What was written on the panel's lines first..last (not the measuring, not the clearing).
std::vector<hl::DrawnText> panel(int first = 1, int last = 13) {
    std::vector<hl::DrawnText> out;
    for (const auto& t : hl::drawnTexts())
        if (t.x == 9 && t.y >= 74 + 8 * first && t.y <= 74 + 8 * last &&
            t.text.find_first_not_of(' ') != std::string::npos)
            out.push_back(t);
    return out;
}
bool wrote(const std::string& s) {
    for (const auto& t : panel())
        if (t.text == s) return true;
    return false;
}
// The first line a wrapped text leaves on the panel.
std::string firstLineOf(const char* text) {
    hl::clearDrawnTexts();
    _MyTxt(1, text);
    std::string line = panel().at(0).text;
    hl::clearDrawnTexts();
    return line;
}

using testsupport::answerKey;
using testsupport::anyKey;
using testsupport::extendedAfter;
using testsupport::helpKey;
using testsupport::keyAfter;
using testsupport::kSettleMs;
using testsupport::leftArrow;
using testsupport::menuKey;
using testsupport::okKey;
using testsupport::rightArrow;
using testsupport::settle;
using testsupport::square;
using testsupport::squares;
using testsupport::verdict;

// The lesson's title screen after its fade-in, ended with the right arrow: no presentation.
void skipPresentation() {
    rightArrow();
}

// The squares of "All the pieces", in the order the pieces are asked for.
const std::vector<const char*> kAllSquares = {
    "A1", "H1", "B1", "G1", "C1", "F1", "E1", "D1", "A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2",
    "A8", "H8", "B8", "G8", "C8", "F8", "E8", "D8", "A7", "B7", "C7", "D7", "E7", "F7", "G7", "H7"};

class Lesson2a : public testsupport::Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        InitDrawBoard();
        ResetAllLessons();
        MenuReq = 0;
    }
    void TearDown() override {
        ResetAllLessons();
        for (int16_t s = 0; s < 64; ++s) DHotSq(s);
        NoInitDrawBoard();
        Shell::TearDown();
    }
    // The lesson screen, for the parts run without the lesson's own start.
    void lessonScreen() {
        MSi = 20;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        NPlotBlob(0, 0, 1);
        NRefreshScreen();
        hl::clearDrawnTexts();
    }
    // One visit from the menu: the lesson, then the way out of it.
    Result visit() {
        MenuReq = 0;
        hl::clearDrawnTexts();
        Result r = Less2_a();
        ExitLess();
        return r;
    }
    // All but the last piece of an exercise already placed, on the squares given.
    static void placeAllButLast(PosExItem& ex, const std::vector<const char*>& where) {
        for (int16_t k = 0; k + 1 < ex.count; ++k)
            ex.table[k] = {ex.table[k].piece, 1, NameToSquare(where[k])};
    }
};

TEST_F(Lesson2a, JudgingAPlacement) {
    PosItem rooks[2] = {{kWhiteRook, 1, 7}, {kWhiteRook, -1, 0}};
    PosExItem ex{rooks, 2, &ta2010, 2};
    struct Case {
        const char* square;
        int16_t piece, expected;
    } cases[] = {
        {"A1", kWhiteRook, 1},  {"H1", kWhiteRook, 0},  // taken by the first rook
        {"H8", kWhiteRook, 0},  {"A8", kBlackRook, 1},   {"D1", kWhiteKing, 0},
        {"D1", kWhiteQueen, 1}, {"E8", kBlackKing, 1},   {"A2", kWhitePawn, 1},
        {"H2", kWhitePawn, 1},  {"A7", kWhitePawn, 0},   {"A7", kBlackPawn, 1},
        {"E4", kWhitePawn, 0},  {"G1", kWhiteKnight, 1}, {"F1", kWhiteKnight, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestPos(NameToSquare(c.square), c.piece, ex), c.expected)
            << c.square << " " << c.piece;
}

// The piece to place stands out on the black panel, a black one by a light outline; once it is
// placed the panel under it is as it was.
TEST_F(Lesson2a, ThePieceToPlaceShowsOnThePanel) {
    lessonScreen();
    NSetPalette();
    auto shown = [](const uint8_t* from) {
        std::vector<uint8_t> v;
        for (int y = 112; y <= 138; ++y) v.insert(v.end(), from + y * 320 + 17, from + y * 320 + 44);
        return v;
    };
    const uint8_t panel = PixlaneBuffer[114 * 320 + 19];
    for (int16_t piece : {kBlackKnight, kWhiteKnight}) {
        PosItem item[1] = {{piece, -1, 0}};
        PosExItem ex{item, 2, &ta2011, 1};
        const std::vector<uint8_t> before = shown(PixlaneBuffer);
        bool looked = false;
        hl::wait(300);
        hl::checkpoint([&] {
            looked = true;
            testsupport::expectPanelPiece(19, 114, piece, panel, piece < kWhiteKing);
            EXPECT_EQ(shown(platform::videoContents()), shown(PixlaneBuffer));
        });
        square(piece == kBlackKnight ? "B8" : "G1");
        EXPECT_EQ(Pos(ex), Result::Ok);
        EXPECT_TRUE(looked);
        EXPECT_EQ(shown(PixlaneBuffer), before);
        EXPECT_EQ(shown(platform::videoContents()), before);
    }
}

TEST_F(Lesson2a, RooksOnH1ThenA1AreRightAndH1TwiceIsWrong) {
    lessonScreen();
    anyKey();  // the series' heading
    squares({"H1", "H1"});
    verdict();
    hl::checkpoint([] {
        EXPECT_EQ(IsPiece(NameToSquare("H1")), kWhiteRook);  // the first rook stays
        EXPECT_EQ(IsPiece(NameToSquare("A1")), kNoPiece);
    });
    squares({"A1", "A8", "H8"});
    verdict();
    menuKey();
    EXPECT_EQ(ExerLess2_a(Ess1, ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a), Result::Menu);
    EXPECT_EQ(T1[0].square, NameToSquare("H1"));
    EXPECT_EQ(T1[1].square, NameToSquare("A1"));
    EXPECT_EQ(Ess1[0].points, 0);
    EXPECT_EQ(ScoreTot2_a, 1);
    EXPECT_EQ(ScoreLost2_a, 1);
    EXPECT_EQ(ScorePerCent2_a, 50);
    EXPECT_TRUE(wrote("WRONG !"));
    EXPECT_TRUE(wrote("Try again"));
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_TRUE(wrote("EXERCISES"));
    EXPECT_TRUE(wrote("LESSON 2.a"));
    EXPECT_TRUE(wrote("Exer. 2 of 5"));  // on to the knights
    EXPECT_TRUE(wrote("Knights"));
}

TEST_F(Lesson2a, APawnOnA7IsWrongAndOkAndAnswerDoNothing) {
    lessonScreen();
    PosExItem& pawns = Ess2[4];
    okKey();
    answerKey();
    square("A7");
    EXPECT_EQ(Pos(pawns), Result::Wrong);
    EXPECT_EQ(P[0].placed, -1);
    squares({"A2", "B2"});
    rightArrow();
    EXPECT_EQ(Pos(pawns), Result::Forward);
    EXPECT_EQ(P[1].square, NameToSquare("B2"));
    EXPECT_EQ(P[2].placed, -1);
}

TEST_F(Lesson2a, AllThePiecesAreAskedInTableOrder) {
    lessonScreen();
    squares(kAllSquares);
    EXPECT_EQ(Pos(Ess1[4]), Result::Ok);
    for (int16_t k = 0; k < 32; ++k) {
        EXPECT_EQ(ALL[k].placed, 1) << k;
        EXPECT_EQ(ALL[k].square, NameToSquare(kAllSquares[k])) << k;
        EXPECT_EQ(IsPiece(ALL[k].square), ALL[k].piece) << k;
    }
    // The picture of the piece to place is gone from beside the board.
    std::vector<uint8_t> bare(PixlaneBuffer, PixlaneBuffer + 64000);
    MSi = 20;
    NPlotBlob(0, 0, 1);
    for (int y = 114; y <= 136; ++y)
        for (int x = 19; x <= 41; ++x) ASSERT_EQ(bare[y * 320 + x], PixlaneBuffer[y * 320 + x]);
}

TEST_F(Lesson2a, PlacingWithTheKeyboardAlone) {
    restart(false);  // no mouse: the cursor starts on A1
    InitDrawBoard();
    lessonScreen();
    std::vector<int> keys = {-key::Insert};
    for (int n = 0; n < 7; ++n) keys.push_back(-key::Right);
    keys.push_back(-key::Insert);  // H1
    for (int n = 0; n < 7; ++n) keys.push_back(-key::Up);
    keys.push_back(-key::Insert);  // H8
    for (int n = 0; n < 7; ++n) keys.push_back(-key::Left);
    keys.push_back(-key::Insert);  // A8
    for (int k : keys) extendedAfter(kSettleMs, -k);
    EXPECT_EQ(Pos(Ess1[0]), Result::Ok);
    EXPECT_EQ(T1[3].square, NameToSquare("A8"));
    // The icons from their keys.
    helpKey();
    EXPECT_EQ(Pos(Ess2[0]), Result::Help);
    leftArrow();
    EXPECT_EQ(Pos(Ess2[0]), Result::Back);
}

TEST_F(Lesson2a, HelpShowsTheStartingPositionAndCostsAPoint) {
    lessonScreen();
    anyKey();
    square("H1");
    for (int n = 0; n < 3; ++n) {  // three helps: never below 0
        helpKey();
        settle();
        hl::checkpoint([] {
            for (int16_t s = 0; s < 64; ++s) ASSERT_EQ(IsPiece(s), InitPos[s]) << s;
        });
        anyKey();
        settle();
        hl::checkpoint([] {  // the exercise again, with its rook
            EXPECT_EQ(IsPiece(NameToSquare("H1")), kWhiteRook);
            EXPECT_EQ(IsPiece(NameToSquare("A1")), kNoPiece);
            EXPECT_EQ(IsPiece(NameToSquare("E1")), kNoPiece);
        });
    }
    squares({"A1", "A8", "H8"});
    verdict();
    menuKey();
    EXPECT_EQ(ExerLess2_a(Ess1, ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a), Result::Menu);
    EXPECT_TRUE(wrote("Correct placement"));
    EXPECT_EQ(ScoreLost2_a, 2);
    EXPECT_EQ(ScoreTot2_a, 0);
    EXPECT_EQ(Ess1[0].points, 0);
    EXPECT_EQ(T1[3].square, NameToSquare("H8"));

    // The menu asked for at the help's pause: back at once, the saved panel given back.
    MenuReq = 0;
    anyKey();
    helpKey();
    menuKey();
    EXPECT_EQ(ExerLess2_a(Ess1, ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a), Result::Menu);
    EXPECT_EQ(BuffTable, nullptr);
    EXPECT_EQ(Ess1[1].points, 2);
}

TEST_F(Lesson2a, PresentationPutsThePiecesOnGroupByGroup) {
    const std::string heading = firstLineOf(ta2002[1]);
    anyKey();  // the title screen
    anyKey();             // "PLACEMENT OF THE PIECES"
    for (int group = 0; group < 5; ++group) keyAfter(3000, 'a');
    settle();
    hl::checkpoint([] {  // asking whether to see it again: the board is empty again
        for (int16_t s = 0; s < 64; ++s) ASSERT_EQ(IsPiece(s), kNoPiece);
    });
    extendedAfter(0, key::CtrlLeft);  // again, this time ended at the rooks
    anyKey();
    extendedAfter(3000, key::CtrlRight);
    rightArrow();  // go on
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("EXERCISES")); });
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);

    struct Group {
        const char* name;
        int line;
    } groups[] = {
        {"Rooks", 4}, {"Knights", 5}, {"Bishops", 6}, {"King and Queen", 7}, {"Pawns", 8}};
    for (const Group& g : groups) {
        int n = 0;
        for (const auto& t : panel())
            if (t.text == g.name) {
                ++n;
                EXPECT_EQ(t.y, 74 + 8 * g.line) << g.name;
                EXPECT_EQ(t.color, colarr[1]) << g.name;
            }
        EXPECT_EQ(n, g.line == 4 ? 6 : 3) << g.name;  // the rooks blinked in both showings
    }
    EXPECT_TRUE(wrote(heading));
    EXPECT_TRUE(wrote("Left Arrow"));
}

TEST_F(Lesson2a, TheLastPieceOfAGroupStaysWhileTheNextWaits) {
    anyKey();
    anyKey();
    keyAfter(3000, 'a');
    hl::wait(3000);
    hl::checkpoint([] {  // rooks and knights on their squares, nothing else
        for (int16_t s = 0; s < 64; ++s) {
            int16_t p = InitPos[s];
            bool shown =
                p == kWhiteRook || p == kBlackRook || p == kWhiteKnight || p == kBlackKnight;
            ASSERT_EQ(IsPiece(s), shown ? p : int16_t{kNoPiece}) << s;
        }
    });
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_EQ(Ess1[0].points, 2);
}

TEST_F(Lesson2a, AFirstSeriesAtSixtyPercentEndsTheVisitAndTheNextGoesOn) {
    const std::string advice = firstLineOf(t0161[1]);
    for (int n = 0; n < 4; ++n) Ess1[n].points = 0;
    ScoreTot2_a = 4;  // with the last 2 points: 60 %
    ScoreLost2_a = 4;
    placeAllButLast(Ess1[4], kAllSquares);
    skipPresentation();
    anyKey();
    square("H7");
    verdict();
    anyKey();  // the final score
    EXPECT_EQ(visit(), Result::Nothing);
    EXPECT_TRUE(wrote("Tot.6 Perc.60"));
    EXPECT_FALSE(wrote(advice));
    EXPECT_EQ(ScoreTot2_a, 6);
    EXPECT_EQ(ALL[31].square, NameToSquare("H7"));  // no reset

    skipPresentation();
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Bishops")); });  // the second series' first
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_EQ(ScoreTot2_a, 6);
    EXPECT_EQ(Ess2[0].points, 2);
}

TEST_F(Lesson2a, BelowSixtyPercentTheSecondSeriesIsOffered) {
    const std::string advice = firstLineOf(t0161[1]), offer = firstLineOf(t0190[1]);
    struct Case {
        std::function<void()> answer;  // to the offer
        Result result;
        bool second;
    } cases[] = {
        {[] { okKey(), anyKey(), menuKey(); }, Result::Menu, true},
        {[] { anyKey(); }, Result::Forward, false},
    };
    for (const Case& c : cases) {
        ResetAllLessons();
        for (int n = 0; n < 4; ++n) Ess1[n].points = 0;
        ScoreLost2_a = 8;
        placeAllButLast(Ess1[4], kAllSquares);
        skipPresentation();
        anyKey();
        square("A3");
        verdict();
        square("H7");
        verdict();
        anyKey();  // the advice and the score
        c.answer();
        EXPECT_EQ(visit(), c.result);
        EXPECT_TRUE(wrote(advice));
        EXPECT_TRUE(wrote("Tot.1 Perc.10"));
        EXPECT_TRUE(wrote(offer));
        EXPECT_EQ(wrote("Exer. 1 of 5"), c.second);
    }
    // Declined: the next visit goes to the second series.
    skipPresentation();
    anyKey();
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_TRUE(wrote("Exer. 1 of 5"));
    EXPECT_TRUE(wrote("Bishops"));
}

TEST_F(Lesson2a, TheSecondSeriesEndsWithTheScoreAndStartsTheLessonAfresh) {
    const std::string advice = firstLineOf(t0170[1]);
    const std::vector<const char*> pawns = {"A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2",
                                            "A7", "B7", "C7", "D7", "E7", "F7", "G7", "H7"};
    for (int16_t lost : {0, 20}) {
        ResetAllLessons();
        for (int n = 0; n < 5; ++n) Ess1[n].points = 0;
        for (int n = 0; n < 4; ++n) Ess2[n].points = 0;
        ScoreTot2_a = 7;
        ScoreTot2_aa = 8;
        ScoreLost2_aa = lost;
        placeAllButLast(Ess2[4], pawns);
        T1[0] = {kWhiteRook, 1, 7};
        skipPresentation();
        anyKey();
        square("H7");
        verdict();
        anyKey();  // the final score
        EXPECT_EQ(visit(), Result::Nothing) << lost;
        EXPECT_TRUE(wrote(lost ? "Tot.10 Perc.33" : "Tot.10 Perc.100")) << lost;
        EXPECT_EQ(wrote(advice), lost != 0) << lost;
        for (const PosExItem* series : {Ess1.begin(), Ess2.begin()})
            for (int n = 0; n < 5; ++n) {
                EXPECT_EQ(series[n].points, 2);
                for (int16_t k = 0; k < series[n].count; ++k) {
                    EXPECT_EQ(series[n].table[k].placed, -1);
                    EXPECT_EQ(series[n].table[k].square, 0);
                }
            }
        for (int16_t v : {ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a, ScoreTot2_aa, ScoreLost2_aa,
                          ScorePerCent2_aa})
            EXPECT_EQ(v, 0);
    }
}

// Alt+M during the last "RIGHT !" of the second series leaves before the closing score and its
// reset; the next visit finds nothing open and starts the lesson afresh instead of ending.
TEST_F(Lesson2a, AMenuRequestAtTheLastRightStartsTheNextVisitAfresh) {
    const std::vector<const char*> pawns = {"A2", "B2", "C2", "D2", "E2", "F2", "G2", "H2",
                                            "A7", "B7", "C7", "D7", "E7", "F7", "G7", "H7"};
    for (int n = 0; n < 5; ++n) Ess1[n].points = 0;
    for (int n = 0; n < 4; ++n) Ess2[n].points = 0;
    ScoreTot2_aa = 8;
    placeAllButLast(Ess2[4], pawns);
    skipPresentation();
    anyKey();
    square("H7");
    menuKey(300);  // while "RIGHT !" blinks
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_EQ(Ess2[4].points, 0);
    EXPECT_EQ(ScoreTot2_aa, 10);  // no closing score, no reset

    skipPresentation();
    anyKey();
    settle();
    hl::checkpoint([] {
        EXPECT_TRUE(wrote("Exer. 1 of 5"));
        EXPECT_TRUE(wrote("Rooks"));
    });
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_EQ(Ess1[0].points, 2);
    EXPECT_EQ(Ess2[4].points, 2);
    EXPECT_EQ(ScoreTot2_aa, 0);
}

TEST_F(Lesson2a, LeavingForTheMenuKeepsTheProgress) {
    skipPresentation();
    anyKey();
    square("H1");
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_EQ(T1[0].square, NameToSquare("H1"));
    EXPECT_EQ(Ess1[0].points, 2);

    skipPresentation();
    anyKey();
    settle();
    hl::checkpoint([] {
        EXPECT_EQ(IsPiece(NameToSquare("H1")), kWhiteRook);
        EXPECT_EQ(IsPiece(NameToSquare("A1")), kNoPiece);
    });
    squares({"A1", "A8", "H8"});
    verdict();
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_EQ(ScoreTot2_a, 2);
    EXPECT_EQ(Ess1[0].points, 0);
    EXPECT_TRUE(wrote("Knights"));

    // Alt+M on the title screen, and in the series' heading.
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    skipPresentation();
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_EQ(ScoreTot2_a, 2);
}

TEST_F(Lesson2a, TheTextsFitTheirLines) {
    lessonScreen();
    struct Case {
        const LangText* text;
        int16_t first, last;  // the lines it may use
    } cases[] = {
        {&ta2000, 1, 1}, {&ta2001, 5, 6}, {&ta2002, 1, 3}, {&ta2003, 2, 4},
        {&ta2004, 4, 4}, {&ta2010, 1, 1}, {&ta2011, 1, 1}, {&ta2012, 1, 1},
        {&ta2013, 1, 1}, {&ta2014, 1, 1}, {&ta2015, 1, 1},
    };
    for (const Case& c : cases)
        for (int16_t lang = 0; lang < 5; ++lang) {
            hl::clearDrawnTexts();
            _MyTxt(c.first, (*c.text)[lang]);
            std::string all;
            for (const auto& t : panel()) {
                EXPECT_LE(t.y, 74 + 8 * c.last) << (*c.text)[lang];
                all += (all.empty() ? "" : " ") + t.text;
            }
            EXPECT_EQ(all, (*c.text)[lang]);  // nothing cut off
        }
}

}  // namespace
