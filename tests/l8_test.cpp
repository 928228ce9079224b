// Lesson 8 on the headless machine: the mating moves, the queen placements, and the one set of
// totals the three series share.
#include "lessons/l8.h"

#include <gtest/gtest.h>

#include "app/lessons.h"
#include "lessons/testi_l8.h"
#include "support/lesson_play.h"

using namespace lessonplay;

namespace {

class Lesson8 : public Lesson {
  protected:
    static void toExercises() {
        anyKey();  // the title
        anyKey();             // "EXERCISES"
    }
    static int16_t at(const char* name) { return IsPiece(NameToSquare(name)); }
};

TEST(Lesson8Data, TheMenuRunsTheLesson) {
    EXPECT_EQ(LessonAt(17)->run, &L8);
}

TEST_F(Lesson8, TheQueenGoesOnAnEmptySquareAndTheTotalsRunOn) {
    for (int n = 0; n < 9; ++n) ExSer8A[n].points = 0;
    ScoreTot8 = 16;
    ScoreLost8 = 2;
    const std::string helpLine = firstLineOf(L8h_22[1]);
    toExercises();
    shot("l8-a10");
    move("g1", "b1");
    verdict();
    anyKey();  // after the mate
    shot("l8-a-score");
    anyKey();  // the score so far
    shot("l8-b1");
    square("h4");  // the king's own square
    verdict();
    square("h6");  // a black rook's
    verdict();
    hl::checkpoint([] {
        EXPECT_EQ(ExSer8B[0].points, 0);
        EXPECT_EQ(at("h6"), kBlackRook);
    });
    square("g4");  // right, for no points left
    verdict();
    hl::checkpoint([] { EXPECT_EQ(at("g4"), kWhiteQueen); });
    shot("l8-b1-right");
    anyKey();
    helpKey();  // exercise 2
    shot("l8-b2-help");
    anyKey();
    answerKey();
    settle();
    hl::checkpoint([] { EXPECT_EQ(at("d7"), kWhiteQueen); });
    shot("l8-b2-answer");
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_EQ(at("d7"), kNoPiece); });
    menuKey();
    visit(L8);
    EXPECT_TRUE(wrote("Tot.18 Perc.90"));  // the first series' score: the lesson so far
    EXPECT_TRUE(wrote(helpLine));
    EXPECT_EQ(ScoreTot8, 18);
    EXPECT_EQ(ScoreLost8, 6);  // two wrong squares, the help and the answer's point
    EXPECT_EQ(ExSer8B[1].points, 0);
}

TEST_F(Lesson8, TheLastMateShowsTheTotalsOfAllThreeSeriesAndResets) {
    for (ExSerItem& e : ExSer8A) e.points = 0;
    for (ExSerItem& e : ExSer8B) e.points = 0;
    for (int n = 0; n < 7; ++n) ExSer8C[n].points = 0;
    ScoreTot8 = 40;
    ScoreLost8 = 4;
    toExercises();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 8 of 8")); });
    shot("l8-c8");
    move("g3", "g2");
    verdict();
    anyKey();
    shot("l8-score");
    anyKey();
    visit(L8);
    EXPECT_TRUE(wrote("Tot.42 Perc.91"));
    EXPECT_EQ(ExSer8A[0].points, 2);
    EXPECT_EQ(ExSer8B[0].points, 2);
    EXPECT_EQ(ExSer8C[7].points, 2);
    EXPECT_EQ(ScoreTot8, 0);
}

TEST_F(Lesson8, TheQueenSquareWithTheKeyboardAlone) {
    NoInitDrawBoard();
    restart(false);  // no mouse: the square cursor starts on A1
    InitDrawBoard();
    for (ExSerItem& e : ExSer8A) e.points = 0;
    toExercises();
    settle();
    for (int n = 0; n < 6; ++n) extendedAfter(100, key::Right);
    for (int n = 0; n < 3; ++n) extendedAfter(100, key::Up);
    extendedAfter(100, key::Insert);  // G4
    verdict();
    hl::checkpoint([] { EXPECT_EQ(at("g4"), kWhiteQueen); });
    anyKey();
    menuKey();
    visit(L8);
    EXPECT_EQ(ExSer8B[0].points, 0);
    EXPECT_EQ(ScoreTot8, 2);
}

}  // namespace
