// The exercise framework: selection, scores, the four makers and the four runners, played on
// the headless machine with small exercises of the tests' own.
#include "lessons/lutil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/menu.h"
#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/shell.h"
#include "lessons/testi_l2.h"
#include "lessons/testi_l3.h"
#include "lessons/testi_shared.h"
#include "support/texts.h"
#include "textvga/textvga.h"

namespace hl = platform::headless;
namespace key = platform::key;

namespace {

// The exercise of an entry only its points are asked of.
const ExRec* const kNoExercise = nullptr;

// ---- Pure rules ----------------------------------------------------------------------------

TEST(Selection, NextOpenEntryFromTheStartWrappingAround) {
    struct Case {
        std::vector<int16_t> points;
        int16_t start, expected;
    } cases[] = {
        {{2, 0, 1, 0}, 0, 0},  {{2, 0, 1, 0}, 1, 2}, {{2, 0, 1, 0}, 3, 0},
        {{0, 0, 1, 0}, -1, 2},  // below 0: from the last, which is done, on from the first
        {{0, 2, 0, 2}, -1, 3}, {{0, 2, 0, 0}, 4, 1},  // past the last: from the first
        {{0, 0, 0, 0}, 0, -1},
    };
    for (const Case& c : cases) {
        std::vector<ExSerItem> series;
        for (int16_t p : c.points) series.push_back({kNoExercise, p});
        auto n = static_cast<int16_t>(series.size());
        EXPECT_EQ(SelNumR(series.data(), c.start, n), c.expected) << c.start;
        EXPECT_EQ(SelNumRx(series.data(), c.start, n), c.expected) << c.start;
    }
}

// A lesson entered with nothing open in any series starts afresh (its series and score back to
// their start); one open exercise anywhere keeps the progress.
TEST(EntryGuard, ResetsOnlyWhenEverySeriesIsFinished) {
    Score score{"guard"};
    SeriesOf<ExSerItem, 2> first{"first", score, {{{kNoExercise, 0}, {kNoExercise, 0}}}};
    SeriesOf<ExSerItem, 3> second{
        "second", score, {{{kNoExercise, 0}, {kNoExercise, 0}, {kNoExercise, 1}}}};
    Kept* const both[] = {&first, &second, &score};
    Kept* const firstOnly[] = {&first, &score};
    const LessonEntry lesson{
        .slot = 0, .number = "", .title = &tmblank, .run = nullptr, .kept = both};
    const LessonEntry lessonOfFirst{
        .slot = 0, .number = "", .title = &tmblank, .run = nullptr, .kept = firstOnly};
    score.won = 3;
    EXPECT_EQ(FreshIfFinished(lesson), 0);
    EXPECT_EQ(score.won, 3);
    EXPECT_EQ(FreshIfFinished(lessonOfFirst), 1);
    EXPECT_EQ(first[0].points, 2);
    EXPECT_EQ(first[1].points, 2);
    EXPECT_EQ(score.won, 0);
    first[0].points = first[1].points = second[2].points = 0;
    EXPECT_EQ(FreshIfFinished(lesson), 1);
    for (const ExSerItem& e : second) EXPECT_EQ(e.points, 2);
}

TEST(Scores, RulesAndPercentage) {
    int16_t p = 2, won = 0, lost = 0, percent = -1;
    ScoreWrong(p, lost);
    ScoreWrong(p, lost);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(lost, 2);
    ScoreWrong(p, lost);  // nothing left to lose
    ScoreShown(p, lost);
    EXPECT_EQ(lost, 2);
    p = 2;
    ScoreShown(p, lost);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(lost, 4);
    p = 1;
    ScoreRight(p, won);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(p, 0);

    struct Case {
        int16_t won, lost, percent;
    } cases[] = {{2, 0, 100}, {2, 1, 66}, {0, 5, 0}, {0, 0, 0}, {1, 2, 33}, {400, 100, 80}};
    for (const Case& c : cases) {
        int16_t w = c.won, l = c.lost;
        ScoreUtil(w, l, percent);
        EXPECT_EQ(percent, c.percent) << c.won << "/" << c.lost;
    }
}

// ---- The lesson screen and the learner -----------------------------------------------------

// What was written on the panel's lines (not the measuring, not the clearing).
std::vector<hl::DrawnText> panel(int firstLine = 1, int lastLine = 13) {
    std::vector<hl::DrawnText> out;
    for (const auto& t : hl::drawnTexts())
        if (t.x == 9 && t.y >= 74 + 8 * firstLine && t.y <= 74 + 8 * lastLine &&
            t.text.find_first_not_of(' ') != std::string::npos)
            out.push_back(t);
    return out;
}
// Nothing drawn on panel line n (x 9..102) in the picture buffer.
bool lineEmpty(int n) {
    for (int y = 74 + 8 * n; y < 82 + 8 * n; ++y)
        for (int x = 9; x <= 102; ++x)
            if (PixlaneBuffer[y * 320 + x] != 0) return false;
    return true;
}

// The lines written from firstLine to lastLine, joined with spaces.
std::string joined(int firstLine, int lastLine) {
    std::string out;
    for (const auto& t : panel(firstLine, lastLine)) out += (out.empty() ? "" : " ") + t.text;
    return out;
}

class Framework : public testsupport::Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        InitDrawBoard();
        MSi = 20;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        NPlotBlob(0, 0, 1);
        NRefreshScreen();
        hl::clearDrawnTexts();
    }
    void TearDown() override {
        _DLightSq();
        for (int16_t s = 0; s < 64; ++s) DHotSq(s);
        NoInitDrawBoard();
        Shell::TearDown();
    }
    // The exercise counters written, in order ("Exer. 2 of 4" gives 2).
    std::vector<int> counters() const {
        std::vector<int> out;
        int x, y;
        for (const auto& t : panel())
            if (std::sscanf(t.text.c_str(), "Exer. %d of %d", &x, &y) == 2) out.push_back(x);
        return out;
    }
    int count(const std::string& s) const {
        auto all = panel();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& t) { return t.text == s; }));
    }
};

