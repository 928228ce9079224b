// Lessons 3a and 3b on the headless machine: marking the pieces a piece can take, with the
// score rules, help, answer and arrows; the en passant questions with their free answer and
// the closing praise; each lesson from its title to its end.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/panel.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/l3a.h"
#include "lessons/l3b.h"
#include "lessons/lutil.h"
#include "lessons/testi_l3.h"
#include "lessons/testi_shared.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/lesson_play.h"

namespace hl = platform::headless;
using namespace testsupport;

namespace {

bool marked(const char* square) {
    return BrdCnf[NameToSquare(square)].mark != kNoMark;
}

class Lesson3 : public lessonplay::Lesson {
  protected:
    // The 3a exercises from their instruction on, left through the menu at the end.
    Result exercises() { return Exer3_a(ExSer3b, ScoreTot3a, ScoreLost3a, ScorePerCent3a, 10); }
    // Exercise n (1..10) is the first still open.
    static void openFrom(int n) {
        for (int k = 0; k < n - 1; ++k) ExSer3b[k].points = 0;
    }
};

TEST_F(Lesson3, MarkingTheCapturesWithOkTooEarlyAndAWrongSquare) {
    const std::string instruction = firstLineOf(t3010[1]);
    lessonScreen();
    openFrom(2);  // the black knight: a1 and d2
    anyKey();     // the instruction
    square("a1");
    okKey();
    verdict();
    hl::checkpoint([] {  // drawn again with the square found
        EXPECT_TRUE(marked("a1"));
        EXPECT_FALSE(marked("d2"));
        EXPECT_EQ(ExSer3b[1].points, 1);
    });
    square("d2");
    square("b3");  // the capturing piece itself: wrong at once, with everything found
    verdict();
    hl::checkpoint([] { EXPECT_EQ(ExSer3b[1].points, 0); });
    square("d2");
    okKey();
    verdict();
    menuKey();
    EXPECT_EQ(exercises(), Result::Menu);
    EXPECT_EQ(ExSer3b[1].points, 0);
    EXPECT_EQ(ScoreTot3a, 0);  // solved with nothing left to win
    EXPECT_EQ(ScoreLost3a, 2);
    EXPECT_EQ(ScorePerCent3a, 0);  // nothing won: 0 %
    EXPECT_EQ(panelCount("WRONG !"), 3 * 2);
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_TRUE(wrote("Try again"));
    EXPECT_TRUE(wrote("Black Knight"));
    EXPECT_TRUE(wrote("Black Rook"));  // on to exercise 3
    EXPECT_TRUE(wrote("Tot.0 Perc.0"));
    EXPECT_TRUE(wrote(instruction));
}

TEST_F(Lesson3, ThreeWrongAnswersCostTwoPointsAndAFourthNothing) {
    lessonScreen();
    anyKey();
    for (const char* s : {"e4", "g5", "e3"}) {  // empty, own piece, the bishop itself
        square(s);
        verdict();
    }
    helpKey();  // help at 0 points takes nothing either
    anyKey();
    square("c1");
    okKey();
    verdict();
    menuKey();
    EXPECT_EQ(exercises(), Result::Menu);
    EXPECT_EQ(ScoreLost3a, 2);
    EXPECT_EQ(ScoreTot3a, 0);
    EXPECT_EQ(panelCount("WRONG !"), 3 * 3);
}

TEST_F(Lesson3, HelpShowsHowThePieceMovesForAPoint) {
    lessonScreen();
    openFrom(7);  // the white pawn: the help is the pawn's d4-d5
    anyKey();
    helpKey();
    hl::wait(500);
    hl::checkpoint([] {
        for (int16_t s = 0; s < 64; ++s) {
            ASSERT_EQ(IsPiece(s),
                      s == NameToSquare("d4") ? int16_t{kWhitePawn} : int16_t{kNoPiece});
            ASSERT_EQ(BrdCnf[s].mark != kNoMark, s == NameToSquare("d5"));
        }
    });
    anyKey();
    settle();
    hl::checkpoint([] {  // the exercise back, unmarked
        EXPECT_EQ(IsPiece(NameToSquare("d2")), kWhitePawn);
        EXPECT_EQ(IsPiece(NameToSquare("e3")), kBlackPawn);
        EXPECT_FALSE(marked("d5"));
        EXPECT_EQ(ExSer3b[6].points, 1);
    });
    square("e3");
    okKey();
    verdict();
    menuKey();
    EXPECT_EQ(exercises(), Result::Menu);
    EXPECT_EQ(ScoreTot3a, 1);
    EXPECT_EQ(ScoreLost3a, 1);
    EXPECT_EQ(ScorePerCent3a, 50);
    EXPECT_TRUE(wrote("White Pawn"));
}

TEST_F(Lesson3, TheAnswerGivesUpThePointsAndTheExerciseCanStillBeDone) {
    lessonScreen();
    openFrom(4);  // the white queen: h3, h7, c2
    anyKey();
    square("h3");
    answerKey();
    settle();
    hl::checkpoint([] {
        EXPECT_TRUE(marked("h3"));
        EXPECT_TRUE(marked("h7"));
        EXPECT_TRUE(marked("c2"));
    });
    anyKey();
    settle();
    hl::checkpoint([] {  // the answer's marks gone, the found square kept
        EXPECT_TRUE(marked("h3"));
        EXPECT_FALSE(marked("h7"));
        EXPECT_FALSE(marked("c2"));
    });
    for (const char* s : {"h7", "c2"}) square(s);
    okKey();
    verdict();
    menuKey();
    EXPECT_EQ(exercises(), Result::Menu);
    EXPECT_EQ(ExSer3b[3].points, 0);
    EXPECT_EQ(ScoreTot3a, 0);
    EXPECT_EQ(ScoreLost3a, 2);
    EXPECT_TRUE(wrote("right"));
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_TRUE(wrote("Black King"));  // exercise 5 next
}

TEST_F(Lesson3, ArrowsSearchFromTheLastAndFromTheFirst) {
    struct Case {
        int16_t lastPoints;
        void (*arrow)(unsigned);
        const char* next;  // the piece of the exercise the arrow leads to
    } cases[] = {
        {2, leftArrow, "Black Pawn"},    // back from the first: the last, open
        {0, leftArrow, "White Bishop"},  // the last done: from the first again
        {2, rightArrow, "Black Knight"},
    };
    for (const Case& c : cases) {
        ResetAllLessons();
        ExSer3b[9].points = c.lastPoints;
        lessonScreen();
        anyKey();
        c.arrow(300);
        settle();
        menuKey();
        EXPECT_EQ(exercises(), Result::Menu);
        auto names = panelTexts(1, 1);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0].text, "White Bishop");
        EXPECT_EQ(names[1].text, c.next);
    }
    // Forward from the last goes round to the first.
    ResetAllLessons();
    lessonScreen();
    anyKey();
    leftArrow();  // to the last
    rightArrow();
    settle();
    menuKey();
    EXPECT_EQ(exercises(), Result::Menu);
    auto names = panelTexts(1, 1);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[2].text, "White Bishop");
}

