// Lesson 1 on the headless machine: typed square names and their scores, help and answer,
// the arrows of the answer, moving through a series, the presentation, and the way through
// the two series across visits.
#include "lessons/less1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/lessondump.h"
#include "lessons/testi_less1.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/shell.h"

namespace hl = platform::headless;
namespace key = platform::key;

namespace {

std::vector<hl::DrawnText> panel(int first = 1, int last = 13) {
    std::vector<hl::DrawnText> out;
    for (const auto& t : hl::drawnTexts())
        if (t.x == 9 && t.y >= 74 + 8 * first && t.y <= 74 + 8 * last &&
            t.text.find_first_not_of(' ') != std::string::npos)
            out.push_back(t);
    return out;
}
int times(const std::string& s) {
    int n = 0;
    for (const auto& t : panel()) n += t.text == s;
    return n;
}
bool wrote(const std::string& s) {
    return times(s) > 0;
}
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
using testsupport::kTitleMs;
using testsupport::kSettleMs;
using testsupport::leftArrow;
using testsupport::menuKey;
using testsupport::okKey;
using testsupport::rightArrow;
using testsupport::settle;

// A name typed into the field and confirmed; then the verdict's blinking.
void answer(const char* name) {
    settle();
    hl::text(name);
    hl::key(key::Enter);
    hl::wait(1700);
}
// From the menu to the exercises: a key cuts the rotating board short at the end of its turn,
// the right arrow ends the presentation at its first pause.
// The learner's next action comes after the pressed arrow has been shown.
void skipPresentations() {
    keyAfter(kSettleMs, ' ');
    rightArrow(kTitleMs);
    hl::wait(500);
}

class Lesson1 : public testsupport::Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        InitDrawBoard();
        reset();
    }
    void TearDown() override {
        reset();
        NoInitDrawBoard();
        Shell::TearDown();
    }
    static void reset() {
        ResetAllLessons();
        MenuReq = 0;
    }
    void lessonScreen() {
        NUMyLoadGraph();
        MSi = 19;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_l1.spr"), 0);
        NPlotBlob(0, 0, 3);
        NRefreshScreen();
        hl::clearDrawnTexts();
    }
    Result series1() { return ExerciseLess1(ex11, ScoreTot1, ScoreLost1, ScorePerCent1); }
    Result visit() {
        MenuReq = 0;
        hl::clearDrawnTexts();
        Result r = Less1();
        ExitLess();
        return r;
    }
};

TEST_F(Lesson1, TypedNamesAreJudgedAndScored) {
    lessonScreen();
    anyKey();      // the series' heading
    answer("e5");  // E5, in lower case
    answer("A1");  // G3: wrong, 2 -> 1
    answer("b1");  // wrong again, 1 -> 0
    answer("h8");  // wrong with nothing left to lose
    answer("G3");  // right, for nothing
    menuKey();
    EXPECT_EQ(series1(), Result::Menu);
    EXPECT_EQ(ex11[0].points, 0);
    EXPECT_EQ(ex11[1].points, 0);
    EXPECT_EQ(ScoreTot1, 2);
    EXPECT_EQ(ScoreLost1, 2);
    EXPECT_EQ(ScorePerCent1, 50);
    EXPECT_EQ(NumEx, 2);                 // on to B7
    EXPECT_EQ(times("WRONG !"), 3 * 3);  // three wrong names, each blinking three times
    EXPECT_EQ(times("Try again"), 1);    // only while points were left
    EXPECT_EQ(times("RIGHT !"), 2 * 3);
    EXPECT_TRUE(wrote("EXERCISES"));
    EXPECT_TRUE(wrote("LESSON 1"));
    EXPECT_TRUE(wrote("Exer. 3 of 5"));
    EXPECT_TRUE(wrote("Tot.2 Perc.50"));
    EXPECT_NE(BrdCnf[NameToSquare("B7")].mark, kNoMark) << "the square asked is marked";
    EXPECT_EQ(BrdCnf[NameToSquare("G3")].mark, kNoMark) << "the one before is not any more";
}

TEST_F(Lesson1, HelpCostsAPointAndTheAnswerTheRest) {
    const std::string heading = firstLineOf(t01009[1]);
    lessonScreen();
    anyKey();
    helpKey();
    settle();
    hl::checkpoint([&] { EXPECT_TRUE(wrote(heading)); });
    anyKey();  // back to the exercise
    answerKey();
    anyKey();            // the letter
    anyKey();            // the whole name
    helpKey();  // help on a worthless exercise costs nothing
    anyKey();
    answer("E5");  // the field is offered again
    menuKey();
    EXPECT_EQ(series1(), Result::Menu);
    EXPECT_EQ(ex11[0].points, 0);
    EXPECT_EQ(ScoreTot1, 0);
    EXPECT_EQ(ScoreLost1, 2);
    EXPECT_EQ(NumEx, 1);
    EXPECT_TRUE(wrote("Exer. points 1"));
    EXPECT_TRUE(wrote("RIGHT !"));
    EXPECT_EQ(BuffTable, nullptr);
    EXPECT_STREQ(SprName, ".\\spr\\_l1.spr");
}