using testsupport::anyKey;
using testsupport::menuKey;
using testsupport::settle;
using testsupport::square;
using testsupport::verdict;

void move(const char* from, const char* to) {
    square(from);
    square(to);
}
void icon(Result code) {
    settle();
    switch (code) {
        case Result::Ok:
            testsupport::clickHot(20, 50);
            break;
        case Result::Back:
            testsupport::clickHot(60, 50);
            break;
        case Result::Forward:
            testsupport::clickHot(90, 50);
            break;
        case Result::Help:
            testsupport::clickHot(60, 20);
            break;
        case Result::Answer:
            testsupport::clickHot(90, 20);
            break;
        default:
            break;
    }
}
void slowly() {
    hl::wait(6000);
}  // a piece glides across the board

// Small exercises: a white rook on A1, its solution squares, and another position for help.
const ExCnfItem kRookA1[] = {{kWhiteRook, "A1"}, {kBlackPawn, "C3"}};
const SquareName kA2B1[] = {"a2", "B1"};
const SquareName kA4[] = {"A4"};
const ExCnfItem kBishopC1[] = {{kWhiteBishop, "C1"}};
const SquareName kE3[] = {"E3"};

ExMarkRec markRec(const SquareName* sol, int16_t n) {
    return {{2, kRookA1, n, sol}, {}};
}

// ---- Makers --------------------------------------------------------------------------------

TEST_F(Framework, MarkingKeepsTheFoundSquaresAfterAnEarlyOk) {
    ExMarkRec ex = markRec(kA2B1, 2);
    ExSerItem entry{&ex, 2};
    square("A2");
    icon(Result::Ok);
    EXPECT_EQ(MakeExL2(&entry), Result::Wrong);
    EXPECT_EQ(ex.found[NameToSquare("A2")], 1);
    EXPECT_EQ(ex.found[NameToSquare("B1")], 0);

    // Drawn again with A2 marked; A2 once more costs nothing; the rook's own square is wrong.
    hl::wait(100);
    hl::checkpoint([] { EXPECT_NE(BrdCnf[8].mark, kNoMark); });
    square("A2");
    square("A1");
    EXPECT_EQ(MakeExL2(&entry), Result::Wrong);
    EXPECT_EQ(LightSquare, -1);

    square("B1");
    icon(Result::Ok);
    EXPECT_EQ(MakeExL2(&entry), Result::Ok);
}

