// Lesson 7 on the headless machine: the checks first without a presentation, the presentation
// of the ways out of check, and the second part reached directly once the checks are done.
#include "lessons/l7.h"

#include <gtest/gtest.h>

#include "app/lessons.h"
#include "lessons/testi_l7.h"
#include "support/lesson_play.h"

using namespace lessonplay;

namespace {

class Lesson7 : public Lesson {
  protected:
    static int16_t at(const char* name) { return IsPiece(NameToSquare(name)); }
};

TEST(Lesson7Data, TheMenuRunsTheLesson) {
    EXPECT_EQ(LessonAt(16)->run, &L7);
}

TEST_F(Lesson7, TheChecksComeStraightAfterTheTitle) {
    const std::string firstPage = firstLineOf(L7p01[1]), title = firstLineOf(L7001[1]),
                      second = firstLineOf(L7002[1]);
    anyKey();  // the title
    anyKey();             // "EXERCISES"
    shot("l7-a1");
    move("f6", "h4");
    verdict();
    shot("l7-a1-right");
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 2 of 5")); });
    menuKey();
    visit(L7);
    EXPECT_FALSE(wrote(firstPage));
    EXPECT_FALSE(wrote(second));
    EXPECT_TRUE(wrote(title));
    EXPECT_TRUE(wrote("Black moves"));
    EXPECT_EQ(ScoreTot7a, 2);
}

TEST_F(Lesson7, AfterTheChecksTheLessonGoesOnToTheWaysOutOfCheck) {
    for (ExSerItem& e : ExSer7A) e.points = 0;
    ScoreTot7a = 10;
    const std::string second = firstLineOf(L7002[1]), escape = "Escape",
                      knight = firstLineOf(L7p05[1]), third = firstLineOf(L7p06[1]),
                      defended = firstLineOf(L7p11[1]);
    anyKey();  // the first title
    shot("l7-title-2");
    anyKey();  // the second title: on to the presentation
    shot("l7-p01");
    anyKey();
    glide();  // the rook checks from c8
    hl::checkpoint([] { EXPECT_EQ(at("c8"), kWhiteRook); });
    anyKey();  // "Black now has 2 possibilities."
    anyKey();  // the king escapes to g7
    hl::wait(1000);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(at("g7"), kBlackKing);
        EXPECT_EQ(at("f8"), kNoPiece);
    });
    shot("l7-p03");
    anyKey();  // or the rook comes between
    hl::wait(1000);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(at("f8"), kBlackKing);
        EXPECT_EQ(at("g7"), kNoPiece);
        EXPECT_EQ(at("e8"), kBlackRook);
    });
    shot("l7-p04");
    anyKey();  // the knight's check
    shot("l7-p05");
    anyKey();
    glide();
    hl::wait(1000);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(at("e7"), kWhiteKnight);
        EXPECT_EQ(at("h8"), kBlackKing);
    });
    anyKey();  // taking the checking piece
    anyKey();
    glide();
    hl::wait(1000);
    glide();
    hl::checkpoint([] { EXPECT_EQ(at("e8"), kBlackKing); });
    shot("l7-p08");
    anyKey();  // unless it is defended
    anyKey();
    hl::wait(1000);
    glide();
    anyKey();
    anyKey();
    hl::wait(1000);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(at("e8"), kWhiteRook);
        EXPECT_EQ(at("g7"), kBlackKing);
        EXPECT_EQ(at("e1"), kWhiteQueen);
    });
    shot("l7-p11");
    anyKey();
    rightArrow();  // not again: on to the exercises
    anyKey();      // "EXERCISES"
    shot("l7-b1");
    move("e1", "d1");
    verdict();
    anyKey();
    menuKey();
    visit(L7);
    EXPECT_FALSE(wrote("Tot.10 Perc.100"));  // the checks' score is not shown again
    EXPECT_TRUE(wrote(second));
    EXPECT_TRUE(wrote(escape));
    EXPECT_TRUE(wrote(knight));
    EXPECT_TRUE(wrote(third));
    EXPECT_TRUE(wrote(defended));
    EXPECT_TRUE(wrote("Exer. 2 of 10"));
    EXPECT_EQ(ScoreTot7b, 2);
    EXPECT_EQ(ScoreTot7a, 10);
}

TEST_F(Lesson7, TheLastEscapeShowsItsScoreAndStartsTheLessonAfresh) {
    for (ExSerItem& e : ExSer7A) e.points = 0;
    for (int n = 0; n < 9; ++n) ExSer7B[n].points = 0;
    ScoreTot7b = 15;
    ScoreLost7b = 3;
    anyKey();
    skipPresentation();
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 10 of 10")); });
    move("a8", "b8");  // the king cannot take the defended queen
    verdict();
    move("c6", "b8");
    verdict();
    anyKey();
    shot("l7-score");
    anyKey();
    visit(L7);
    EXPECT_TRUE(wrote("Tot.16 Perc.80"));
    EXPECT_EQ(ExSer7A[0].points, 2);
    EXPECT_EQ(ExSer7B[9].points, 2);
    EXPECT_EQ(ScoreTot7a, 0);
    EXPECT_EQ(ScoreTot7b, 0);
}

}  // namespace
