// Lesson 11 on the headless machine: the start of all ten exercises on entry when none is
// open, the en passant question, the two castling questions, help and the answer icon as each
// exercise takes them, and the closing score that leaves the totals for the next entry to clear.
#include "lessons/l11.h"

#include <gtest/gtest.h>

#include "app/lessons.h"
#include "app/panel.h"
#include "lessons/testi_l11.h"
#include "lessons/testi_l3.h"
#include "lessons/testi_l4.h"
#include "support/lesson_play.h"

using namespace lessonplay;

namespace {

int16_t at(const char* name) {
    return IsPiece(NameToSquare(name));
}

void yes() {
    keyAfter(300, 'y');
}
void no() {
    keyAfter(300, 'n');
}

class Lesson11 : public Lesson {
  protected:
    // Only exercise n (from 1) left open.
    static void onlyExercise(int n) {
        for (ExSerItem& e : ExSer11) e.points = 0;
        ExSer11[n - 1].points = 2;
    }
    // The title passed, the exercise drawn (exercise 1 after its pawn's double step).
    static void toExercise() {
        anyKey();
        glide();
    }
};

TEST(Lesson11Data, TheMenuRunsTheLesson) {
    EXPECT_EQ(LessonAt(20)->run, &L11);
}

TEST(Lesson11Data, ExerciseNumbersOutsideTheTenGoOn) {
    EXPECT_EQ(ExL11(-1), Result::Forward);
    EXPECT_EQ(ExL11(10), Result::Forward);
}

// The program starts with every exercise at 0 points: the first entry starts all ten.
TEST_F(Lesson11, EnteredWithNoneOpenAllTenStartAfresh) {
    for (ExSerItem& e : ExSer11) e.points = 0;
    ScoreTot11 = 7;
    ScoreLost11 = 3;
    toExercise();
    menuKey();
    visit(L11);
    for (const ExSerItem& e : ExSer11) EXPECT_EQ(e.points, 2);
    EXPECT_EQ(ScoreTot11, 0);
    EXPECT_EQ(ScoreLost11, 0);
    EXPECT_TRUE(wrote("Exer. 1 of 10"));
}

TEST_F(Lesson11, TheLastExerciseShowsTheScoreAndLeavesTheTotalsToTheNextEntry) {
    onlyExercise(10);
    ScoreTot11 = 18;
    ScoreLost11 = 2;
    toExercise();
    move("f2", "f3");
    verdict();
    anyKey();  // after "RIGHT !"
    hl::wait(300);
    shot("l11-score");
    anyKey();
    visit(L11);
    EXPECT_TRUE(wrote("Tot.20 Perc.90"));
    for (const ExSerItem& e : ExSer11) EXPECT_EQ(e.points, 0);
    EXPECT_EQ(ScoreTot11, 20);

    toExercise();
    menuKey();
    visit(L11);
    EXPECT_EQ(ExSer11[9].points, 2);
    EXPECT_EQ(ScoreTot11, 0);
    EXPECT_EQ(ScoreLost11, 0);
}

// The answer icon does nothing here; a wrong square costs a point and the exercise is drawn
// again, the black pawn's double step played once more.
TEST_F(Lesson11, EnPassantHasNoAnswerAndAWrongSquareReplaysTheDoubleStep) {
    const std::string question = firstLineOf(t3031b[1]);
    onlyExercise(1);
    toExercise();
    shot("l11-ex1");
    answerKey();
    hl::wait(500);
    hl::checkpoint([] {
        EXPECT_FALSE(wrote("right"));
        EXPECT_EQ(ExSer11[0].points, 2);
    });
    square("c6");
    verdict();
    glide();
    hl::checkpoint([question] {
        EXPECT_EQ(ExSer11[0].points, 1);
        EXPECT_EQ(panelCount(question), 2);  // asked again, after the double step again
        EXPECT_EQ(at("d5"), kBlackPawn);
        EXPECT_EQ(at("d7"), kNoPiece);
    });
    square("d6");
    hl::wait(2500);
    hl::checkpoint([] {
        EXPECT_EQ(at("d6"), kWhitePawn);
        EXPECT_EQ(at("d5"), kNoPiece);  // the pawn taken en passant
        EXPECT_EQ(at("e5"), kNoPiece);
    });
    shot("l11-ex1-right");
    verdict();
    menuKey();
    visit(L11);
    EXPECT_TRUE(wrote("WRONG !"));
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_EQ(ScoreTot11, 1);
    EXPECT_EQ(ScoreLost11, 1);
}

// Yes costs a point at once and shows why not; the question comes again, and No is right.
TEST_F(Lesson11, ShortCastlingIntoTheKnightsSquareIsShownAndAskedAgain) {
    const std::string why = firstLineOf(t4b26[1]);
    onlyExercise(3);
    toExercise();
    shot("l11-ex3");
    yes();
    hl::wait(8000);
    hl::checkpoint([] {
        EXPECT_EQ(ExSer11[2].points, 1);
        EXPECT_EQ(ScoreLost11, 1);
        EXPECT_EQ(at("g8"), kBlackKing);
        EXPECT_EQ(at("f8"), kBlackRook);
    });
    shot("l11-ex3-why");
    anyKey();
    hl::wait(300);
    hl::checkpoint([] {
        EXPECT_EQ(at("e8"), kBlackKing);
        EXPECT_EQ(at("h8"), kBlackRook);
        EXPECT_EQ(at("g8"), kNoPiece);
    });
    no();
    verdict();
    menuKey();
    visit(L11);
    EXPECT_TRUE(wrote(why));
    EXPECT_TRUE(wrote("WRONG !"));
    EXPECT_FALSE(wrote("Try again"));
    EXPECT_EQ(ScoreTot11, 1);
    EXPECT_EQ(ScoreLost11, 1);
}

TEST_F(Lesson11, TheMenuAtTheCastlingExplanationGivesThePanelBack) {
    onlyExercise(3);
    toExercise();
    yes();
    hl::wait(8000);
    menuKey();
    visit(L11);
    EXPECT_EQ(BuffTable, nullptr);
    EXPECT_EQ(ExSer11[2].points, 1);
}

// No is a wrong answer the runner charges; Yes is right and shows the long castling.
TEST_F(Lesson11, LongCastlingIsAllowedAndShown) {
    onlyExercise(4);
    toExercise();
    no();
    verdict();
    hl::checkpoint([] {
        EXPECT_EQ(ExSer11[3].points, 1);
        EXPECT_TRUE(wrote("Try again"));
    });
    yes();
    hl::wait(8000);
    hl::checkpoint([] {
        EXPECT_EQ(at("c8"), kBlackKing);
        EXPECT_EQ(at("d8"), kBlackRook);
        EXPECT_EQ(at("a8"), kNoPiece);
    });
    shot("l11-ex4-right");
    verdict();
    menuKey();
    visit(L11);
    EXPECT_EQ(ScoreTot11, 1);
    EXPECT_EQ(ScoreLost11, 1);
}

// Help is ignored by a move exercise; the answer icon plays the move, gives up the points and
// leaves the exercise open for none.
TEST_F(Lesson11, AMoveExerciseIgnoresHelpAndShowsItsAnswer) {
    onlyExercise(2);
    ExSer11[4].points = 2;
    toExercise();
    helpKey();
    hl::wait(500);
    hl::checkpoint([] {
        EXPECT_EQ(ExSer11[1].points, 2);
        EXPECT_EQ(ScoreLost11, 0);
    });
    answerKey();
    hl::wait(500);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(at("g2"), kWhiteQueen);
        EXPECT_TRUE(wrote("right"));
    });
    shot("l11-ex2-answer");
    anyKey();
    hl::wait(300);
    hl::checkpoint([] {
        EXPECT_EQ(at("a2"), kWhiteQueen);
        EXPECT_EQ(at("g2"), kNoPiece);
        EXPECT_EQ(ExSer11[1].points, 0);
        EXPECT_EQ(ScoreLost11, 2);
    });
    move("a2", "g2");
    verdict();
    anyKey();
    hl::wait(300);
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 5 of 10")); });
    menuKey();
    visit(L11);
    EXPECT_EQ(ScoreTot11, 0);
    EXPECT_TRUE(wrote("RIGHT !"));
}