TEST_F(Framework, MarkingWithTheKeyboardAlone) {
    restart(false);  // no mouse: the cursor starts on A1
    InitDrawBoard();
    ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
    NPlotBlob(0, 0, 1);
    ExMarkRec ex = markRec(kA2B1, 2);
    ExSerItem entry{&ex, 2};
    for (int scan : {key::Up, key::Insert, key::Down, key::Right, key::Insert}) {
        settle();
        hl::extended(scan);
    }
    settle();
    hl::key(key::CtrlEnter);
    EXPECT_EQ(MakeExL2(&entry), Result::Ok);

    struct Case {
        std::function<void()> input;
        Result code;
    } cases[] = {
        {[] { hl::extended(key::CtrlLeft); }, Result::Back},
        {[] { hl::extended(key::CtrlRight); }, Result::Forward},
        {[] { hl::key('?'); }, Result::Help},
        {[] { hl::key('!'); }, Result::Answer},
        {[] { hl::extended(key::AltM); }, Result::Menu},
    };
    for (const Case& c : cases) {
        settle();
        c.input();
        EXPECT_EQ(MakeExL2(&entry), c.code);
    }
}

TEST_F(Framework, MoveAndSquareMakersIgnoreOk) {
    const ExRec rook{2, kRookA1, 1, kA4};
    ExRec rec = rook;
    ExSerItem entry{&rec, 2};
    Result (*lx)(ExSerItem*) = [](ExSerItem* e) { return MakeExLx(e); };
    struct Case {
        const char* what;
        Result (*maker)(ExSerItem*);
        std::function<void()> input;
        Result code;
    } cases[] = {
        {"move after OK", lx,
         [] {
             icon(Result::Ok);
             move("A1", "A4");
         },
         Result::Ok},
        {"other move", lx, [] { move("A1", "A3"); }, Result::Wrong},
        {"other piece", lx, [] { move("C3", "A4"); }, Result::Wrong},
        {"empty square first is no move", lx,
         [] {
             square("B2");
             settle();
             hl::key(key::CtrlEnter);
             move("A1", "A4");
         },
         Result::Ok},
        {"help", lx, [] { icon(Result::Help); }, Result::Help},
        {"menu", lx, [] { menuKey(); }, Result::Menu},
        {"square after OK", MakeExL8,
         [] {
             icon(Result::Ok);
             square("a4");
         },
         Result::Ok},
        {"other square", MakeExL8, [] { square("A1"); }, Result::Wrong},
        {"answer", MakeExL8, [] { icon(Result::Answer); }, Result::Answer},
        {"menu", MakeExL8, [] { menuKey(); }, Result::Menu},
    };
    for (const Case& c : cases) {
        c.input();
        EXPECT_EQ(c.maker(&entry), c.code) << c.what;
    }
}

// A double attack on a black knight on E5: the rook from E1 or the bishop from B2 takes, the
// pawn on D6 takes back, and the other piece takes again.
const ExCnfItem kAttack[] = {
    {kBlackKnight, "E5"}, {kWhiteRook, "E1"}, {kWhiteBishop, "B2"}, {kBlackPawn, "D6"}};