// Which arrow picture of _l1.spr a square of a screen shows over its bare picture (5 head up,
// 6 head right, 7 and 8 the shafts), 0 for the bare square, -1 for anything else.
int arrowOn(const std::vector<uint8_t>& screen, int16_t s) {
    auto same = [&] {
        for (int y = getY(s); y < getY(s) + 22; ++y)
            for (int x = getX(s); x < getX(s) + 22; ++x)
                if (screen[y * 320 + x] != PixlaneBuffer[y * 320 + x]) return false;
        return true;
    };
    for (int picture : {0, 5, 6, 7, 8}) {
        _RestoreBackGrd(s);
        if (picture) NPlotBlob(getX(s), getY(s), picture);
        if (same()) return picture;
    }
    return -1;
}

TEST_F(Lesson1, TheAnswerDrawsArrowsUpTheFileAndAlongTheRank) {
    struct Case {
        const char* square;
        std::vector<const char*> up, along;  // shafts
        const char *headUp, *headRight;
    } cases[] = {
        {"B7", {"B1", "B2", "B3", "B4", "B5"}, {}, "B6", "A7"},
        {"D8", {"D1", "D2", "D3", "D4", "D5", "D6"}, {"A8", "B8"}, "D7", "C8"},
        {"H4", {"H1", "H2"}, {"A4", "B4", "C4", "D4", "E4", "F4"}, "H3", "G4"},
    };
    const std::string firstLine[2] = {firstLineOf(t01011[1]), firstLineOf(t01012[1])};
    for (const Case& c : cases) {
        lessonScreen();
        const int16_t s = NameToSquare(c.square);
        PrintPiece(kWhiteKing, NameToSquare("E1"));  // a board to come back to
        MarkSquare(s);                               // as the exercise shows it
        std::vector<uint8_t> before = screen(), letter, name;
        settle();
        hl::checkpoint([&] { letter = screen(); });
        anyKey();
        settle();
        hl::checkpoint([&] { name = screen(); });
        anyKey();
        EXPECT_NE(DrawRipEsattaLess1(s), Result::Menu);
        EXPECT_EQ(screen(), before) << c.square;
        EXPECT_EQ(IsPiece(NameToSquare("E1")), kWhiteKing);
        EXPECT_EQ(BuffTable, nullptr);
        std::set<int16_t> up, along;
        for (const char* n : c.up) up.insert(NameToSquare(n));
        for (const char* n : c.along) along.insert(NameToSquare(n));
        for (int16_t q = 0; q < 64; ++q) {
            if (q == s) continue;  // the marked square
            int first = up.count(q) ? 7 : q == NameToSquare(c.headUp) ? 5 : 0;
            int second = along.count(q) ? 8 : q == NameToSquare(c.headRight) ? 6 : first;
            EXPECT_EQ(arrowOn(letter, q), first) << c.square << " letter step, square " << q;
            EXPECT_EQ(arrowOn(name, q), second) << c.square << " name step, square " << q;
        }
        bool letterWritten = false, nameWritten = false;
        for (const auto& t : hl::drawnTexts()) {
            letterWritten |= t.x == 29 && t.y == 130 && t.text == std::string(1, c.square[0]);
            nameWritten |= t.x == 29 && t.y == 130 && t.text == c.square;
        }
        EXPECT_TRUE(letterWritten && nameWritten) << c.square;
        EXPECT_TRUE(wrote(firstLine[0]));
        EXPECT_TRUE(wrote(firstLine[1]));
        ClearBoard();
    }
}

// The menu asked for at the answer's first pause is obeyed there: the name step is not shown,
// and the board and panel are back.
TEST_F(Lesson1, AMenuRequestAtTheAnswersFirstPauseEndsIt) {
    const std::string letterLine = firstLineOf(t01011[Lang]), nameLine = firstLineOf(t01012[Lang]);
    lessonScreen();
    const int16_t s = NameToSquare("D8");
    MarkSquare(s);
    const std::vector<uint8_t> before = screen();
    menuKey();
    EXPECT_EQ(DrawRipEsattaLess1(s), Result::Menu);
    EXPECT_EQ(screen(), before);
    EXPECT_TRUE(wrote(letterLine));
    EXPECT_FALSE(wrote(nameLine));
    ClearBoard();
}

