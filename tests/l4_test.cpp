// Lessons 4a, 4b and 4c on the headless machine: the checking square with its line of attack,
// help and answer at a point each, the grades; the castling questions with their arrows and
// advice; the mating moves; each lesson from its title to its end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/panel.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/l4a.h"
#include "lessons/l4b.h"
#include "lessons/l4c.h"
#include "lessons/lutil.h"
#include "lessons/testi_l4.h"
#include "lessons/testi_shared.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/lesson_play.h"
#include "textvga/textvga.h"

namespace hl = platform::headless;
using namespace testsupport;

namespace {

int16_t sq(const char* name) {
    return NameToSquare(name);
}
// The marked squares, by name.
std::set<std::string> marks() {
    // Scans squares 0 to 63 and returns a sorted set, so tests compare marks regardless of order.
    // getNameSquare gives capital letters, which is why expectations read "E1" here while sq() is
    // given "e1".
    std::set<std::string> out;
    for (int16_t s = 0; s < 64; ++s)
        if (BrdCnf[s].mark != kNoMark) {
            // File letter, rank digit and the terminating zero.
            char n[3];
            getNameSquare(s, n);
            out.insert(n);
        }
    return out;
}
// Checks the listed squares and no others, so a test that cares about a vacated square has to list
// it with kNoPiece. A mismatch is reported with its square name and the remaining pairs are still
// checked.
void expectPieces(std::initializer_list<std::pair<const char*, int16_t>> pieces) {
    for (const auto& [square, piece] : pieces) EXPECT_EQ(IsPiece(sq(square)), piece) << square;
}
// A move with the mouse: the piece, then its target.
void moveBy(const char* from, const char* to) {
    square(from);
    square(to);
}
// Long enough for a move with its verdict, and for a check's line to flash.
void played() {
    hl::wait(10000);
}

// Tests first queue keys, clicks, waits and checkpoints, then start the lesson with checks(),
// mates() or visit(), which consumes them. Expectations on the running lesson therefore belong
// inside a checkpoint; those written after the call see the final state.
class Lesson4 : public lessonplay::Lesson {
  protected:
    void SetUp() override {
        Lesson::SetUp();
        // A namespace variable outlives a test, so a count left by an earlier one is cleared here,
        // after the base set-up.
        l4b::err = 0;
    }
    // Enters the 4a exercises directly, without title, presentation, closing score or reset, so
    // the score globals can still be read afterwards.
    Result checks() { return ExerR3(ExSer4a, ScoreTot4a, ScoreLost4a, ScorePerCent4a, 10); }
    // Same idea as checks() for 4c, whose runner also needs the help routine and the table of
    // mating moves.
    Result mates() {
        return ExerRx(ExSer4c, ScoreTot4c, ScoreLost4c, ScorePerCent4c, 10, &Help4c, L4cMoves);
    }
};

// ---- 4a ----------------------------------------------------------------------------------

TEST(Lesson4Line, TheLineOfAttackEndsOnTheKing) {
    // The order in `line` matters. For rook, bishop and queen the squares between come in
    // ascending order whichever way the piece looks, with the king last: d8 against d1 gives d2 to
    // d7, then d1. A knight's path runs from the piece, long leg first. A pawn has nothing
    // between, so the king stands alone.
    struct Case {
        int16_t piece;
        const char *to, *king;
        std::vector<const char*> line;
    } cases[] = {
        {kWhiteKnight, "f7", "d6", {"e7", "d7", "d6"}},  // the long leg along the rank
        {kBlackKnight, "f4", "h5", {"g4", "h4", "h5"}},
        {kWhiteKnight, "b4", "a6", {"b5", "b6", "a6"}},  // along the file
        {kWhitePawn, "b3", "c4", {"c4"}},
        {kBlackPawn, "g4", "h3", {"h3"}},
        {kWhiteRook, "f1", "d1", {"e1", "d1"}},
        {kWhiteRook, "d8", "d1", {"d2", "d3", "d4", "d5", "d6", "d7", "d1"}},
        {kBlackBishop, "d1", "h5", {"e2", "f3", "g4", "h5"}},
        {kWhiteQueen, "a3", "d6", {"b4", "c5", "d6"}},
        {kBlackQueen, "e1", "b1", {"c1", "d1", "b1"}},
    };
    for (const Case& c : cases) {
        // Seven is the longest possible line: six squares between two opposite edges plus the
        // king, as with the rook on d8 and the king on d1.
        int16_t line[7];
        const int16_t n = LineOfAttack(c.piece, sq(c.to), sq(c.king), line);
        // Comparing whole vectors checks the returned count and the order of the squares together.
        std::vector<int16_t> expected;
        for (const char* s : c.line) expected.push_back(sq(s));
        EXPECT_EQ(std::vector<int16_t>(line, line + n), expected) << c.to << " " << c.king;
    }
}

TEST_F(Lesson4, EitherCheckingSquareIsRightAndOkDoesNothing) {
    lessonScreen();
    okKey();
    // The exercise has two solutions, d8 here and f1, the one that help and answer show in the
    // next test.
    square("d8");
    hl::wait(3000);  // moved, its line flashing
    hl::checkpoint([] { expectPieces({{"d8", kWhiteRook}, {"f8", kNoPiece}}); });
    shot("l4a-flash");
    played();
    menuKey();
    EXPECT_EQ(checks(), Result::Menu);
    // The two points move from the exercise to the total; 0 points left marks the exercise as
    // done, and the next one, with the black knight, comes up.
    EXPECT_EQ(ScoreTot4a, 2);
    EXPECT_EQ(ExSer4a[0].points, 0);
    EXPECT_TRUE(wrote("White Rook"));
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_TRUE(wrote("Black Knight"));
}

TEST_F(Lesson4, HelpAndAnswerShowTheFirstSquareForAPointEach) {
    lessonScreen();
    // Two points are at stake: help takes one, the answer the other, and the second help finds
    // nothing left to take. That is why three showings end with ScoreLost4a at 2.
    for (void (*icon)() : {helpKey, answerKey, helpKey}) {
        icon();
        played();
        hl::checkpoint([] {  // f1, along the first rank to the king on d1
            expectPieces({{"f1", kWhiteRook}, {"f8", kNoPiece}});
            EXPECT_EQ(marks(), (std::set<std::string>{"E1", "D1"}));
        });
        shot("l4a-help");
        anyKey();
        settle();
        hl::checkpoint([] {
            // The shown move is taken back with its marks, so the learner faces the starting
            // position again.
            expectPieces({{"f8", kWhiteRook}, {"f1", kNoPiece}, {"d1", kBlackKing}});
            EXPECT_TRUE(marks().empty());
        });
    }
    // Solving with 0 points still leads on to the next exercise but adds nothing to the total.
    square("f1");  // still open, for nothing
    played();
    menuKey();
    EXPECT_EQ(checks(), Result::Menu);
    EXPECT_EQ(ScoreLost4a, 2);
    EXPECT_EQ(ScoreTot4a, 0);
    EXPECT_EQ(panelCount("right"), 3);
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_TRUE(wrote("Black Knight"));
}

TEST_F(Lesson4, KnightAndPawnChecksShowTheirLines) {
    struct Case {
        int exercise;
        std::set<std::string> line;
    } cases[] = {
        {9, {"E7", "D7", "D6"}},  // the knight to f7, the king on d6
        {4, {"C4"}},              // the pawn to b3: the king alone
    };
    for (const Case& c : cases) {
        // Restores full points, since the previous case left its exercises at 0 and its lost
        // points counted.
        ResetAllLessons();
        // Exercises with 0 points are skipped, so zeroing those before it makes the wanted one
        // come first. For exercise 9 that is indices 0 to 7.
        for (int k = 0; k < c.exercise - 1; ++k) ExSer4a[k].points = 0;
        lessonScreen();
        answerKey();
        played();
        // Capturing c by reference works because checks() runs the checkpoint within this same
        // loop pass.
        hl::checkpoint([&c] { EXPECT_EQ(marks(), c.line) << c.exercise; });
        anyKey();
        // The answer has already cost one point; this click takes the second, giving 0 left and 2
        // lost.
        square("a8");  // wrong: one more point
        verdict();
        menuKey();
        EXPECT_EQ(checks(), Result::Menu);
        EXPECT_EQ(ExSer4a[c.exercise - 1].points, 0) << c.exercise;
        EXPECT_EQ(ScoreLost4a, 2) << c.exercise;
        EXPECT_TRUE(wrote("WRONG !"));
    }
}

TEST_F(Lesson4, TheGradeBands) {
    const std::string advice = firstLineOf(tb2203f[1]);
    lessonScreen();
    // The percentages sit on both sides of each boundary: 81 and up is outstanding, 61 to 80
    // excellent, 31 to 60 fair, and 30 or less gets no grade word. `line` is the text row of the
    // grade, so row 3 means y = 74 + 24 = 98 and row 1 means 82; it is not used when the grade is
    // empty.
    struct Case {
        int16_t percent;
        const char* grade;  // "" for the advice alone
        int line;
    } cases[] = {
        {100, "OUTSTANDING!", 3},
        {81, "OUTSTANDING!", 3},
        {80, "EXCELLENT", 3},
        {61, "EXCELLENT", 3},
        {60, "FAIR", 1},
        {31, "FAIR", 1},
        {30, "", 1},
        {0, "", 1},
    };
    for (const Case& c : cases) {
        // Both the panel and the record of drawn texts are cleared; with an old record, written[0]
        // and the search for the advice would find the previous case's words.
        _ClearTable();
        hl::clearDrawnTexts();
        WriteGrade(c.percent);
        auto written = panelTexts();
        ASSERT_FALSE(written.empty());
        if (*c.grade) {
            EXPECT_EQ(written[0].text, c.grade) << c.percent;
            EXPECT_EQ(written[0].y, 74 + 8 * c.line) << c.percent;
            EXPECT_EQ(written[0].color, colarr[1]) << c.percent;
        }
        // The advice overlaps with the fair band: 60 gets the word and the advice, 61 gets no
        // advice.
        const bool advised = c.percent <= 60;
        EXPECT_EQ(wrote(advice), advised) << c.percent;
        if (advised) {
            EXPECT_EQ(written.back().color, colarr[0]) << c.percent;
        }
    }
}

TEST_F(Lesson4, TheCheckLessonEndsWithScoreGradeAndReset) {
    // Nine exercises done account for 18 points, here 14 won and 4 lost. The queen's move to a3
    // wins the last 2, so the score is 16 of 20, or 80 %, the top of the "EXCELLENT" band.
    for (int k = 0; k < 9; ++k) ExSer4a[k].points = 0;
    ScoreTot4a = 14;
    ScoreLost4a = 4;
    rightArrow();  // no presentation
    settle();
    anyKey();  // "EXERCISES"
    square("a3");
    played();
    anyKey();  // the score: 16 of 20
    settle();
    shot("l4a-grade");
    anyKey();  // the grade
    visit(L4a);
    EXPECT_TRUE(wrote("Tot.16 Perc.80"));
    EXPECT_TRUE(wrote("EXCELLENT"));
    EXPECT_TRUE(wrote("White Queen"));
    for (const ExSerItem& e : ExSer4a) EXPECT_EQ(e.points, 2);
    EXPECT_EQ(ScoreTot4a + ScoreLost4a + ScorePerCent4a, 0);

    // Left through the menu after the last exercise (during its "RIGHT !"): the next visit
    // starts afresh instead of showing the old score for the rest of the run.
    for (ExSerItem& e : ExSer4a) e.points = 0;
    // Recognisable leftovers: had the old score been shown, it would read "Tot.5 Perc.25".
    ScoreTot4a = 5;
    ScorePerCent4a = 25;
    rightArrow();
    settle();
    menuKey();
    visit(L4a);
    EXPECT_FALSE(wrote("Tot.5 Perc.25"));
    EXPECT_EQ(ScoreTot4a, 0);
    for (const ExSerItem& e : ExSer4a) EXPECT_EQ(e.points, 2);
}

TEST_F(Lesson4, TheCheckPresentation) {
    anyKey();
    hl::wait(9000);  // the rook slides a1-a5 and its line flashes
    hl::checkpoint([] {
        expectPieces({{"a5", kWhiteRook}, {"g5", kBlackKing}});
        // The five squares between the rook on a5 and the king on g5, plus the king's own square.
        EXPECT_EQ(marks(), (std::set<std::string>{"B5", "C5", "D5", "E5", "F5", "G5"}));
    });
    shot("l4a-present1");
    anyKey();
    anyKey();
    hl::wait(3000);
    hl::checkpoint([] {
        // The king has stepped off the fifth rank, and the marks go with the check.
        expectPieces({{"g6", kBlackKing}});
        EXPECT_TRUE(marks().empty());
    });
    anyKey();  // the bishop
    hl::wait(6000);
    hl::checkpoint([] {
        expectPieces({{"d2", kBlackBishop}, {"g5", kWhiteKing}});
        EXPECT_EQ(marks(), (std::set<std::string>{"E3", "F4", "G5"}));
    });
    rightArrow();  // ends the presentation
    settle();
    hl::checkpoint([] { EXPECT_TRUE(wrote("Left Arrow")); });
    // The replay needs the same keys and waits as the first pass up to the bishop's check, then
    // continues past the point where the right arrow stopped it.
    leftArrow();  // again, to the end this time
    hl::wait(9000);
    anyKey();
    anyKey();
    hl::wait(3000);
    anyKey();
    hl::wait(6000);
    anyKey();
    anyKey();
    hl::wait(3000);
    anyKey();  // the game
    settle();
    anyKey();
    hl::wait(20000);
    hl::checkpoint([] {
        expectPieces({{"h5", kWhiteQueen}, {"e8", kBlackKing}, {"g5", kBlackPawn}});
        // The queen's diagonal from h5 to the king on e8; the king leaves it for d7 in the next
        // step.
        EXPECT_EQ(marks(), (std::set<std::string>{"G6", "F7", "E8"}));
    });
    shot("l4a-present3");
    anyKey();
    anyKey();
    hl::wait(3000);
    hl::checkpoint([] {
        expectPieces({{"d7", kBlackKing}});
        EXPECT_TRUE(marks().empty());
    });
    anyKey();
    settle();
    rightArrow();  // on to the exercises
    settle();
    menuKey();
    visit(L4a);
    EXPECT_TRUE(wrote("KING IN CHECK"));
    EXPECT_TRUE(wrote("King in Check"));
    EXPECT_TRUE(wrote("EXERCISES"));
}

// ---- 4b ----------------------------------------------------------------------------------

void yes() {
    // The castling questions are answered from the keyboard; the delay lets the question appear
    // before the key arrives.
    keyAfter(kSettleMs, 'y');
}
void no() {
    keyAfter(kSettleMs, 'n');
}
// The 4b title with the presentation skipped and the exercises' heading.
void toExercises4b() {
    rightArrow();
    settle();
    anyKey();
}

TEST_F(Lesson4, ACastlingIntoCheckIsShownAndAskedAgain) {
    const std::string why = firstLineOf(t4b26[1]);
    toExercises4b();
    shot("l4b-exercise1");
    yes();
    played();
    // The castling is really played on the board, and the marked diagonal ending on g8 shows that
    // the king would land in check.
    hl::checkpoint([] {
        expectPieces({{"g8", kBlackKing}, {"f8", kBlackRook}, {"e8", kNoPiece}});
        EXPECT_EQ(marks(), (std::set<std::string>{"D5", "E6", "F7", "G8"}));
    });
    shot("l4b-why");
    anyKey();
    settle();
    hl::checkpoint([] {
        // King and rook are put back before the question is asked again, so "no" is then judged on
        // the original position.
        expectPieces({{"e8", kBlackKing}, {"h8", kBlackRook}, {"g8", kNoPiece}});
        EXPECT_TRUE(marks().empty());
    });
    no();
    verdict();
    menuKey();
    visit(L4b);
    EXPECT_TRUE(wrote("WRONG !"));
    EXPECT_TRUE(wrote(why));
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_TRUE(wrote("Exer. 1 of 3"));
    EXPECT_TRUE(wrote("Exer. 2 of 3"));
}

TEST_F(Lesson4, TheMenuAtTheCastlingExplanationGivesThePanelBack) {
    toExercises4b();
    yes();
    played();
    // Leaves while the explanation is still on the panel, the moment at which BuffTable could stay
    // allocated.
    menuKey();
    visit(L4b);
    EXPECT_EQ(BuffTable, nullptr);
    EXPECT_TRUE(wrote("Exer. 1 of 3"));
    EXPECT_FALSE(wrote("Exer. 2 of 3"));
}

TEST_F(Lesson4, CastlingArrowsAndTheAdviceAfterAWrongSquare) {
    const std::string advice = firstLineOf(t4b40[1]);
    // Both passes make the same early mistakes, a wrong "no" and the click on e2, and neither is
    // counted at the end. The passes differ in the click on a1 alone, so that click decides
    // between err 1 with advice and err 0 without.
    for (bool wrongRook : {true, false}) {
        toExercises4b();
        no();  // exercise 1 solved
        verdict();
        leftArrow();  // from 2 back: 1 is done, so 3
        settle();
        rightArrow();  // from 3 on: 1 is done, so 2
        settle();
        no();  // wrong: does not count for the advice
        verdict();
        yes();
        played();      // castled
        square("e2");  // a wrong square in a run left with the arrow
        verdict();
        rightArrow();  // the last one left: itself again
        settle();
        // The last exercise asks for two squares in turn: the king's target c1, then the rook's
        // target d1.
        square("c1");
        played();
        if (wrongRook) {
            square("a1");  // the rook's own square is no answer
            verdict();
        }
        square("d1");
        played();
        hl::checkpoint([] { expectPieces({{"c1", kWhiteKing}, {"d1", kWhiteRook}}); });
        if (wrongRook) {
            shot("l4b-advice");
            // The advice is an extra page that needs a key to close; the other pass has no such
            // page.
            anyKey();
        }
        visit(L4b);
        EXPECT_EQ(l4b::err, wrongRook ? 1 : 0);
        EXPECT_EQ(wrote(advice), wrongRook);
        // Shown on the way back, again as the last one left, and for the rook.
        EXPECT_EQ(panelCount("Exer. 3 of 3"), 4);
        // Once after exercise 1 is solved and once on coming back from 3; the wrong "no" does not
        // write the heading again.
        EXPECT_EQ(panelCount("Exer. 2 of 3"), 2);
    }
}

TEST_F(Lesson4, TheCastlingPresentation) {
    anyKey();
    anyKey();
    played();
    hl::checkpoint([] { expectPieces({{"g1", kWhiteKing}, {"f1", kWhiteRook}}); });
    anyKey();
    anyKey();
    played();
    hl::checkpoint([] { expectPieces({{"c1", kWhiteKing}, {"d1", kWhiteRook}}); });
    anyKey();
    settle();
    hl::checkpoint([] {
        expectPieces({{"d8", kBlackRook}, {"e1", kWhiteKing}});
        // Seven matches d1 to d7, the file of the rook on d8. The king on e1 is not attacked, but
        // castling long would take it across d1.
        EXPECT_EQ(marks().size(), 7u);
    });
    shot("l4b-present3");
    anyKey();
    played();
    anyKey();
    settle();
    hl::checkpoint([] {
        expectPieces({{"a5", kBlackBishop}, {"e1", kWhiteKing}, {"d8", kNoPiece}});
        // Here the king itself stands in check from a5, so the line ends on e1; the empty d8
        // confirms that the rook's position has been replaced.
        EXPECT_EQ(marks(), (std::set<std::string>{"B4", "C3", "D2", "E1"}));
    });
    anyKey();
    played();
    hl::checkpoint([] {
        expectPieces({{"e2", kWhiteKing}});
        EXPECT_TRUE(marks().empty());
    });
    anyKey();
    settle();
    rightArrow();
    settle();
    menuKey();
    visit(L4b);
    EXPECT_TRUE(wrote("CASTLING"));
    EXPECT_TRUE(wrote("Short castling"));
    EXPECT_TRUE(wrote("Long castling"));
    EXPECT_TRUE(wrote("EXERCISES"));
}

// ---- 4c ----------------------------------------------------------------------------------

TEST_F(Lesson4, AMateNeedsTheRightPieceAndSquare) {
    lessonScreen();
    // Choosing the right piece does not soften the penalty: this try and the one with the wrong
    // piece cost a point each, so the mate on c1 wins nothing.
    moveBy("c6", "c2");  // the right piece, a wrong square
    verdict();
    moveBy("f8", "e8");  // another piece
    verdict();
    moveBy("c6", "c1");
    // Shorter than played(), so that the checkpoint sees the mated position before the next
    // exercise replaces it.
    hl::wait(5000);  // "RIGHT !", the move, and a pause
    hl::checkpoint([] { expectPieces({{"c1", kBlackRook}, {"c6", kNoPiece}}); });
    played();
    menuKey();
    EXPECT_EQ(mates(), Result::Menu);
    EXPECT_EQ(ScoreLost4c, 2);
    EXPECT_EQ(ScoreTot4c, 0);
    // A single wrong verdict writes its text three times, so two mistakes give six.
    EXPECT_EQ(panelCount("WRONG !"), 2 * 3);
    EXPECT_TRUE(wrote("Black moves"));
    EXPECT_TRUE(wrote("White moves"));
}

TEST_F(Lesson4, MateHelpCostsAPointAndTheAnswerTheRest) {
    lessonScreen();
    helpKey();
    played();
    // The help shows a mate on a separate position, not the solution of this exercise; the answer
    // further down plays the real move c6-c1.
    hl::checkpoint([] { expectPieces({{"g7", kWhiteQueen}, {"g8", kBlackKing}}); });
    shot("l4c-help");
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_EQ(ExSer4c[0].points, 1); });
    answerKey();
    played();
    hl::checkpoint([] { expectPieces({{"c1", kBlackRook}}); });
    anyKey();
    settle();
    hl::checkpoint([] {
        // The rook returns to c6, and the answer has taken the one point that the help left.
        expectPieces({{"c6", kBlackRook}, {"c1", kNoPiece}});
        EXPECT_EQ(ExSer4c[0].points, 0);
    });
    menuKey();
    EXPECT_EQ(mates(), Result::Menu);
    EXPECT_EQ(ScoreLost4c, 2);
    EXPECT_TRUE(wrote("possible solution"));
    EXPECT_TRUE(wrote("right"));
}