TEST_F(Framework, DoubleAttackOrders) {
    struct Case {
        const char* what;
        int16_t orders;
        std::function<void()> input;
        Result code;
        int16_t onTarget;  // the piece on E5 afterwards
    } cases[] = {
        {"first, then second", 1,
         [] {
             move("E1", "E5");
             slowly();
             move("B2", "E5");
             slowly();
         },
         Result::Ok, kWhiteBishop},
        {"second first is wrong with one order", 1, [] { move("B2", "E5"); }, Result::Wrong,
         kBlackKnight},
        {"second first with two orders", 2,
         [] {
             move("B2", "E5");
             slowly();
             move("E1", "E5");
             slowly();
         },
         Result::Ok, kWhiteRook},
        {"first, then a wrong second move", 2,
         [] {
             move("E1", "E5");
             slowly();
             move("B2", "C3");
         },
         Result::Wrong, kBlackPawn},
        {"a capture elsewhere", 2, [] { move("E1", "E4"); }, Result::Wrong, kBlackKnight},
        // OK while the second capture is awaited changes nothing.
        {"OK between the captures", 1,
         [] {
             move("E1", "E5");
             slowly();
             icon(Result::Ok);
             move("B2", "E5");
             slowly();
         },
         Result::Ok, kWhiteBishop},
        {"OK before the first capture", 1,
         [] {
             icon(Result::Ok);
             move("E1", "E5");
             slowly();
             move("B2", "E5");
             slowly();
         },
         Result::Ok, kWhiteBishop},
        {"help between the captures", 1,
         [] {
             move("E1", "E5");
             slowly();
             icon(Result::Help);
         },
         Result::Help, kBlackPawn},
    };
    for (const Case& c : cases) {
        ExAttackRec ex{4, kAttack, c.orders, "E5", "E1", "B2", "D6"};
        ExSerItem entry{&ex, 2};
        hl::clearDrawnTexts();
        c.input();
        EXPECT_EQ(MakeExL9(&entry), c.code) << c.what;
        EXPECT_EQ(IsPiece(NameToSquare("E5")), c.onTarget) << c.what;
        if (c.onTarget != kBlackKnight) {
            EXPECT_EQ(joined(5, 6).rfind(tu0004[1], 0), 0u) << c.what;
        }
    }
}

// ---- Runners -------------------------------------------------------------------------------

enum class Kind { R, Rx, R6, R8 };

const LangText kTitle = {{"Titolo", "Title", "Titre", "Titel", "Titulo"}};
const LangText kHelpText = {{"Aiuto", "Help text", "Aide", "Hilfe", "Ayuda"}};
const LangText* const kTitles[] = {&kTitle, &kTitle, &kTitle, &kTitle};
const LangText* const kHelps[] = {&kHelpText, &kHelpText, &kHelpText, &kHelpText};

// A series of n rook exercises of the kind a runner takes, all solved by A1-A4 (a move, a
// pick of A4, or A4 and B1 marked), and a help example of the same shape.
struct Series {
    Kind kind;
    std::vector<ExMarkRec> marks;
    std::vector<ExRec> recs;
    std::vector<ExSerItem> items;
    ExMarkRec helpMark = {{1, kBishopC1, 1, kE3}, {}};
    ExRec helpRec = {1, kBishopC1, 1, kE3};
    ExSerItem help{};
    int16_t won = 0, lost = 0, percent = 0;

    Series(Kind k, std::vector<int16_t> points) : kind(k) {
        marks.assign(points.size(), ExMarkRec{{2, kRookA1, 1, kA4}, {}});
        recs.assign(points.size(), ExRec{2, kRookA1, 1, kA4});
        for (size_t n = 0; n < points.size(); ++n)
            items.push_back(k == Kind::R ? ExSerItem{&marks[n], points[n]}
                                         : ExSerItem{&recs[n], points[n]});
        help = k == Kind::R ? ExSerItem{&helpMark, 2} : ExSerItem{&helpRec, 2};
    }
    Result run() {
        MenuReq = 0;  // the menu has read its keys since the last menu request
        auto n = static_cast<int16_t>(items.size());
        switch (kind) {
            case Kind::R:
                return ExerR(items.data(), won, lost, percent, "Lesson", &help, n);
            case Kind::Rx:
                return ExerRx(items.data(), won, lost, percent, n, &help, kTitles);
            case Kind::R6:
                return ExerR6(items.data(), won, lost, percent, n, kTitles, kHelps);
            case Kind::R8:
                return ExerR8(items.data(), won, lost, percent, n, kHelps);
        }
        return Result::Nothing;
    }
    // The right answer, and a wrong one.
    void right() const {
        if (kind == Kind::R) {
            square("A4");
            icon(Result::Ok);
        } else if (kind == Kind::R8) {
            square("A4");
        } else {
            move("A1", "A4");
            slowly();
        }
        verdict();
        if (kind == Kind::R6 || kind == Kind::R8) anyKey();  // the pause after a right answer
    }
    void wrong() const {
        if (kind == Kind::Rx || kind == Kind::R6)
            move("A1", "A2");
        else
            square("B2");
        verdict();
    }
};