TEST_F(Lesson1, TheArrowsMoveThroughTheSeriesAndWrapAround) {
    lessonScreen();
    anyKey();
    answer("A1");                       // wrong: "Try again"
    leftArrow();  // from the first to the last, H4
    settle();
    hl::checkpoint([] {  // without the "Try again" of E5
        for (int y = 146; y < 154; ++y)
            for (int x = 9; x <= 102; ++x)
                ASSERT_EQ(PixlaneBuffer[y * 320 + x], 0) << x << "," << y;
    });
    rightArrow();  // from the last back to the first, E5
    rightArrow();  // G3
    settle();
    hl::checkpoint([] {
        EXPECT_EQ(NumEx, 1);
        ex11[2].points = 0;  // B7 and D6 done meanwhile
        ex11[3].points = 0;
    });
    rightArrow();  // past them to H4
    settle();
    hl::checkpoint([] {
        EXPECT_EQ(NumEx, 4);
        ex11[0].points = 0;
    });
    rightArrow();  // past the done E5 to G3
    settle();
    hl::checkpoint([] { EXPECT_EQ(NumEx, 1); });
    menuKey();
    EXPECT_EQ(series1(), Result::Menu);
    std::vector<std::string> counters;
    for (const auto& t : panel(10, 10)) counters.push_back(t.text);
    EXPECT_EQ(counters, (std::vector<std::string>{"Exer. 1 of 5", "Exer. 5 of 5", "Exer. 1 of 5",
                                                  "Exer. 2 of 5", "Exer. 5 of 5", "Exer. 2 of 5"}));
}

TEST_F(Lesson1, AFirstSeriesAtSixtyPercentEndsTheVisitAndTheNextGoesOn) {
    const std::string advice = firstLineOf(t0161[1]);
    for (int n = 0; n < 4; ++n) ex11[n].points = 0;
    ScoreTot1 = 4;  // with the last 2 points: 60 %
    ScoreLost1 = 4;
    NumEx = 4;
    skipPresentations();
    anyKey();  // the series' heading
    answer("H4");
    anyKey();  // the final score
    EXPECT_EQ(visit(), Result::Nothing);
    EXPECT_TRUE(wrote("Tot.6 Perc.60"));
    EXPECT_FALSE(wrote(advice));
    EXPECT_EQ(ScoreTot1, 6);  // no reset

    skipPresentations();
    anyKey();
    settle();
    hl::checkpoint([] { EXPECT_NE(BrdCnf[59].mark, kNoMark) << "D8, the second series' first"; });
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_EQ(ScoreTot1, 6);
    EXPECT_EQ(ex12[0].points, 2);
}

TEST_F(Lesson1, BelowSixtyPercentTheSecondSeriesIsOffered) {
    const std::string advice = firstLineOf(t0161[1]), offer = firstLineOf(t0190[1]);
    struct Case {
        std::function<void()> reply;  // to the offer
        Result result;
        bool second;
    } cases[] = {
        {[] { okKey(), anyKey(), menuKey(); }, Result::Menu, true},
        {[] { anyKey(); }, Result::Forward, false},
    };
    for (const Case& c : cases) {
        reset();
        for (int n = 0; n < 4; ++n) ex11[n].points = 0;
        ScoreLost1 = 8;
        NumEx = 4;
        skipPresentations();
        anyKey();
        answer("A4");
        answer("H4");
        anyKey();  // the advice and the score
        c.reply();
        EXPECT_EQ(visit(), c.result);
        EXPECT_TRUE(wrote(advice));
        EXPECT_TRUE(wrote("Tot.1 Perc.10"));
        EXPECT_TRUE(wrote(offer));
        EXPECT_EQ(wrote("Exer. 1 of 5"), c.second);
    }
}

TEST_F(Lesson1, TheSecondSeriesEndsWithTheScoreAndStartsTheLessonAfresh) {
    const std::string advice = firstLineOf(t0170[1]);
    for (int16_t lost : {0, 20}) {
        reset();
        for (int n = 0; n < 5; ++n) ex11[n].points = 0;
        for (int n = 0; n < 4; ++n) ex12[n].points = 0;
        ScoreTot1 = 7;
        ScoreTot2 = 8;
        ScoreLost2 = lost;
        NumEx = 3;  // left there on an earlier visit: the second series starts from its first
        skipPresentations();
        anyKey();
        answer("B4");
        anyKey();  // the final score
        EXPECT_EQ(visit(), Result::Nothing) << lost;
        EXPECT_TRUE(wrote(lost ? "Tot.10 Perc.33" : "Tot.10 Perc.100")) << lost;
        EXPECT_EQ(wrote(advice), lost != 0) << lost;
        for (const ExNameItem* series : {ex11.begin(), ex12.begin()})
            for (int n = 0; n < 5; ++n) EXPECT_EQ(series[n].points, 2);
        for (int16_t v :
             {ScoreTot1, ScoreLost1, ScorePerCent1, ScoreTot2, ScoreLost2, ScorePerCent2, NumEx})
            EXPECT_EQ(v, 0);
    }
}

