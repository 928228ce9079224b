// Lesson 5 on the headless machine: the yes/no questions, the move exercises with their two
// accepted targets, helps and answers, the presentation and the way through both series across
// visits.
#include "lessons/l5.h"

#include <gtest/gtest.h>

#include "app/lessons.h"
#include "app/panel.h"
#include "lessons/testi_l5.h"
#include "support/lesson_play.h"

using namespace lessonplay;

namespace {

class Lesson5 : public Lesson {
  protected:
    // From the title to the first exercise of the first series with exercises left.
    static void toExercises() {
        skipPresentation();
        anyKey();  // "EXERCISES"
    }
    static bool marked(const char* name) { return BrdCnf[NameToSquare(name)].mark != kNoMark; }
};

TEST(Lesson5Data, TheMenuRunsTheLesson) {
    EXPECT_EQ(LessonAt(14)->run, &L5);
}

TEST_F(Lesson5, OkDoesNothingAtTheQuestionAndAWrongAnswerCostsAPoint) {
    toExercises();
    okKey();
    hl::wait(500);
    hl::checkpoint([] { EXPECT_FALSE(wrote("WRONG !")); });
    keyAfter(kSettleMs, 'n');  // the bishop's capture of the knight pays
    verdict();
    hl::checkpoint([] {
        EXPECT_EQ(ExSer5A[0].points, 1);
        EXPECT_EQ(ScoreLost5a, 1);
        EXPECT_EQ(LightSquare, NameToSquare("b4"));  // the same question, outlined again
    });
    keyAfter(kSettleMs, 'y');
    verdict();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 2 of 5")); });
    menuKey();
    visit(L5);
    EXPECT_EQ(ExSer5A[0].points, 0);
    EXPECT_EQ(ExSer5A[1].points, 2);
    EXPECT_EQ(ScoreTot5a, 1);
    EXPECT_EQ(ScorePerCent5a, 50);
    EXPECT_TRUE(wrote("White Bishop"));
    EXPECT_TRUE(wrote("Try again"));
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_TRUE(wrote("Black Knight"));
}

TEST_F(Lesson5, QuestionsHaveOneHintAndTheirOwnExplanations) {
    ExSer5A[0].points = ExSer5A[1].points = 0;
    const std::string hint = firstLineOf(L5Help[1]);
    const std::string why = firstLineOf(L5es3[1]);
    toExercises();
    helpKey();
    shot("l5-question-help");
    anyKey();
    answerKey();
    shot("l5-question-answer");
    anyKey();
    keyAfter(kSettleMs, 'y');  // wrong, for no points: the answer was shown
    verdict();
    keyAfter(kSettleMs, 'n');
    verdict();
    menuKey();
    visit(L5);
    EXPECT_TRUE(wrote(hint));
    EXPECT_TRUE(wrote(why));
    EXPECT_EQ(ExSer5A[2].points, 0);
    EXPECT_EQ(ScoreLost5a, 2);  // one for the help, one given up with the answer
    EXPECT_EQ(ScoreTot5a, 0);
    EXPECT_TRUE(wrote("Exer. 4 of 5"));
}

TEST_F(Lesson5, MoveExercisesAcceptEitherTargetAndGoOnAtOnce) {
    for (ExSerItem& e : ExSer5A) e.points = 0;  // a later visit: straight to the moves
    toExercises();
    shot("l5-moves-1");
    move("d6", "e5");  // the right piece to a square outside its list
    verdict();
    move("c1", "d3");  // another piece
    verdict();
    hl::checkpoint([] { EXPECT_EQ(ExSer5B[0].points, 0); });
    move("d6", "f4");
    verdict();
    hl::wait(500);
    hl::checkpoint([] {  // no key asked for: the next exercise is there
        EXPECT_TRUE(wrote("Exer. 2 of 8"));
        EXPECT_EQ(IsPiece(NameToSquare("d1")), kWhiteRook);
    });
    answerKey();  // both rook moves, each from the start
    hl::wait(1000);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(IsPiece(NameToSquare("c1")), kWhiteRook);
        EXPECT_EQ(IsPiece(NameToSquare("d1")), kNoPiece);
    });
    shot("l5-moves-answer");
    anyKey();
    hl::wait(1000);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(IsPiece(NameToSquare("d5")), kWhiteRook);
        EXPECT_EQ(IsPiece(NameToSquare("c1")), kNoPiece);
    });
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_EQ(IsPiece(NameToSquare("d1")), kWhiteRook); });
    menuKey();
    visit(L5);
    EXPECT_FALSE(wrote("Exer. 1 of 5"));
    EXPECT_GT(panelCount("WRONG !"), 0);
    EXPECT_EQ(ScoreTot5b, 0);   // both points of exercise 1 went on the wrong moves
    EXPECT_EQ(ScoreLost5b, 4);  // and exercise 2's with the answer
    EXPECT_EQ(ExSer5B[1].points, 0);
    EXPECT_EQ(ExSer5B[2].points, 2);
}