const Kind kAllKinds[] = {Kind::R, Kind::Rx, Kind::R6, Kind::R8};

TEST_F(Framework, WrongAnswersCostThePointsOneByOneAndTheExerciseStays) {
    for (Kind k : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(k));
        Series s(k, {2, 2});
        hl::clearDrawnTexts();
        s.wrong();
        s.wrong();
        s.wrong();  // nothing left to lose
        s.right();  // answered for no points
        menuKey();
        EXPECT_EQ(s.run(), Result::Menu);
        EXPECT_EQ(s.items[0].points, 0);
        EXPECT_EQ(s.lost, 2);
        EXPECT_EQ(s.won, 0);
        EXPECT_EQ(counters(), (std::vector<int>{1, 2}));
        EXPECT_EQ(count("WRONG !"), 9);  // blinked three times a wrong answer
        EXPECT_TRUE(drew("Try again"));
        EXPECT_TRUE(drew("Exer. points 0"));
        EXPECT_TRUE(drew("Tot.0 Perc.0"));

        // Back later: the selection starts on the open exercise.
        hl::clearDrawnTexts();
        menuKey();
        EXPECT_EQ(s.run(), Result::Menu);
        EXPECT_EQ(counters(), std::vector<int>{2});
        EXPECT_EQ(s.items[1].points, 2);
    }
}

// Lines 7 and 8 of the panel as the picture buffer holds them.
std::vector<uint8_t> reasonLines() {
    std::vector<uint8_t> out;
    for (int y = 130; y < 146; ++y)
        out.insert(out.end(), PixlaneBuffer + y * 320 + 9, PixlaneBuffer + y * 320 + 103);
    return out;
}

// The reason comes after the verdict, on lines 7 and 8 only, stays while "Try again" stands
// and goes with the learner's next answer, giving the lines back as they were.
TEST_F(Framework, AReasonStandsUnderTheVerdictUntilTheNextAnswer) {
    Series s(Kind::R, {2, 2});
    static std::vector<uint8_t> before;
    square("A4");  // a right square: nothing to say
    hl::checkpoint([] { before = reasonLines(); });
    square("B2");  // off the rook's lines
    verdict();
    hl::checkpoint([] { EXPECT_NE(reasonLines(), before); });
    square("A4");  // the next answer
    hl::checkpoint([] { EXPECT_EQ(reasonLines(), before); });
    menuKey();
    EXPECT_EQ(s.run(), Result::Menu);
    const auto texts = panel();
    auto at = [&](const std::string& text) {
        return std::find_if(texts.begin(), texts.end(),
                            [&](const auto& t) { return t.text == text; });
    };
    const auto reason = at("The rook moves");
    ASSERT_NE(reason, texts.end());
    EXPECT_EQ(reason->y, 130);
    EXPECT_EQ((reason + 1)->text, "only straight.");
    EXPECT_EQ((reason + 1)->y, 138);
    EXPECT_LT(at("WRONG !"), reason);
    EXPECT_LT(at("Exer. points 1"), reason);  // the scores are written first, and stay
    EXPECT_LT(reason, at("Try again"));
}

TEST_F(Framework, RightAnswersScoreAndTheSeriesEnds) {
    for (Kind k : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(k));
        Series s(k, {2, 2, 0});
        hl::clearDrawnTexts();
        s.right();
        s.wrong();  // 2 won, 1 lost
        s.right();
        EXPECT_EQ(s.run(), Result::Done);
        EXPECT_EQ(s.won, 3);
        EXPECT_EQ(s.lost, 1);
        EXPECT_EQ(s.percent, 75);
        EXPECT_TRUE(drew("RIGHT !"));
        EXPECT_TRUE(drew("Tot.2 Perc.66"));
        EXPECT_TRUE(drew("Tot.3 Perc.75"));
    }
}