TEST_F(Lesson4, TheMateLessonAdvisesBelowSixtyAndResets) {
    const std::string advice = firstLineOf(t0170[1]);
    struct Case {
        int16_t won, lost;
        bool advised;
        const char* score;
    } cases[] = {{10, 8, false, "Tot.12 Perc.60"}, {9, 9, true, "Tot.11 Perc.55"}};
    // With nine exercises done and 2 points won in the last, 10 becomes 12 of 20, or 60 %, and 9
    // becomes 11, or 55 %. Exactly 60 brings no advice here, unlike the grades of 4a, where 60 is
    // still advised.
    for (const Case& c : cases) {
        for (int k = 0; k < 9; ++k) ExSer4c[k].points = 0;
        ScoreTot4c = c.won;
        ScoreLost4c = c.lost;
        rightArrow();
        settle();
        anyKey();
        moveBy("b5", "b3");
        played();
        anyKey();
        visit(L4c);
        EXPECT_TRUE(wrote(c.score));
        EXPECT_EQ(wrote(advice), c.advised) << c.score;
        // Also what the next case relies on: its loop zeroes the first nine, and the tenth must be
        // open again.
        EXPECT_EQ(ExSer4c[9].points, 2);
        EXPECT_EQ(ScoreTot4c, 0);
    }
}