TEST_F(Lesson5, HelpMarksSquaresOnlyOrMarksAndWrites) {
    const std::string text = firstLineOf(L5h_3[1]);
    for (ExSerItem& e : ExSer5A) e.points = 0;
    toExercises();
    settle();
    hl::checkpoint([] { hl::clearDrawnTexts(); });
    helpKey();
    settle();
    hl::checkpoint([] {
        for (const char* s : {"b2", "a3", "d2", "e3", "f4"}) EXPECT_TRUE(marked(s)) << s;
        EXPECT_EQ(panelTexts(1, 8).size(), 0u);  // marks, no text
    });
    shot("l5-help-1");
    anyKey();
    settle();
    hl::checkpoint([] {
        EXPECT_FALSE(marked("b2"));
        EXPECT_EQ(IsPiece(NameToSquare("d6")), kBlackBishop);
        EXPECT_EQ(ExSer5B[0].points, 1);
    });
    rightArrow();
    rightArrow();  // exercise 3: marks and its text
    helpKey();
    settle();
    hl::checkpoint([] {
        for (const char* s : {"g7", "e7", "d6", "e3", "g3", "h4", "h6"}) EXPECT_TRUE(marked(s));
    });
    shot("l5-help-3");
    anyKey();
    menuKey();
    visit(L5);
    EXPECT_TRUE(wrote(text));
    EXPECT_EQ(ScoreLost5b, 2);
}

TEST_F(Lesson5, PresentationShowsTheGoodAndTheBadCapture) {
    const std::string good = firstLineOf(L52[1]), bad = firstLineOf(L53[1]),
                      lost = firstLineOf(L54[1]);
    anyKey();  // the title: on to the presentation
    shot("l5-present-1");
    anyKey();  // the queen takes the knight
    glide();
    hl::checkpoint([] { EXPECT_EQ(IsPiece(NameToSquare("e5")), kWhiteQueen); });
    shot("l5-present-2");
    anyKey();
    settle();
    shot("l5-present-3");
    hl::checkpoint([] { EXPECT_EQ(IsPiece(NameToSquare("e7")), kBlackRook); });
    anyKey();
    glide();
    shot("l5-present-4");
    anyKey();
    glide();
    hl::checkpoint([] {  // the rook takes the queen
        EXPECT_EQ(IsPiece(NameToSquare("e5")), kBlackRook);
        EXPECT_EQ(IsPiece(NameToSquare("e7")), kNoPiece);
    });
    shot("l5-present-5");
    anyKey();
    hl::wait(500);
    shot("l5-present-again");
    rightArrow();
    hl::wait(500);
    shot("l5-exercises");
    menuKey();
    visit(L5);
    EXPECT_TRUE(wrote(good));
    EXPECT_TRUE(wrote(bad));
    EXPECT_TRUE(wrote(lost));
    EXPECT_TRUE(wrote("EXERCISES"));
}

TEST_F(Lesson5, TheLastMoveOfTheLessonShowsItsScoreAndStartsItAfresh) {
    for (ExSerItem& e : ExSer5A) e.points = 0;
    for (int n = 0; n < 7; ++n) ExSer5B[n].points = 0;
    ScoreTot5a = 10;
    ScoreTot5b = 12;
    ScoreLost5b = 2;
    toExercises();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 8 of 8")); });
    move("h2", "b2");
    verdict();
    settle();
    shot("l5-score");
    anyKey();
    visit(L5);
    EXPECT_TRUE(wrote("Tot.14 Perc.87"));
    EXPECT_EQ(ExSer5A[0].points, 2);
    EXPECT_EQ(ExSer5B[7].points, 2);
    EXPECT_EQ(ScoreTot5a, 0);
    EXPECT_EQ(ScoreTot5b, 0);
}

}  // namespace