TEST_F(Lesson3, TheLessonKeepsItsProgressAndEndsWithTheScoreAndAReset) {
    const std::string instruction = firstLineOf(t3010[1]);
    openFrom(10);
    ScoreTot3a = 10;
    ScoreLost3a = 6;
    ExSer3b[0].points = 1;  // one still half done: the first to come
    ES3_1B.found[NameToSquare("c1")] = 1;
    anyKey();  // the title
    anyKey();             // the instruction
    okKey();              // c1 was already found
    verdict();
    square("e3");
    square("g3");
    okKey();
    verdict();
    anyKey();  // the closing score
    visit(L3a);
    EXPECT_TRUE(wrote("LESSON 3.a"));
    EXPECT_TRUE(wrote("CAPTURING"));
    EXPECT_TRUE(wrote("Tot.13 Perc.68"));  // 13 * 100 / 19
    for (const ExSerItem& e : ExSer3b) EXPECT_EQ(e.points, 2);
    EXPECT_EQ(ES3_1B.found[NameToSquare("c1")], 0);
    EXPECT_EQ(ES3_10B.found[NameToSquare("g3")], 0);
    EXPECT_EQ(ScoreTot3a + ScoreLost3a + ScorePerCent3a, 0);

    // Nothing open at entry: the closing score at once, then the reset.
    for (ExSerItem& e : ExSer3b) e.points = 0;
    ScoreTot3a = 20;
    ScorePerCent3a = 100;
    anyKey();
    anyKey();
    visit(L3a);
    EXPECT_TRUE(wrote("Tot.20 Perc.100"));
    EXPECT_FALSE(wrote(instruction));
    EXPECT_EQ(ExSer3b[0].points, 2);

    // The menu at the title and in an exercise keeps everything.
    ExSer3b[0].points = 1;
    menuKey();
    visit(L3a);
    anyKey();
    anyKey();
    square("c1");
    menuKey();
    visit(L3a);
    EXPECT_EQ(ExSer3b[0].points, 1);
    EXPECT_EQ(ES3_1B.found[NameToSquare("c1")], 1);
}

// ---- 3b ----------------------------------------------------------------------------------

// A double step or a capture: the glide and the verdict before it are over.
void played() {
    hl::wait(3000);
}

// The 3b title with the presentation skipped, the exercises' heading, the first position.
void toExercises3b() {
    rightArrow();
    settle();
    anyKey();  // "EXERCISES"
    played();  // the double step
}