TEST_F(Framework, ASeriesWithNothingOpenEndsAtOnce) {
    Series s(Kind::R8, {0, 0, 0});
    EXPECT_EQ(s.run(), Result::Done);
    EXPECT_TRUE(counters().empty());
    EXPECT_TRUE(hl::scriptDone());
}

TEST_F(Framework, ArrowsGoToTheNearestOpenExercise) {
    struct Case {
        std::vector<int16_t> points;
        std::vector<Result> arrows;
        std::vector<int> shown;
    } cases[] = {
        // First current and open, last done, the one before the last open: left stays.
        {{2, 2, 2, 0}, {Result::Back}, {1, 1}},
        {{2, 0, 0, 2}, {Result::Back, Result::Back}, {1, 4, 1}},
        {{2, 0, 2, 2}, {Result::Forward, Result::Forward, Result::Forward}, {1, 3, 4, 1}},
        {{2, 2, 0, 2}, {Result::Forward, Result::Forward, Result::Back}, {1, 2, 4, 2}},
    };
    for (const Case& c : cases) {
        Series s(Kind::R8, c.points);
        hl::clearDrawnTexts();
        for (Result a : c.arrows) icon(a);
        menuKey();
        EXPECT_EQ(s.run(), Result::Menu);
        EXPECT_EQ(counters(), c.shown);
    }
}

TEST_F(Framework, HelpIsFreeOnlyInTheMarkingRunner) {
    struct Case {
        Kind kind;
        const char* shown;  // a text the help writes
        int16_t points, lost;
    } cases[] = {
        {Kind::R, "possible solution", 2, 0},
        {Kind::Rx, "possible solution", 0, 2},
        {Kind::R6, "Help text", 0, 2},
        {Kind::R8, "Help text", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Series s(c.kind, {2});
        MyTxt(2, "An instruction long enough to need most of the lines of the panel, "
                 "as the lessons' instructions do in their longest languages");
        hl::clearDrawnTexts();
        for (int n = 0; n < 3; ++n) {  // three helps: never below 0
            icon(Result::Help);
            if (c.kind == Kind::Rx) slowly();
            if (n == 0) {
                settle();
                hl::checkpoint([&] {
                    if (c.kind == Kind::Rx) {  // "possible solution" on line 2 alone
                        for (int line : {1, 3, 4, 5, 6, 7, 8}) EXPECT_TRUE(lineEmpty(line)) << line;
                    }
                    int16_t e3 = NameToSquare("E3");
                    if (c.kind == Kind::R) {
                        EXPECT_NE(BrdCnf[e3].mark, kNoMark);
                    }
                    if (c.kind == Kind::Rx) {
                        EXPECT_EQ(IsPiece(e3), kWhiteBishop);
                    }
                });
            }
            anyKey();
        }
        settle();
        // Afterwards the exercise is back as it was.
        hl::checkpoint([] {
            EXPECT_EQ(IsPiece(0), kWhiteRook);
            EXPECT_EQ(IsPiece(NameToSquare("C1")), kNoPiece);
            EXPECT_EQ(BrdCnf[NameToSquare("E3")].mark, kNoMark);
        });
        menuKey();
        EXPECT_EQ(s.run(), Result::Menu);
        EXPECT_TRUE(drew(c.shown));
        EXPECT_EQ(s.items[0].points, c.points);
        EXPECT_EQ(s.lost, c.lost);
    }
}

TEST_F(Framework, TheAnswerShowsTheSolutionAndForfeitsThePoints) {
    for (Kind k : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(k));
        Series s(k, {2, 2});
        // The lesson's instruction, under the runner's title: the answer clears it first.
        MyTxt(2, "An instruction long enough to need most of the lines of the panel, "
                 "as the lessons' instructions do in their longest languages");
        hl::clearDrawnTexts();
        icon(Result::Answer);
        if (k == Kind::Rx || k == Kind::R6) slowly();
        settle();
        hl::checkpoint([k] {
            const int answerLine = k == Kind::R || k == Kind::Rx ? 2 : 1;
            for (int n = 1; n <= 8; ++n) {
                if (n == answerLine) continue;
                EXPECT_TRUE(lineEmpty(n)) << n;
            }
            int16_t a4 = NameToSquare("A4");
            if (k == Kind::R) {
                EXPECT_NE(BrdCnf[a4].mark, kNoMark);
            } else {
                EXPECT_EQ(IsPiece(a4), k == Kind::R8 ? kWhiteQueen : kWhiteRook);
            }
        });
        anyKey();
        settle();
        hl::checkpoint([] {
            EXPECT_EQ(IsPiece(0), kWhiteRook);
            EXPECT_EQ(IsPiece(NameToSquare("A4")), kNoPiece);
            EXPECT_EQ(BrdCnf[NameToSquare("A4")].mark, kNoMark);
        });
        s.wrong();  // a wrong answer now costs nothing
        menuKey();
        EXPECT_EQ(s.run(), Result::Menu);
        EXPECT_TRUE(drew("right"));
        EXPECT_EQ(s.items[0].points, 0);
        EXPECT_EQ(s.lost, 2);
        EXPECT_EQ(counters(), std::vector<int>{1});
    }
}

