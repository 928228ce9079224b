// Lesson 6 on the headless machine: the wait after every right move, helps and the way through
// both series across visits.
#include "lessons/l6.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/lessons.h"
#include "lessons/l5.h"
#include "lessons/l7.h"
#include "lessons/l8.h"
#include "lessons/testi_l6.h"
#include "support/lesson_play.h"

using namespace lessonplay;

namespace {

class Lesson6 : public Lesson {
  protected:
    static void toExercises() {
        anyKey();  // the title
        anyKey();             // "EXERCISES"
    }
};

TEST(Lesson6Data, TheMenuRunsTheLesson) {
    EXPECT_EQ(LessonAt(15)->run, &L6);
}

TEST_F(Lesson6, ARightMoveWaitsForAKeyBeforeTheNextExercise) {
    const std::string hint = firstLineOf(L6h_2[1]);
    toExercises();
    shot("l6-a1");
    move("g1", "h1");  // the king instead of the rook
    verdict();
    move("f1", "b1");
    verdict();
    hl::wait(3000);
    hl::checkpoint([] {  // still on exercise 1, the rook on b1, the pause blinking
        EXPECT_FALSE(wrote("Exer. 2 of 8"));
        EXPECT_EQ(IsPiece(NameToSquare("b1")), kWhiteRook);
    });
    shot("l6-a1-right");
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 2 of 8")); });
    helpKey();
    shot("l6-a2-help");
    anyKey();
    menuKey();
    visit(L6);
    EXPECT_TRUE(wrote(hint));
    EXPECT_TRUE(wrote("White moves"));
    EXPECT_EQ(ExSer6A[0].points, 0);
    EXPECT_EQ(ExSer6A[1].points, 1);
    EXPECT_EQ(ScoreTot6a, 1);
    EXPECT_EQ(ScoreLost6a, 2);
}

TEST_F(Lesson6, AFinishedFirstSeriesGoesStraightToTheSecondAndTheLastScoreResets) {
    for (ExSerItem& e : ExSer6A) e.points = 0;
    for (int n = 0; n < 5; ++n) ExSer6B[n].points = 0;
    ScoreTot6a = 16;
    ScoreTot6b = 10;
    const std::string instruction = firstLineOf(L6e201[1]);
    toExercises();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 6 of 6")); });
    shot("l6-b6");
    move("e3", "c3");
    verdict();
    anyKey();  // after the right move
    settle();
    shot("l6-score");
    anyKey();  // the closing score
    visit(L6);
    EXPECT_TRUE(wrote(instruction));
    EXPECT_FALSE(wrote("Tot.16 Perc.100"));  // the first series' score is not shown again
    EXPECT_TRUE(wrote("Tot.12 Perc.100"));
    EXPECT_EQ(ExSer6B[5].points, 2);
    EXPECT_EQ(ExSer6A[0].points, 2);
    EXPECT_EQ(ScoreTot6b, 0);
}

TEST_F(Lesson6, TheMenuAskedForAtTheLastRightMoveLeavesTheLessonToStartAfresh) {
    for (ExSerItem& e : ExSer6A) e.points = 0;
    for (int n = 0; n < 5; ++n) ExSer6B[n].points = 0;
    toExercises();
    move("e3", "c3");
    menuKey();  // during "RIGHT !": no closing score, no reset
    visit(L6);
    EXPECT_EQ(ExSer6B[5].points, 0);
    EXPECT_EQ(ExSer6A[0].points, 0);
    toExercises();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 1 of 8")); });
    menuKey();
    visit(L6);
    EXPECT_EQ(ExSer6B[5].points, 2);
}

// Every lesson of the four entered with all its exercises done starts them afresh.
TEST_F(Lesson6, EachLessonEnteredWithEverythingDoneStartsAfresh) {
    struct Series {
        ExSerItem* entries;
        int count;
    };
    struct Lesson {
        const char* name;
        Result (*run)();
        std::vector<Series> series;
    } lessons[] = {
        {"5", L5, {{ExSer5A, 5}, {ExSer5B, 8}}},
        {"6", L6, {{ExSer6A, 8}, {ExSer6B, 6}}},
        {"7", L7, {{ExSer7A, 5}, {ExSer7B, 10}}},
        {"8", L8, {{ExSer8A, 10}, {ExSer8B, 6}, {ExSer8C, 8}}},
    };
    for (const Lesson& l : lessons) {
        for (const Series& s : l.series)
            for (int n = 0; n < s.count; ++n) s.entries[n].points = 0;
        menuKey();  // at the title
        visit(l.run);
        for (const Series& s : l.series)
            for (int n = 0; n < s.count; ++n) EXPECT_EQ(s.entries[n].points, 2) << l.name;
    }
    ResetAllLessons();
}

}  // namespace