TEST_F(Lesson4, TheMatePresentation) {
    const std::string mate = firstLineOf(t4c18[1]);
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_EQ(marks(), (std::set<std::string>{"C2", "D2", "E2"})); });
    anyKey();
    played();
    anyKey();
    hl::wait(6000);
    hl::checkpoint([] {
        expectPieces({{"a1", kWhiteRook}, {"e1", kBlackKing}});
        EXPECT_EQ(marks().size(), 10u);
    });
    shot("l4c-present1");
    anyKey();
    settle();
    anyKey();
    played();
    anyKey();
    played();
    anyKey();
    played();
    hl::checkpoint([] {
        expectPieces({{"h4", kBlackRook}, {"f3", kBlackKnight}, {"h3", kWhiteKing}});
    });
    shot("l4c-present2");
    anyKey();
    settle();
    rightArrow();
    settle();
    menuKey();
    visit(L4c);
    EXPECT_TRUE(wrote("CHECKMATE"));
    EXPECT_TRUE(wrote(mate));
}

TEST_F(Lesson4, CheckAndMateWithTheKeyboardAlone) {
    // The board is shut down before the machine restarts and set up again afterwards, so that it
    // is built on the machine without a mouse.
    NoInitDrawBoard();
    restart(false);  // no mouse: the cursor starts on a1
    InitDrawBoard();
    lessonScreen();
    // Each pair is a key and its number of presses, sent 200 ms apart.
    auto keys = [](std::initializer_list<std::pair<int, int>> runs) {
        for (const auto& [scan, times] : runs)
            for (int n = 0; n < times; ++n) extendedAfter(200, scan);
    };
    namespace key = platform::key;
    // Five steps right from a1 reach f1; Insert chooses the square as a click would.
    keys({{key::Right, 5}, {key::Insert, 1}});  // f1: the rook checks along the first rank
    played();
    menuKey();
    EXPECT_EQ(checks(), Result::Menu);
    EXPECT_EQ(ScoreTot4a, 2);

    // Clears the menu request left by the first run before the second one starts.
    MenuReq = 0;
    lessonScreen();
    // The cursor stays where the first lesson left it, so the way is counted from f1: three files
    // left to c, five ranks up to 6. Starting from a1 would need other counts.
    keys({{key::Left, 3}, {key::Up, 5}, {key::Insert, 1}});  // from f1 to c6: the rook
    keys({{key::Down, 5}, {key::Insert, 1}});                // c1: mate
    played();
    menuKey();
    EXPECT_EQ(mates(), Result::Menu);
    EXPECT_EQ(ScoreTot4c, 2);
}

}  // namespace