TEST_F(Framework, WhatEachSuccessShows) {
    // After a right answer the move is made, or the queen stands on the square, until the
    // learner goes on (ExerRx goes on by itself after a pause).
    for (Kind k : {Kind::R6, Kind::R8}) {
        Series s(k, {2, 2});
        if (k == Kind::R6)
            move("A1", "A4"), slowly();
        else
            square("A4"), verdict();
        hl::checkpoint([k] {
            EXPECT_EQ(IsPiece(NameToSquare("A4")), k == Kind::R6 ? kWhiteRook : kWhiteQueen);
        });
        anyKey();
        menuKey();
        EXPECT_EQ(s.run(), Result::Menu);
        EXPECT_EQ(s.won, 2);
    }
    // The headings: the marking runner's instruction changes at the half of the series, the
    // move runners write the exercise's title.
    Series marks(Kind::R, {2, 2, 2, 2});
    std::string first, second, third;
    hl::clearDrawnTexts();
    settle();
    hl::checkpoint([&] { first = joined(2, 8), hl::clearDrawnTexts(); });
    icon(Result::Forward);
    settle();
    hl::checkpoint([&] { second = joined(2, 8), hl::clearDrawnTexts(); });
    icon(Result::Forward);
    settle();
    hl::checkpoint([&] { third = joined(2, 8); });
    menuKey();
    EXPECT_EQ(marks.run(), Result::Menu);
    EXPECT_EQ(count("Lesson"), 1);  // the third heading's
    const std::string ok = std::string(" ") + tuMarkOk[1];
    EXPECT_EQ(first, tu0002[1] + ok);
    EXPECT_EQ(second, tu0002[1] + ok);
    EXPECT_EQ(third, tu0003[1] + ok);
    Series moves(Kind::Rx, {2});
    hl::clearDrawnTexts();
    menuKey();
    EXPECT_EQ(moves.run(), Result::Menu);
    EXPECT_TRUE(drew("Title"));
}

TEST_F(Framework, AMenuRequestAtAHelpPauseEndsTheSeries) {
    for (Kind k : kAllKinds) {
        Series s(k, {2});
        icon(Result::Help);
        if (k == Kind::Rx) slowly();
        menuKey();
        EXPECT_EQ(s.run(), Result::Menu) << static_cast<int>(k);
        EXPECT_TRUE(hl::scriptDone());
    }
}