// Every exercise done and no closing score (a menu request during the last "RIGHT !"): the
// next visit starts the lesson afresh instead of offering nothing.
TEST_F(Lesson1, AVisitWithEveryExerciseDoneStartsAfresh) {
    for (ExNameItem* series : {ex11.begin(), ex12.begin()})
        for (int n = 0; n < 5; ++n) series[n].points = 0;
    ScoreTot1 = ScoreTot2 = 10;
    NumEx = -1;
    skipPresentations();
    anyKey();
    menuKey();
    EXPECT_EQ(visit(), Result::Menu);
    EXPECT_TRUE(wrote("Exer. 1 of 5"));
    EXPECT_TRUE(wrote("Tot.0 Perc.0"));
    EXPECT_EQ(ex11[0].points, 2);
    EXPECT_EQ(ex12[4].points, 2);
}

// The presentation: a key stops the file demonstration at once, and the right arrow at a pause
// ends the presentation there.
TEST_F(Lesson1, PresentationStopsAtAKeyAndAtTheRightArrow) {
    const std::string lastPage = firstLineOf(t01006[1]);
    for (int n = 0; n < 7; ++n) keyAfter(n ? 300 : kSettleMs, 'a');  // to the files and ranks
    uint64_t started = 0, ended = 0;
    hl::checkpoint([&] { started = hl::nowMicros(); });
    keyAfter(2000, 'a');  // during the second file's 1.5 s: it ends there, not at its end
    hl::checkpoint([&] { ended = hl::nowMicros(); });
    rightArrow();
    hl::clearDrawnTexts();
    Less1Present();
    EXPECT_EQ(times("VERT."), 2);
    EXPECT_LT(ended - started, 2100000u);
    EXPECT_FALSE(wrote("HORIZ."));
    EXPECT_FALSE(wrote(lastPage));
    bool letters = false;
    for (const auto& t : hl::drawnTexts()) letters |= t.x == 10 && t.y == 138 && t.text == "B";
    EXPECT_TRUE(letters);
    EXPECT_STREQ(SprName, ".\\spr\\_l1.spr");
    EXPECT_EQ(BuffTable, nullptr);
}

// The lesson screen of _l1.spr shows the board just where the board display repaints squares,
// and the plain board of _nob.spr as well.
TEST_F(Lesson1, ThePicturesShowTheBoardWhereTheSquaresAreRepainted) {
    for (auto [file, x, picture] :
         {std::tuple{".\\spr\\_l1.spr", 0, 3}, {".\\spr\\_nob.spr", 110, 1}}) {
        ASSERT_EQ(MyLoadGraph(file), 0);
        NPlotBlob(x, 0, picture);
        std::vector<uint8_t> drawn(PixlaneBuffer, PixlaneBuffer + 64000);
        for (int16_t s = 0; s < 64; ++s) _RestoreBackGrd(s);
        EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), PixlaneBuffer)) << file;
        NUMyLoadGraph();
    }
}

// The exercise tables as veldaro-lessons prints them: the name asked is the name of the square
// marked, and no square lies on rank 1 or file A, where the answer's arrows would have no room.
TEST(Lesson1Data, EachExerciseAsksTheNameOfTheSquareItMarks) {
    struct Collect final : ExerciseWriter {
        std::vector<ExerciseDump> all;
        void write(const ExerciseDump& e) override {
            if (e.lesson == "1") all.push_back(e);
        }
    } dump;
    DumpAllLessons(dump);
    ASSERT_EQ(dump.all.size(), 10u);
    for (const ExerciseDump& d : dump.all) {
        const ExNameItem& ex = (d.series == 1 ? ex11 : ex12)[d.exercise - 1];
        char name[3];
        getNameSquare(ex.square, name);
        EXPECT_EQ(std::string(name, 2), std::string(ex.name, 2)) << ex.square;
        EXPECT_EQ(d.kind, "name");
        EXPECT_EQ(d.answer, std::vector<std::string>{SquareText(ex.square)});
        EXPECT_GT(ex.square % 8, 0);
        EXPECT_GT(ex.square / 8, 0);
    }
}

}  // namespace
