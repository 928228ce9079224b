// Lessons 9 and 10 on the headless machine: the double attacks in the orders their records
// allow, wrong captures, help and the answer's first capture, the closing score and the fresh
// start; Lesson 10's presentation with arrows that skip nothing.
#include "lessons/l9.h"

#include <gtest/gtest.h>

#include "app/lessons.h"
#include "app/panel.h"
#include "lessons/testi_l9.h"
#include "support/lesson_play.h"

using namespace lessonplay;

namespace {

int16_t at(const char* name) {
    return IsPiece(NameToSquare(name));
}

// The last capture: long enough for the piece to arrive (ms), before "RIGHT !" ends the
// exercise.
void finish(const char* from, const char* to, unsigned ms) {
    square(from);
    square(to);
    hl::wait(ms);
}

// A capture on the doubly attacked piece, with the defender's answer after it.
void captureAndAnswer(const char* from, const char* to) {
    move(from, to);
    glide();
}

class Lesson9 : public Lesson {
  protected:
    // From the title, without the presentation, to the first open exercise.
    static void toExercises() {
        skipPresentation();
        anyKey();  // "EXERCISES"
    }
    // Only exercise n (from 1) left open.
    static void onlyExercise(int n) {
        for (ExSerItem& e : ExSer9) e.points = 0;
        ExSer9[n - 1].points = 2;
    }
};

TEST(Lesson9Data, TheMenuRunsLessons9And10) {
    EXPECT_EQ(LessonAt(18)->run, &L9);
    EXPECT_EQ(LessonAt(19)->run, &L10);
}

// Exercise 1 takes either attacker first; the other finishes.
TEST_F(Lesson9, EitherAttackerMayTakeFirstWhenTheRecordAllowsBothOrders) {
    struct Order {
        const char* first;
        const char* second;
        int16_t finisher;
        unsigned arrives;
    } orders[] = {{"c4", "d1", kWhiteRook, 3300}, {"d1", "c4", kWhiteKnight, 1500}};
    const std::string andNow = firstLineOf(tu0004[1]);
    for (const Order& o : orders) {
        SCOPED_TRACE(o.first);
        onlyExercise(1);
        toExercises();
        captureAndAnswer(o.first, "d6");
        hl::checkpoint([andNow] {
            EXPECT_EQ(at("d6"), kBlackRook);  // the rook took back from h6
            EXPECT_EQ(at("h6"), kNoPiece);
            EXPECT_TRUE(wrote(andNow));
        });
        finish(o.second, "d6", o.arrives);
        const int16_t finisher = o.finisher;
        hl::checkpoint([finisher] { EXPECT_EQ(at("d6"), finisher); });
        shot(std::string("l9-ex1-") + o.first);
        verdict();
        anyKey();  // the closing score
        visit(L9);
        EXPECT_TRUE(wrote("RIGHT !"));
        EXPECT_FALSE(wrote("WRONG !"));
        EXPECT_TRUE(wrote("Tot.2 Perc.100"));
    }
}

// Exercise 3 (one order only): the queen from h4 reaches the knight too, but must not take
// first; the rook from f8 takes, the rook from f1 takes back, then the queen.
TEST_F(Lesson9, TheQueenMayNotTakeFirstWhereOnlyTheRookMay) {
    ExSer9[0].points = ExSer9[1].points = 0;
    toExercises();
    hl::wait(300);
    hl::checkpoint([] {
        EXPECT_TRUE(wrote("Exer. 3 of 8"));
        EXPECT_TRUE(wrote("Black moves"));
    });
    move("h4", "f4");
    verdict();
    hl::checkpoint([] {
        EXPECT_EQ(ExSer9[2].points, 1);
        EXPECT_EQ(at("h4"), kBlackQueen);  // not played: the exercise is drawn again
        EXPECT_EQ(at("f4"), kWhiteKnight);
    });
    shot("l9-ex3-queen-first");
    captureAndAnswer("f8", "f4");
    hl::checkpoint([] {
        EXPECT_EQ(at("f4"), kWhiteRook);
        EXPECT_EQ(at("f1"), kNoPiece);
        EXPECT_EQ(at("f8"), kNoPiece);
    });
    shot("l9-ex3-recaptured");
    finish("h4", "f4", 2800);
    hl::checkpoint([] { EXPECT_EQ(at("f4"), kBlackQueen); });
    verdict();
    hl::checkpoint([] {
        EXPECT_EQ(ExSer9[2].points, 0);
        EXPECT_EQ(ScoreTot9, 1);
        EXPECT_TRUE(wrote("Exer. 4 of 8"));
    });
    menuKey();
    visit(L9);
    EXPECT_EQ(ScoreLost9, 1);
    EXPECT_EQ(ScorePerCent9, 50);
}

// A wrong first move (another piece onto the target, or an attacker elsewhere) or a wrong
// second move costs a point, and the exercise starts again from its position.
TEST_F(Lesson9, WrongCapturesCostAPointAndDrawTheExerciseAgain) {
    struct Case {
        const char* what;
        void (*moves)();
    } cases[] = {
        {"the king onto the target", [] { move("f3", "e4"); }},
        {"an attacker elsewhere", [] { move("c4", "e5"); }},
        {"the first attacker again",
         [] {
             captureAndAnswer("c4", "d6");
             move("f3", "e4");
         }},
        {"the other attacker elsewhere",
         [] {
             captureAndAnswer("c4", "d6");
             move("d1", "d5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllLessons();
        toExercises();
        c.moves();
        verdict();
        hl::checkpoint([] {
            EXPECT_EQ(ExSer9[0].points, 1);
            EXPECT_EQ(at("d6"), kBlackBishop);
            EXPECT_EQ(at("h6"), kBlackRook);
            EXPECT_EQ(at("c4"), kWhiteKnight);
            EXPECT_EQ(at("d1"), kWhiteRook);
        });
        menuKey();
        visit(L9);
        EXPECT_TRUE(wrote("WRONG !"));
        EXPECT_TRUE(wrote("Try again"));
        EXPECT_EQ(ScoreLost9, 1);
    }
}

TEST_F(Lesson9, HelpShowsTheHintAndTheAnswerOnlyTheFirstCapture) {
    const std::string hint = firstLineOf(L9h_1[1]);
    toExercises();
    helpKey();
    hl::wait(300);
    shot("l9-help");
    anyKey();
    hl::wait(300);
    hl::checkpoint([] {
        EXPECT_EQ(ExSer9[0].points, 1);
        EXPECT_EQ(ScoreLost9, 1);
    });
    answerKey();
    hl::wait(300);
    glide();
    hl::checkpoint([] {
        EXPECT_EQ(at("d6"), kWhiteKnight);  // the first attacker took
        EXPECT_EQ(at("h6"), kBlackRook);    // and nothing more happened
        EXPECT_EQ(at("d1"), kWhiteRook);
        EXPECT_TRUE(wrote("right"));
    });
    shot("l9-answer");
    anyKey();
    hl::wait(300);
    hl::checkpoint([] {
        EXPECT_EQ(at("d6"), kBlackBishop);
        EXPECT_EQ(at("c4"), kWhiteKnight);
        EXPECT_EQ(ExSer9[0].points, 0);
        EXPECT_EQ(ScoreLost9, 2);
    });
    captureAndAnswer("c4", "d6");  // still to be played, for no points
    move("d1", "d6");
    verdict();
    hl::wait(300);
    hl::checkpoint([] { EXPECT_TRUE(wrote("Exer. 2 of 8")); });
    menuKey();
    visit(L9);
    EXPECT_TRUE(wrote(hint));
    EXPECT_EQ(ScoreTot9, 0);
}

TEST_F(Lesson9, TheLastExerciseShowsTheScoreAndStartsTheLessonAfresh) {
    onlyExercise(8);
    ScoreTot9 = 12;
    ScoreLost9 = 2;
    toExercises();
    captureAndAnswer("e2", "e3");
    move("f2", "e3");  // the king finishes
    verdict();
    hl::wait(300);
    shot("l9-score");
    anyKey();
    visit(L9);
    EXPECT_TRUE(wrote("Tot.14 Perc.87"));
    for (const ExSerItem& e : ExSer9) EXPECT_EQ(e.points, 2);
    EXPECT_EQ(ScoreTot9, 0);
    EXPECT_EQ(ScoreLost9, 0);
}

// Every exercise done but the closing score lost to a menu request: the next visit offers
// the exercises again instead of a score.
TEST_F(Lesson9, EnteredWithEveryExerciseDoneTheLessonStartsAfresh) {
    for (ExSerItem& e : ExSer9) e.points = 0;
    ScoreTot9 = 16;
    toExercises();
    hl::wait(300);
    menuKey();
    visit(L9);
    EXPECT_TRUE(wrote("Exer. 1 of 8"));
    EXPECT_EQ(ExSer9[7].points, 2);
    EXPECT_EQ(ScoreTot9, 0);
}

TEST_F(Lesson9, ThePresentationSlidesBothCaptureSequences) {
    const std::string knight = firstLineOf(L901[1]), bishop = firstLineOf(L905[1]);
    anyKey();  // the title: on to the presentation
    shot("l9-present-1");
    for (int page = 0; page < 4; ++page) anyKey();
    for (int slide = 0; slide < 3; ++slide) {
        hl::wait(6000);
        if (slide < 2) anyKey();
    }
    hl::checkpoint([] {
        EXPECT_EQ(at("d5"), kWhiteRook);  // the a5 rook took last
        EXPECT_EQ(at("a5"), kNoPiece);
        EXPECT_EQ(at("d8"), kNoPiece);
    });
    shot("l9-present-5");
    anyKey();
    shot("l9-present-6");
    anyKey();
    anyKey();
    for (int slide = 0; slide < 3; ++slide) {
        hl::wait(6000);
        if (slide < 2) anyKey();
    }
    hl::checkpoint([] {
        EXPECT_EQ(at("b3"), kBlackQueen);
        EXPECT_EQ(at("b1"), kNoPiece);
    });
    shot("l9-present-8");
    anyKey();
    hl::wait(500);
    rightArrow();  // not again
    anyKey();      // "EXERCISES"
    hl::wait(300);
    menuKey();
    visit(L9);
    EXPECT_TRUE(wrote(knight));
    EXPECT_TRUE(wrote(bishop));
    EXPECT_TRUE(wrote("Exer. 1 of 8"));
}

// ---- Lesson 10 -------------------------------------------------------------------------------

class Lesson10 : public Lesson {};

// The right arrow at every pause only goes on, as any key does: every page comes, and the
// queen ends on b6 with the king on a8.
TEST_F(Lesson10, TheArrowsSkipNothing) {
    const std::string stalemate = firstLineOf(L10_22[1]), perpetual = firstLineOf(L10_15[1]),
                      escapes = firstLineOf(L10_13[1]);
    rightArrow();  // the title
    for (int pause = 0; pause < 10; ++pause) {
        glide();
        if (pause == 4)
            hl::checkpoint([] {
                EXPECT_EQ(at("d6"), kWhiteQueen);
                EXPECT_EQ(at("c8"), kBlackKing);
            });
        shot("l10-" + std::to_string(pause + 1));
        rightArrow();
    }
    for (int m = 0; m < 6; ++m) glide();
    hl::checkpoint([] {
        EXPECT_EQ(at("b6"), kWhiteQueen);
        EXPECT_EQ(at("a8"), kBlackKing);
    });
    shot("l10-11");
    leftArrow();
    visit(L10);
    EXPECT_TRUE(wrote(stalemate));
    EXPECT_TRUE(wrote(perpetual));
    EXPECT_EQ(panelCount(escapes), 3);
}

TEST_F(Lesson10, TheMenuRequestEndsThePresentation) {
    const std::string first = firstLineOf(L10_11[1]), second = firstLineOf(L10_12[1]);
    anyKey();
    menuKey();
    visit(L10);
    EXPECT_TRUE(wrote(first));
    EXPECT_FALSE(wrote(second));
}

}  // namespace