TEST_F(Framework, TheExerciseHeadingScreenReturnsWhatEndedIt) {
    for (auto [scan, code] :
         {std::pair{key::CtrlRight, Result::Forward}, std::pair{key::AltM, Result::Menu}}) {
        hl::clearDrawnTexts();
        settle();
        hl::extended(scan);
        EXPECT_EQ(PresEx("The rook"), code);
        ASSERT_EQ(panel().size(), 2u);
        EXPECT_EQ(panel()[0].text, "EXERCISES");
        EXPECT_EQ(panel()[1].text, "The rook");
        EXPECT_EQ(panel()[1].y, 98);
        EXPECT_EQ(panel()[1].color, colarr[1]);
    }
}

TEST_F(Framework, TheInstructionsFitAboveTheMessageLine) {
    struct Case {
        const LangText* text;
        int16_t first, last;  // the lines it may use
    } cases[] = {{&tu0002, 2, 8}, {&tu0003, 2, 8},  {&tu0004, 5, 6},
                 {&tu0001, 2, 2}, {&LRispEs, 1, 2}, {&L_ESERCIZI, 1, 1}};
    for (const Case& c : cases)
        for (int16_t lang = 0; lang < 5; ++lang) {
            hl::clearDrawnTexts();
            _MyTxt(c.first, (*c.text)[lang]);
            for (const auto& t : panel()) EXPECT_LE(t.y, 74 + 8 * c.last) << (*c.text)[lang];
        }
}

// The end of a lesson says so over its score and grade, and the menu then ticks the lesson
// being run with its percentage; a lesson without a score gets the tick alone.
TEST_F(Framework, ALessonsEndSaysItIsCompleteWithScoreAndGrade) {
    struct Case {
        int16_t percent;
        const char* grade;
    } cases[] = {{81, "OUTSTANDING!"}, {61, "EXCELLENT"}, {31, "FAIR"}, {30, nullptr}};
    NLess = 5;
    for (const Case& c : cases) {
        hl::clearDrawnTexts();
        LessonComplete(13, c.percent);
        auto panelLine = [&](int n) {
            std::string text;
            for (const auto& t : panel())
                if (t.y == 74 + 8 * n && t.text.find_first_not_of(' ') != std::string::npos)
                    text = t.text;
            return text;
        };
        EXPECT_EQ(panelLine(10), "Lesson complete");
        EXPECT_EQ(panelLine(11), "Tot.13 Perc." + std::to_string(c.percent));
        EXPECT_EQ(panelLine(12), c.grade ? c.grade : "");
        EXPECT_EQ(LessonState[5], kLessonFinishedScored);
        EXPECT_EQ(LessonPercent[5], c.percent);
        _ClearTable();
    }
    // Scoring again later shows the new percentage, the tick kept.
    int16_t won = 1, lost = 1, percent = 0;
    ScoreUtil(won, lost, percent);
    EXPECT_EQ(LessonState[5], kLessonFinishedScored);
    EXPECT_EQ(LessonPercent[5], 50);
    NLess = 7;
    LessonFinished();
    EXPECT_EQ(LessonState[7], kLessonFinished);
    for (int16_t i : {5, 7}) LessonState[i] = LessonPercent[i] = 0;
    NLess = 0;
}

// The framework's own texts stand where they go in every language: the lesson's end and the
// marking exercises' OK line on one panel line each, with the grades beside them.
TEST_F(Framework, TheEndAndOkLinesFitOnePanelLine) {
    for (int16_t lang = 0; lang < 5; ++lang) {
        Lang = lang;
        for (const LangText* t : {&tuLessonDone, &tuMarkOk, &tb2200f, &tb2201f, &tb2202f})
            EXPECT_LE(TestLen((*t)[lang]), 94) << (*t)[lang];
        // The instructions of the marking exercises, from line 2, leave line 8 to the OK line,
        // but for the German one with captures, whose series said it in its first half.
        for (const LangText* t : {&tu0002, &tu0003, &tb2002fin, &t3010})
            EXPECT_EQ(_MyTxt(2, (*t)[lang]) < 8, lang != 3 || t != &tu0003) << (*t)[lang];
        // The advice to repeat the lesson stays above "Lesson complete".
        EXPECT_LT(_MyTxt(2, t0170[lang]), 10) << t0170[lang];
    }
    Lang = 1;
}

}  // namespace