// The double attack's help costs a point and shows nothing; its answer is the first capture.
TEST_F(Lesson11, TheDoubleAttacksHelpCostsAPointAndShowsNothing) {
    onlyExercise(9);
    toExercise();
    hl::wait(300);
    hl::checkpoint([] { hl::clearDrawnTexts(); });
    helpKey();
    hl::wait(500);
    hl::checkpoint([] {
        EXPECT_EQ(ExSer11[8].points, 1);
        EXPECT_EQ(ScoreLost11, 1);
        EXPECT_FALSE(wrote("right"));
    });
    answerKey();
    hl::wait(300);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(at("f2"), kBlackKnight);
        EXPECT_EQ(at("c2"), kWhiteQueen);  // no recapture shown
        EXPECT_EQ(at("a7"), kBlackQueen);
    });
    shot("l11-ex9-answer");
    anyKey();
    hl::wait(300);
    hl::checkpoint([] {
        EXPECT_EQ(at("e4"), kBlackKnight);
        EXPECT_EQ(ExSer11[8].points, 0);
        EXPECT_EQ(ScoreLost11, 2);
    });
    move("a7", "f2");  // either attacker first
    glide();
    hl::checkpoint([] { EXPECT_EQ(at("f2"), kWhiteQueen); });
    move("e4", "f2");
    verdict();
    anyKey();
    menuKey();
    visit(L11);
    EXPECT_TRUE(wrote("Black moves"));
    EXPECT_TRUE(wrote("RIGHT !"));
}

}  // namespace