TEST_F(Lesson3, EnPassantWithTheFreeAnswerEndsWithGood) {
    const std::string rule = firstLineOf(t3041b[1]), black = firstLineOf(t3031n[1]);
    toExercises3b();
    shot("l3b-exercise1");
    answerKey();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(marked("g6")); });
    shot("l3b-answer");
    anyKey();
    okKey();  // OK and help do nothing
    helpKey();
    square("a3");  // the one wrong click allowed
    verdict();
    square("g6");
    played();
    hl::checkpoint([] {  // the capture played
        EXPECT_FALSE(marked("g6"));
        EXPECT_EQ(IsPiece(NameToSquare("g6")), kWhitePawn);
        EXPECT_EQ(IsPiece(NameToSquare("g5")), kNoPiece);
        EXPECT_EQ(IsPiece(NameToSquare("h5")), kNoPiece);
    });
    shot("l3b-captured");
    anyKey();
    played();
    shot("l3b-exercise2");
    square("b3");
    played();
    hl::checkpoint([] {
        EXPECT_EQ(IsPiece(NameToSquare("b3")), kBlackPawn);
        EXPECT_EQ(IsPiece(NameToSquare("b4")), kNoPiece);
    });
    anyKey();
    settle();
    shot("l3b-end");
    anyKey();  // the closing words
    visit(L3b);
    EXPECT_EQ(NCorr, 1);
    EXPECT_TRUE(wrote("GOOD !"));
    EXPECT_TRUE(wrote(rule));
    EXPECT_TRUE(wrote("Exer. 1 of 2"));
    EXPECT_TRUE(wrote("Exer. 2 of 2"));
    EXPECT_TRUE(wrote(black));
    EXPECT_EQ(panelCount("WRONG !"), 3);
}

TEST_F(Lesson3, TheMenuAtTheEnPassantAnswerGivesThePanelBack) {
    toExercises3b();
    answerKey();
    settle();
    menuKey();
    visit(L3b);
    EXPECT_EQ(BuffTable, nullptr);
    EXPECT_TRUE(wrote("right"));
    EXPECT_FALSE(wrote("Exer. 2 of 2"));
}

TEST_F(Lesson3, EnPassantArrowsAlternateAndTwoWrongClicksLoseThePraise) {
    const std::string rule = firstLineOf(t3041b[1]);
    toExercises3b();
    square("g5");
    verdict();
    rightArrow();  // to exercise 2
    played();
    square("c3");
    verdict();
    leftArrow();  // back to exercise 1
    played();
    square("g6");
    played();
    anyKey();
    played();  // exercise 2 again
    square("b3");
    played();
    anyKey();
    settle();
    anyKey();
    visit(L3b);
    EXPECT_EQ(NCorr, 2);
    EXPECT_FALSE(wrote("GOOD !"));
    EXPECT_TRUE(wrote(rule));
    EXPECT_EQ(panelCount("Exer. 1 of 2"), 2);
    EXPECT_EQ(panelCount("Exer. 2 of 2"), 2);
}

TEST_F(Lesson3, TheEnPassantPresentationStopsRepeatsAndGoesOn) {
    const std::string first = firstLineOf(t3010b[1]), example = firstLineOf(t3026b[1]);
    anyKey();  // the title: the presentation
    settle();
    hl::checkpoint([] {
        EXPECT_EQ(IsPiece(NameToSquare("f2")), kWhitePawn);
        EXPECT_EQ(IsPiece(NameToSquare("e4")), kBlackPawn);
    });
    shot("l3b-present1");
    anyKey();
    played();
    shot("l3b-present2");
    anyKey();  // the capture three times
    hl::wait(9000);
    hl::checkpoint([] {  // both pawns back
        EXPECT_EQ(IsPiece(NameToSquare("f4")), kWhitePawn);
        EXPECT_EQ(IsPiece(NameToSquare("e4")), kBlackPawn);
        EXPECT_EQ(IsPiece(NameToSquare("f3")), kNoPiece);
    });
    anyKey();  // the example from a game
    settle();
    shot("l3b-present3");
    anyKey();
    hl::wait(14000);
    hl::checkpoint([] {
        EXPECT_EQ(IsPiece(NameToSquare("c5")), kWhitePawn);
        EXPECT_EQ(IsPiece(NameToSquare("b5")), kBlackPawn);
        EXPECT_EQ(IsPiece(NameToSquare("f6")), kBlackKnight);
    });
    shot("l3b-present4");
    anyKey();
    hl::wait(9000);
    anyKey();  // the end of the presentation
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Left Arrow")); });
    leftArrow();  // again, stopped at its first page by the right arrow
    rightArrow();
    settle();
    rightArrow();  // go on
    settle();
    menuKey();
    visit(L3b);
    EXPECT_TRUE(wrote("LESSON 3.b"));
    EXPECT_TRUE(wrote("'EN PASSANT'"));
    EXPECT_EQ(panelCount(first), 2);
    EXPECT_TRUE(wrote(example));
    EXPECT_TRUE(wrote("EXERCISES"));
}

}  // namespace
