// The piece lessons 2b to 2g and the review 2h: their exercise data against the moves of the
// pieces, their texts, and the lessons played on the headless machine.
#include "lessons/l2move.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/l2fin.h"
#include "lessons/lessondump.h"
#include "lessons/lutil.h"
#include "lessons/testi_l2.h"
#include "support/learner.h"
#include "support/shell.h"
#include "textvga/textvga.h"

namespace hl = platform::headless;
namespace key = platform::key;
using namespace testsupport;

namespace {

// The order matters: menu entries 2 to 7 are looked up as Family[entry - 2], so entry 2 is the
// king and entry 7 the pawn. Entry 8, the review, has no PieceLesson and is handled apart wherever
// the tests walk the menu.
const PieceLesson* const Family[6] = {&KingLesson,  &RookLesson,   &BishopLesson,
                                      &QueenLesson, &KnightLesson, &PawnLesson};

const ExMarkRec& rec(const ExSerItem& e) {
    return e.rec<ExMarkRec>();
}

// ---- The data against the moves of the pieces ------------------------------------------------

// The squares the first piece of a position reaches in one move, captures included.
std::set<int16_t> reach(const ExRec& ex) {
    // The position is laid out on a plain array, and the moves are worked out here without the
    // program's own board functions, so an error in the exercise data can't be hidden by the code
    // that plays it.
    int16_t board[64];
    for (int16_t& b : board) b = kNoPiece;
    for (int16_t k = 0; k < ex.nCnf; ++k) board[NameToSquare(ex.cnf[k].square)] = ex.cnf[k].piece;
    // By convention the first entry of a configuration is the piece asked about. The others only
    // block it or stand there to be captured.
    const int16_t from = NameToSquare(ex.cnf[0].square), piece = ex.cnf[0].piece;
    // White codes start at kWhiteKing and a black code lies 6 below its white counterpart. Adding
    // 6 to a black piece lets one switch serve both colours.
    const bool white = piece >= kWhiteKing;
    const int kind = white ? piece : piece + 6;
    // Squares count along the rows, eight to a row, so index 27 is file 3, row 3. White pawns move
    // towards higher rows.
    const int f = from % 8, r = from / 8;
    auto at = [&](int ff, int rr) { return ff >= 0 && ff < 8 && rr >= 0 && rr < 8; };
    auto sq = [](int ff, int rr) { return static_cast<int16_t>(rr * 8 + ff); };
    // The empty square has to be ruled out first, since comparing kNoPiece with kWhiteKing would
    // otherwise give it a colour.
    auto mine = [&](int16_t s) {
        return board[s] != kNoPiece && (board[s] >= kWhiteKing) == white;
    };
    std::set<int16_t> out;
    // Walks one direction from the piece. A piece of its own colour stops it before the square, an
    // enemy stops it after the square, which counts as a capture. Without slide it ends after one
    // step. Bishop 1.5 stands on A5: one ray gives B4, C3 and the black rook's D2, the other gives
    // B6 and C7 and stops short of its own knight on D8.
    auto go = [&](int df, int dr, bool slide) {
        for (int k = 1; at(f + df * k, r + dr * k); ++k) {
            int16_t s = sq(f + df * k, r + dr * k);
            if (mine(s)) return;
            out.insert(s);
            if (board[s] != kNoPiece || !slide) return;
        }
    };
    const int orth[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const int diag[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    const int jumps[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                             {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    switch (kind) {
        case kWhiteKing:
        case kWhiteQueen:
            // King and queen share the eight directions and differ only in how far they go.
            // Whether a square is attacked plays no part, so a king's neighbouring squares count
            // even next to enemy pieces.
            for (auto& d : orth) go(d[0], d[1], kind == kWhiteQueen);
            for (auto& d : diag) go(d[0], d[1], kind == kWhiteQueen);
            break;
        case kWhiteRook:
            for (auto& d : orth) go(d[0], d[1], true);
            break;
        case kWhiteBishop:
            for (auto& d : diag) go(d[0], d[1], true);
            break;
        case kWhiteKnight:
            for (auto& d : jumps) go(d[0], d[1], false);
            break;
        case kWhitePawn: {
            const int dir = white ? 1 : -1;
            if (at(f, r + dir) && board[sq(f, r + dir)] == kNoPiece) {
                out.insert(sq(f, r + dir));
                // The double step is tried only once the single step is known to be free, so a
                // pawn can't jump over a blocker. The start row, 1 for White and 6 for Black, also
                // keeps r + 2 * dir on the board.
                if (r == (white ? 1 : 6) && board[sq(f, r + 2 * dir)] == kNoPiece)
                    out.insert(sq(f, r + 2 * dir));
            }
            for (int df : {-1, 1})
                if (at(f + df, r + dir)) {
                    int16_t s = sq(f + df, r + dir);
                    // A pawn goes diagonally only onto an enemy piece. An empty diagonal square is
                    // never added, so en passant is not counted.
                    if (board[s] != kNoPiece && !mine(s)) out.insert(s);
                }
            break;
        }
    }
    return out;
}

// One run of exercises with the name that failure messages show. The entries point into the
// lessons' own global data and are not owned.
struct Series {
    std::string name;
    ExSerItem* entries;
    int16_t count;
    bool capturesLater;  // the first half of the series has no capture
};

// Gathers two series and one help example from each piece lesson, then the ten review exercises.
// The const_cast on the help is there because Series holds a non-const pointer; the data test that
// walks this list only reads through it.
std::vector<Series> everySeries() {
    std::vector<Series> out;
    for (const PieceLesson* l : Family) {
        std::string n = l->number[1];
        out.push_back({n + " series 1", l->series1, l->count, true});
        out.push_back({n + " series 2", l->series2, l->count, true});
        out.push_back({n + " help", const_cast<ExSerItem*>(l->help), 1, false});
    }
    out.push_back({"LESSON 2.h", ExSer1B, 10, false});
    return out;
}

// Checks each listed solution against the computed moves in both directions: a missing square
// fails as much as one too many. It also expects the data in its unplayed state, with 2 points and
// nothing found, so tests that play exercises have to put it back.
TEST(PieceLessonData, EverySolutionIsWhereTheFirstPieceGoes) {
    for (const Series& s : everySeries())
        for (int16_t i = 0; i < s.count; ++i) {
            const ExMarkRec& ex = rec(s.entries[i]);
            std::set<int16_t> listed, occupied;
            for (int16_t k = 0; k < ex.nSol; ++k) listed.insert(NameToSquare(ex.sol[k]));
            for (int16_t k = 0; k < ex.nCnf; ++k) occupied.insert(NameToSquare(ex.cnf[k].square));
            // A set drops duplicates, so a smaller size than nSol means that a square is listed
            // twice. The next check does the same for two pieces placed on one square.
            EXPECT_EQ(listed.size(), static_cast<size_t>(ex.nSol)) << s.name << " " << i + 1;
            EXPECT_EQ(occupied.size(), static_cast<size_t>(ex.nCnf)) << s.name << " " << i + 1;
            EXPECT_EQ(listed, reach(ex)) << s.name << " " << i + 1;
            EXPECT_EQ(s.entries[i].points, 2) << s.name << " " << i + 1;
            for (int16_t q = 0; q < 64; ++q) EXPECT_EQ(ex.found[q], 0);
            bool captures = false;
            // The solutions were just compared with reach, which leaves out squares held by the
            // piece's own side, so an occupied square among them is a capture.
            for (int16_t q : listed) captures |= occupied.count(q) > 0;
            // The halves come from integer division: with 8 exercises the first four must be free
            // of captures, with 5 only the first two. The later ones may have captures but are not
            // required to.
            if (s.capturesLater && i < s.count / 2) {
                EXPECT_FALSE(captures) << s.name << " " << i + 1 << " is asked without captures";
            }
        }
    // The help examples: the piece alone on D4.
    for (const PieceLesson* l : Family) {
        const ExMarkRec& h = rec(*l->help);
        EXPECT_EQ(h.nCnf, 1);
        EXPECT_STREQ(h.cnf[0].square, "D4");
    }
}

TEST(PieceLessonData, TheReviewHelpsWithTheExamplesOfEachPiece) {
    for (int16_t i = 0; i < 10; ++i) {
        int16_t piece = rec(ExSer1B[i]).cnf[0].piece, helper = rec(*HelpFin[i]).cnf[0].piece;
        // The help examples use the white piece whatever the colour in the exercise, so a black
        // piece is moved up by 6 before comparing. HelpFin must keep the same order as ExSer1B.
        EXPECT_EQ(piece >= kWhiteKing ? piece : piece + 6, helper) << i + 1;
    }
}

// What veldaro-lessons prints for these lessons.
TEST(PieceLessonData, EveryExerciseIsInTheLessonDump) {
    // Stands in for the printing writer and keeps the records in memory, in the order the lessons
    // hand them over.
    struct Collect : ExerciseWriter {
        std::vector<ExerciseDump> records;
        void write(const ExerciseDump& d) override { records.push_back(d); }
    } out;
    for (int16_t slot = 2; slot <= 8; ++slot) LessonAt(slot)->dump(out);
    std::map<std::string, int> perSeries;
    for (const ExerciseDump& d : out.records) {
        EXPECT_EQ(d.kind, "mark");
        ++perSeries[d.lesson + "/" + std::to_string(d.series)];
    }
    std::map<std::string, int> expected = {{"2b/1", 8}, {"2b/2", 8}, {"2h/1", 10}};
    for (const char* l : {"2c", "2d", "2e", "2f", "2g"})
        expected[std::string(l) + "/1"] = expected[std::string(l) + "/2"] = 5;
    // Comparing whole maps also catches a series or lesson that should not be there, not just a
    // wrong count.
    EXPECT_EQ(perSeries, expected);
    // Bishop 1.5 as a rules library reads it: White to move, the bishop on a5.
    auto bishop = std::find_if(out.records.begin(), out.records.end(), [](const ExerciseDump& d) {
        return d.lesson == "2d" && d.series == 1 && d.exercise == 5;
    });
    // Must be an ASSERT: the lines below dereference the iterator, which is not allowed at the end
    // of the vector.
    ASSERT_NE(bishop, out.records.end());
    EXPECT_EQ(bishop->fen, "3N4/3n4/8/B7/8/3R4/1P1r4/8 w - - 0 1");
    // The vectors are compared in order, so this fixes the sequence in which the squares are
    // written as well as the squares themselves. D2 is included because the black rook there can
    // be captured.
    EXPECT_EQ(bishop->answer, (std::vector<std::string>{"b4", "c3", "d2", "b6", "c7"}));
}

// Exercises, scores, board and language are globals shared by all the tests, so the fixture
// restores them around each one. Most tests first queue the learner's keys, clicks and
// checkpoints, then call the lesson code, which consumes them as it runs.
class PieceLessons : public Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        InitDrawBoard();
        resetAll();
        MenuReq = 0;
    }
    // Undoes SetUp in reverse: progress first, then the square lights and hot squares while the
    // board still exists, then the board, and the shell last. The language goes back to 1 because
    // one test steps through all five.
    void TearDown() override {
        resetAll();
        _DLightSq();
        for (int16_t s = 0; s < 64; ++s) DHotSq(s);
        NoInitDrawBoard();
        Lang = 1;
        Shell::TearDown();
    }
    static void resetAll() {
        for (const PieceLesson* l : Family) ResetLesson(l->entry);
        ResetAllLessons();
    }
    // For tests that call the exercise functions directly and so miss the screen a lesson would
    // set up. The texts drawn so far are dropped, so later checks see only what the tested code
    // writes. A failed ASSERT here leaves only this method, not the calling test.
    void lessonScreen() {
        MSi = 20;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        NPlotBlob(0, 0, 1);
        NRefreshScreen();
        hl::clearDrawnTexts();
    }
    // One visit of a menu entry: the lesson, then the way out of it.
    void visit(int entry) {
        // The previous visit may have ended with a menu request, which would otherwise still be
        // set when this one starts. Texts are cleared before the run and not after it, so a test
        // can examine everything the visit wrote.
        MenuReq = 0;
        hl::clearDrawnTexts();
        static_cast<void>(LessonAt(entry)->run());
        ExitLess();
    }
    // The same visit made through RunPieceLesson directly, for tests that need to know how the
    // lesson ended. The menu entry's own run gives its result to no one above.
    Result visit(const PieceLesson& l) {
        MenuReq = 0;
        hl::clearDrawnTexts();
        Result r = RunPieceLesson(l);
        ExitLess();
        return r;
    }
    // The title picture cut short with a key, then the lesson screen after its fade-in.
    static void titlePicture(int lessonScreenKey) {
        anyKey();
        keyAfter(kSettleMs, lessonScreenKey);
    }
    // The lesson screen ended with the right arrow: no presentation.
    static void skipPresentation() {
        anyKey();
        rightArrow();
    }
    // Queues a complete right answer: each solution square, OK, then the time for the verdict. It
    // must be called before the lesson runs, and squares already found may be picked again.
    static void answerRight(const ExSerItem& e) {
        const ExMarkRec& ex = rec(e);
        for (int16_t k = 0; k < ex.nSol; ++k) square(ex.sol[k]);
        okKey();
        verdict();
    }
    // An exercise with 0 points counts as finished, so this leaves a single one to play. Passing
    // -1 for open finishes the whole series. The open one keeps its points, which are 2 only after
    // a reset.
    static void finishAllBut(ExSerItem* series, int16_t count, int16_t open) {
        for (int16_t n = 0; n < count; ++n)
            if (n != open) series[n].points = 0;
    }
};

TEST_F(PieceLessons, TheTextsFitTheirLines) {
    lessonScreen();
    struct Case {
        const LangText* text;
        int16_t first, last;  // the lines it may use
    } cases[] = {
        {&tb2000king, 3, 3}, {&tb2001king, 5, 6}, {&tb2002king, 1, 1}, {&tb2003king, 1, 2},
        {&tb2004king, 3, 9}, {&tb2000r, 3, 3},    {&tb2001r, 1, 1},    {&tb2003r, 1, 2},
        {&tb2004r, 3, 9},    {&tb2000a, 3, 3},    {&tb2001a, 1, 1},    {&tb2003a, 1, 2},
        {&tb2004a, 3, 9},    {&tb2000q, 3, 3},    {&tb2001q, 1, 1},    {&tb2003q, 1, 2},
        {&tb2004q, 3, 9},    {&tb2000kn, 3, 3},   {&tb2001kn, 1, 1},   {&tb2003kn, 1, 2},
        {&tb2004kn, 3, 9},   {&tb2000w, 3, 3},    {&tb2001w, 1, 1},    {&tb2003w, 1, 2},
        {&tb2004w, 3, 9},    {&tb2005w, 3, 9},    {&tb2006w, 10, 10},  {&tb2007w, 10, 10},
        {&tb2000fin, 1, 1},  {&tb2001fin, 3, 4},  {&tb2002fin, 2, 8},  {&tb2010f, 1, 1},
        {&tb2011f, 1, 1},    {&tb2012f, 1, 1},    {&tb2013f, 1, 1},    {&tb2014f, 1, 1},
        {&tb2015f, 1, 1},    {&tb2200f, 1, 1},    {&tb2201f, 3, 3},    {&tb2202f, 3, 3},
        {&tb2203f, 1, 8},
    };
    for (const Case& c : cases)
        for (int16_t lang = 0; lang < 5; ++lang) {
            const char* s = (*c.text)[lang];
            hl::clearDrawnTexts();
            _MyTxt(c.first, s);
            // The text is put together again from the pieces drawn, with a space at each line
            // break, and must equal the source string. A word lost at a line's end or below the
            // panel shows up here, while the y check catches text running past its last allowed
            // line.
            std::string all;
            for (const auto& t : panelTexts()) {
                EXPECT_LE(t.y, 74 + 8 * c.last) << s;
                all += (all.empty() ? "" : " ") + t.text;
            }
            EXPECT_EQ(all, s);  // nothing cut off
        }
}

// ---- One exercise --------------------------------------------------------------------------

TEST_F(PieceLessons, WrongSquaresEndTheAttemptAndKeepWhatWasFound) {
    lessonScreen();
    struct Case {
        const char* what;
        ExSerItem* entry;
        std::vector<const char*> picks;
        Result result;
    } cases[] = {
        {"bishop 1.5: D8 holds its own knight", &ExSer1A[4], {"B4", "D8"}, Result::Wrong},
        {"bishop 1.5 right", &ExSer1A[4], {"C3", "D2", "B6", "C7"}, Result::Ok},
        {"pawn 1.3: D5 is blocked", &ExSer1P[2], {"D5"}, Result::Wrong},
        {"pawn 1.3 right", &ExSer1P[2], {"C5"}, Result::Ok},
        {"the rook's own square", &ExSer2T[0], {"C6"}, Result::Wrong},
        {"the king's own square", &ExSer1K[0], {"C7", "D6"}, Result::Wrong},
        {"knight 1.4: H2 holds its own rook", &ExSer1C[3], {"H4", "H2"}, Result::Wrong},
    };
    for (const Case& c : cases) {
        squares(c.picks);
        // A wrong square ends the attempt by itself. An OK queued after it would be left over and
        // reach the next case, so only the right answers get one.
        if (c.result == Result::Ok) okKey();
        EXPECT_EQ(MakeExL2(c.entry), c.result) << c.what;
    }
    // What was found before the wrong squares stays found.
    for (const char* s : {"B4", "C3", "D2", "B6", "C7"})
        EXPECT_EQ(rec(ExSer1A[4]).found[NameToSquare(s)], 1);
    // The wrong square itself must not be recorded as found, while C7, picked by the king before
    // its wrong square, must be. The bishop's second attempt relies on this: it leaves out B4 and
    // is still right.
    EXPECT_EQ(rec(ExSer1A[4]).found[NameToSquare("D8")], 0);
    EXPECT_EQ(rec(ExSer1K[0]).found[NameToSquare("C7")], 1);
}

TEST_F(PieceLessons, MarkingWithTheKeyboardAlone) {
    // From A1 two steps right and two up lead to C3, which Insert marks; one more step up leads to
    // C4. The board is initialised again below because the restart comes after the fixture's
    // SetUp.
    restart(false);  // no mouse: the cursor starts on A1
    InitDrawBoard();
    lessonScreen();
    // Pawn 1.1 on C2: C3 and C4, the cursor moved with the arrows and Insert marking.
    for (int k : {key::Right, key::Right, key::Up, key::Up, key::Insert, key::Up, key::Insert})
        extendedAfter(kSettleMs, k);
    okKey();
    EXPECT_EQ(MakeExL2(&ExSer1P[0]), Result::Ok);
    EXPECT_EQ(rec(ExSer1P[0]).found[NameToSquare("C3")], 1);
    EXPECT_EQ(rec(ExSer1P[0]).found[NameToSquare("C4")], 1);
}

TEST_F(PieceLessons, TheInstructionTurnsToCapturesHalfWayThroughTheSeries) {
    lessonScreen();
    struct Case {
        ExSerItem* series;
        int16_t count;
        const char* name;
    } cases[] = {{ExSer1K, 8, "KING"}, {ExSer2K, 8, "KING"}, {ExSer1T, 5, "THE ROOK"}};
    for (const Case& c : cases) {
        hl::clearDrawnTexts();
        MenuReq = 0;
        // Each right arrow passes over one exercise unanswered, and the menu key then ends the
        // series.
        for (int16_t n = 0; n < c.count; ++n) rightArrow();
        menuKey();
        int16_t won = 0, lost = 0, percent = 0;
        EXPECT_EQ(ExerR(c.series, won, lost, percent, c.name, &HelpKing, c.count), Result::Menu);
        // Each heading: the instruction's lines, the line that says OK ends the exercise on
        // line 8, then the counter.
        std::vector<std::string> instructions;
        std::string lines;
        for (const auto& t : panelTexts(1, 10)) {
            if (t.y == 74 + 8 * 2) lines.clear();
            if (t.y >= 74 + 8 * 2 && t.y <= 74 + 8 * 8) lines += t.text + " ";
            if (t.y == 74 + 8 * 10) instructions.push_back(lines);
        }
        // There is one heading at the start and one after each arrow, so 8 arrows give 9 headings.
        // The extra one is counted but its wording isn't compared.
        ASSERT_EQ(instructions.size(), static_cast<size_t>(c.count + 1)) << c.name;
        const std::string ok = std::string(tuMarkOk[1]) + " ";
        for (int16_t n = 0; n < c.count; ++n)
            EXPECT_EQ(instructions[n] == std::string(tu0002[1]) + " " + ok, n < c.count / 2)
                << c.name << " " << n + 1;
        EXPECT_EQ(instructions[c.count - 1], std::string(tu0003[1]) + " " + ok);
    }
}

// ---- Whole lessons ---------------------------------------------------------------------------

std::string finalScore(int16_t lang, int total, int percent) {
    char s[40];
    std::snprintf(s, sizeof s, "%s%d %s%d", t0002[lang], total, t0003[lang], percent);
    return s;
}

TEST_F(PieceLessons, EveryMenuEntryRunsItsLessonFromTitleToScoreInEveryLanguage) {
    for (int entry = 2; entry <= 8; ++entry)
        for (int16_t lang = 0; lang < 5; ++lang) {
            resetAll();
            Lang = lang;
            if (entry < 8) {
                const PieceLesson& l = *Family[entry - 2];
                finishAllBut(l.series1, l.count, static_cast<int16_t>(l.count - 1));
                // The finished exercises need their points in the score as well, or the percentage
                // would not come out. For the king that is 2 * 7 = 14, and the last answer brings
                // it to 16 with nothing lost, so 100 percent.
                l.score1.won = static_cast<int16_t>(2 * (l.count - 1));
                skipPresentation();
                anyKey();  // the exercises' heading
                answerRight(l.series1[l.count - 1]);
                anyKey();  // the final score
                visit(entry);
                // The lesson's name is also written elsewhere on the way, so only the text at
                // height 36 proves that the title picture was shown.
                bool titled = false;  // the title picture's title, over the picture
                for (const auto& t : hl::drawnTexts())
                    titled |= t.y == 36 && t.text == l.name[lang];
                EXPECT_TRUE(titled) << entry << " " << lang;
                EXPECT_TRUE(wrote(l.number[lang])) << entry << " " << lang;
                EXPECT_TRUE(wrote(l.name[lang])) << entry << " " << lang;
                EXPECT_TRUE(wrote(finalScore(lang, 2 * l.count, 100))) << entry << " " << lang;
                // The first series stays finished and the second untouched: the visit ends after
                // one series without a reset, as the lesson still has exercises to offer.
                EXPECT_EQ(l.series1[l.count - 1].points, 0);
                EXPECT_EQ(l.series2[0].points, 2);
            } else {
                // Only the ninth exercise is open and 18 points are already won, so its 2 points
                // make 20 and 100 percent. Completing the review resets it at once, which the last
                // two checks of this branch confirm.
                finishAllBut(ExSer1B, 10, 8);
                ScoreTotFin = 18;
                anyKey();  // the title screen
                answerRight(ExSer1B[8]);
                anyKey();  // the final score
                anyKey();  // the grade
                visit(entry);
                EXPECT_TRUE(wrote(tb2000fin[lang])) << lang;
                EXPECT_TRUE(wrote((*TitlesFin[8])[lang])) << lang;
                EXPECT_TRUE(wrote(finalScore(lang, 20, 100))) << lang;
                EXPECT_TRUE(wrote(tb2202f[lang])) << lang;
                EXPECT_EQ(ExSer1B[8].points, 2);  // started afresh
                EXPECT_EQ(ScoreTotFin, 0);
            }
            // No queued input may be left over. A pause that disappeared from the lesson would
            // leave its key unused and fail here.
            EXPECT_TRUE(hl::scriptDone()) << entry << " " << lang;
        }
}

TEST_F(PieceLessons, TheRightArrowAtTheFirstPauseGoesStraightToTheExercises) {
    const std::string title = firstLineOf(tb2003r[1]);
    skipPresentation();
    settle();
    // The checkpoint runs while the lesson is waiting, so the heading is seen on the way and not
    // just at the end.
    hl::checkpoint([] {
        EXPECT_TRUE(wrote("EXERCISES"));
        EXPECT_TRUE(wrote("LESSON 2.c"));
    });
    menuKey();
    EXPECT_EQ(visit(RookLesson), Result::Menu);
    EXPECT_FALSE(wrote(title));
    EXPECT_EQ(ExSer1T[0].points, 2);
}

TEST_F(PieceLessons, EachPresentationPlaysToItsEndAndLeavesTheBoardEmpty) {
    struct Piece {
        const char* square;
        int16_t code;
    };
    struct Case {
        const PieceLesson* lesson;
        int pauses;
        std::vector<Piece> last;  // the board at the last pause
    } cases[] = {
        {&KingLesson, 5, {{"A1", kWhiteKing}, {"E4", kBlackKing}}},
        {&RookLesson, 6, {{"F5", kWhiteRook}}},
        {&BishopLesson, 6, {{"E6", kWhiteBishop}}},
        {&QueenLesson, 8, {{"F3", kWhiteQueen}}},
        {&KnightLesson, 9, {{"B4", kWhiteKnight}}},
        {&PawnLesson,
         17,
         {{"A3", kWhitePawn},
          {"B2", kWhitePawn},
          {"C2", kWhitePawn},
          {"E4", kWhitePawn},
          {"F2", kWhitePawn},
          {"G2", kWhitePawn},
          {"H2", kWhitePawn},
          {"B8", kWhiteQueen},
          {"A5", kBlackPawn},
          {"D6", kBlackPawn},
          {"E6", kBlackPawn},
          {"F7", kBlackPawn},
          {"G5", kBlackPawn},
          {"H5", kBlackPawn}}},
    };
    lessonScreen();
    for (const Case& c : cases) {
        // Every pause but the last gets its key after 10 seconds. The last is split into 9
        // seconds, a look at the board and 1 second more, so the board is seen after its movements
        // and before the closing cleanup.
        for (int n = 1; n < c.pauses; ++n) keyAfter(10000, 'a');
        hl::wait(9000);
        hl::checkpoint([&] {
            // All 64 squares are compared, not only the listed ones, so a piece left behind from
            // an earlier step of the presentation fails too.
            for (int16_t s = 0; s < 64; ++s) {
                int16_t expected = kNoPiece;
                for (const Piece& p : c.last)
                    if (NameToSquare(p.square) == s) expected = p.code;
                EXPECT_EQ(IsPiece(s), expected) << c.lesson->number[1] << " square " << s;
            }
        });
        keyAfter(1000, 'a');
        hl::clearDrawnTexts();
        c.lesson->present();
        // Together with the keys queued above, this ties the presentation to the number of pauses
        // in its case.
        EXPECT_TRUE(hl::scriptDone()) << c.lesson->number[1];
        for (int16_t s = 0; s < 64; ++s) EXPECT_EQ(IsPiece(s), kNoPiece) << c.lesson->number[1];
    }
}

TEST_F(PieceLessons, ThePresentationMayBeSeenAgain) {
    const std::string title = firstLineOf(tb2003kn[1]);
    // Any key other than the right arrow leads on from the lesson screen to the presentation.
    titlePicture('a');  // the lesson screen: on to the presentation
    anyKey();           // the movement's page
    hl::wait(8000);
    hl::checkpoint([] {  // the first jump, in two legs
        // The jump from D5 to C7 is one file and two rows. After 8 seconds the knight must have
        // arrived and its starting square must be empty.
        EXPECT_EQ(IsPiece(NameToSquare("C7")), kWhiteKnight);
        EXPECT_EQ(IsPiece(NameToSquare("D5")), kNoPiece);
    });
    anyKey();
    rightArrow(9000);  // ends it at the second jump
    settle();
    hl::checkpoint([] {  // asked whether to see it again, on an empty board
        for (int16_t s = 0; s < 64; ++s) ASSERT_EQ(IsPiece(s), kNoPiece) << s;
    });
    extendedAfter(0, key::CtrlLeft);  // again
    rightArrow(1000);                 // ended at its first page
    rightArrow(1000);                 // on to the exercises
    menuKey();
    EXPECT_EQ(visit(KnightLesson), Result::Menu);
    // Texts are cleared only at the start of a visit, so the page's title drawn twice means that
    // the presentation really began a second time.
    int titles = 0;
    for (const auto& t : panelTexts())
        if (t.text == title) ++titles;
    EXPECT_EQ(titles, 2);
    EXPECT_TRUE(wrote("EXERCISES"));
}

TEST_F(PieceLessons, AFirstSeriesAtSixtyPercentEndsTheVisitWithoutTheSecond) {
    const std::string advice = firstLineOf(t0161[1]);
    finishAllBut(ExSer1A, 5, 4);
    // The last answer makes 6 won against 4 lost, 6 of 10. Exactly 60 percent must count as
    // enough, so the advice is not shown.
    ScoreTot1A = 4;  // with the last 2 points: 60 %
    ScoreLost1A = 4;
    skipPresentation();
    anyKey();
    answerRight(ExSer1A[4]);
    anyKey();  // the final score
    EXPECT_EQ(visit(BishopLesson), Result::Nothing);
    EXPECT_TRUE(wrote("Tot.6 Perc.60"));
    EXPECT_FALSE(wrote(advice));
    EXPECT_FALSE(wrote("Exer. 1 of 5"));
    // The score has to survive the visit, because the next one uses the finished first series to
    // go straight to the second.
    EXPECT_EQ(ScoreTot1A, 6);  // no reset

    skipPresentation();
    anyKey();
    settle();
    hl::checkpoint([] {  // the second series' first exercise
        EXPECT_TRUE(wrote("Exer. 1 of 5"));
        EXPECT_EQ(IsPiece(NameToSquare("H3")), kWhiteBishop);
    });
    menuKey();
    EXPECT_EQ(visit(BishopLesson), Result::Menu);
    EXPECT_EQ(ScoreTot1A, 6);
}

TEST_F(PieceLessons, BelowSixtyPercentTheSecondSeriesIsOffered) {
    const std::string advice = firstLineOf(t0161[1]), offer = firstLineOf(t0190[1]);
    struct Case {
        bool accept;
        Result result;
    } cases[] = {{true, Result::Menu}, {false, Result::Forward}};
    for (const Case& c : cases) {
        resetAll();
        finishAllBut(ExSer1A, 5, 4);
        ScoreTot1A = 4;
        // 6 won and 8 lost give 6 / 14 = 42.86 percent, shown as 42: the fraction is cut off and
        // not rounded.
        ScoreLost1A = 8;
        skipPresentation();
        anyKey();
        answerRight(ExSer1A[4]);
        anyKey();  // the advice and the score
        if (c.accept) {
            okKey();
            anyKey();  // the second series' heading
            menuKey();
        } else {
            anyKey();
        }
        EXPECT_EQ(visit(BishopLesson), c.result);
        EXPECT_TRUE(wrote(advice));
        EXPECT_TRUE(wrote("Tot.6 Perc.42"));
        EXPECT_TRUE(wrote(offer));
        // Only the last exercise of the first series was open, so a counter showing 1 of 5 can
        // come only from the second series.
        EXPECT_EQ(wrote("Exer. 1 of 5"), c.accept);
    }
}

TEST_F(PieceLessons, TheSecondSeriesEndsWithTheScoreAndStartsTheLessonAfresh) {
    const std::string advice = firstLineOf(t0170[1]);
    // The wrong square costs one of the last exercise's 2 points, so 8 becomes 9 won. With nothing
    // lost before, that is 9 of 10, or 90 percent; with 20 lost before, 9 of 30, or 30 percent,
    // which brings the advice.
    for (int16_t lost : {0, 20}) {
        resetAll();
        finishAllBut(ExSer1D, 5, -1);
        finishAllBut(ExSer2D, 5, 4);
        ScoreTot1D = 10;
        ScoreTot2D = 8;
        ScoreLost2D = lost;
        skipPresentation();
        anyKey();
        square("G1");  // found before the wrong square
        square("B2");
        verdict();
        answerRight(ExSer2D[4]);
        anyKey();  // the final score
        EXPECT_EQ(visit(QueenLesson), Result::Nothing) << lost;
        EXPECT_TRUE(wrote(lost ? "Tot.9 Perc.30" : "Tot.9 Perc.90")) << lost;
        EXPECT_EQ(wrote(advice), lost != 0) << lost;
        for (ExSerItem* series : {ExSer1D.begin(), ExSer2D.begin()})
            for (int n = 0; n < 5; ++n) {
                EXPECT_EQ(series[n].points, 2);
                // Found squares must be cleared along with the points, or the fresh lesson would
                // start with squares already marked. G1, found before the wrong square, would show
                // it.
                for (int16_t q = 0; q < 64; ++q) EXPECT_EQ(rec(series[n]).found[q], 0);
            }
        for (int16_t v :
             {ScoreTot1D, ScoreLost1D, ScorePerCent1D, ScoreTot2D, ScoreLost2D, ScorePerCent2D})
            EXPECT_EQ(v, 0);
    }
}

// Alt+M during the last "RIGHT !" leaves before the closing score and its reset; the next
// visit finds nothing open and starts the lesson afresh instead of offering nothing for good.
TEST_F(PieceLessons, AMenuRequestAtTheLastRightStartsTheNextVisitAfresh) {
    finishAllBut(ExSer1T, 5, -1);
    finishAllBut(ExSer2T, 5, 4);
    ScoreTot2T = 8;
    skipPresentation();
    anyKey();
    squares({"F1", "G1"});
    okKey();
    // The request has to fall inside the verdict, after the points are booked but before the
    // closing score. That is why the total below is 8 + 2 = 10 and the exercise has 0 points, yet
    // nothing has been reset.
    menuKey(300);  // while "RIGHT !" blinks
    EXPECT_EQ(visit(RookLesson), Result::Menu);
    EXPECT_EQ(ExSer2T[4].points, 0);
    EXPECT_EQ(ScoreTot2T, 10);  // no closing score, no reset

    skipPresentation();
    anyKey();
    settle();
    hl::checkpoint([] {  // the first exercise of the first series, nothing found
        EXPECT_TRUE(wrote("Exer. 1 of 5"));
        EXPECT_EQ(IsPiece(NameToSquare("F3")), kWhiteRook);
        // Checks the board's marks themselves, since squares found in the earlier round would be
        // drawn here if the reset had missed them.
        for (int16_t s = 0; s < 64; ++s) ASSERT_EQ(BrdCnf[s].mark, kNoMark) << s;
    });
    menuKey();
    EXPECT_EQ(visit(RookLesson), Result::Menu);
    EXPECT_EQ(ExSer2T[4].points, 2);
    EXPECT_EQ(ScoreTot2T, 0);

    // The review, the same way.
    finishAllBut(ExSer1B, 10, 8);
    ScoreTotFin = 18;
    anyKey();
    square("H7");
    okKey();
    menuKey(300);
    visit(8);
    EXPECT_EQ(ScoreTotFin, 20);
    anyKey();
    settle();
    hl::checkpoint([] {
        EXPECT_TRUE(wrote("Exer. 1 of 10"));
        EXPECT_EQ(IsPiece(NameToSquare("C3")), kWhiteBishop);
    });
    menuKey();
    visit(8);
    EXPECT_EQ(ExSer1B[8].points, 2);
    EXPECT_EQ(ScoreTotFin, 0);
}

// ---- The review, Lesson 2h ------------------------------------------------------------------

TEST_F(PieceLessons, ReviewSixAcceptsOnlyTheEmptySquare) {
    lessonScreen();
    struct Case {
        std::vector<const char*> picks;
        Result result;
    } cases[] = {{{"A2"}, Result::Wrong}, {{"C1"}, Result::Wrong}, {{"B1"}, Result::Ok}};
    for (const Case& c : cases) {
        squares(c.picks);
        if (c.result == Result::Ok) okKey();
        EXPECT_EQ(MakeExL2(&ExSer1B[5]), c.result) << c.picks[0];
    }
}

TEST_F(PieceLessons, ReviewPromotionsOfferTheColourOfThePawn) {
    struct Case {
        int16_t exercise;
        const char *from, *to;
        bool chooseKnight;  // by a click on its cell, else the queen with Enter
        int16_t piece;
    } cases[] = {
        {6, "C7", "D8", true, kWhiteKnight},
        {9, "E2", "F1", false, kBlackQueen},
        {9, "E2", "F1", true, kBlackKnight},
    };
    lessonScreen();
    for (const Case& c : cases) {
        // Exercise index 9 is played twice, once for each piece chosen, so its points and the
        // score must be restored before each case.
        resetAll();
        finishAllBut(ExSer1B, 10, c.exercise);
        answerRight(ExSer1B[c.exercise]);
        // The choice of piece appears only after the pawn has moved, so a click or Enter sent
        // earlier would miss it.
        hl::wait(2500);  // the pawn's move
        if (c.chooseKnight)
            clickHot(31, 148);
        else
            keyAfter(0, key::Enter);
        settle();
        hl::checkpoint([&] {
            // The chosen piece must replace the pawn on the target square in the pawn's own
            // colour, with the start square empty and the answer's mark gone.
            EXPECT_EQ(IsPiece(NameToSquare(c.to)), c.piece) << c.to;
            EXPECT_EQ(IsPiece(NameToSquare(c.from)), kNoPiece) << c.from;
            EXPECT_EQ(BrdCnf[NameToSquare(c.to)].mark, kNoMark) << c.to;
        });
        anyKey();
        EXPECT_EQ(Exerl(ExSer1B, ScoreTotFin, ScoreLostFin, ScorePerCentFin, 10), Result::Done);
        EXPECT_EQ(ScoreTotFin, 2);
        EXPECT_TRUE(hl::scriptDone());
    }
}

TEST_F(PieceLessons, ReviewHelpShowsThePiecesOwnExampleForOnePoint) {
    lessonScreen();
    finishAllBut(ExSer1B, 10, 2);
    helpKey();
    settle();
    // On an empty board a queen on D4 has 14 squares along row and file and 13 on the diagonals,
    // 27 in all. Marks are compared both ways, so neither a missing nor an extra one passes.
    hl::checkpoint([] {  // the queen on D4 with its 27 squares
        const ExMarkRec& h = rec(HelpQueen);
        for (int16_t s = 0; s < 64; ++s) {
            EXPECT_EQ(IsPiece(s), s == NameToSquare("D4") ? kWhiteQueen : kNoPiece) << s;
            EXPECT_EQ(BrdCnf[s].mark != kNoMark, _TestInSol(s, h.sol, h.nSol) == 1) << s;
        }
    });
    anyKey();
    settle();
    hl::checkpoint([] {  // the exercise again
        EXPECT_EQ(IsPiece(NameToSquare("G2")), kBlackQueen);
        EXPECT_EQ(IsPiece(NameToSquare("D4")), kNoPiece);
    });
    answerKey();
    anyKey();
    helpKey();  // on an exercise worth nothing now
    anyKey();
    menuKey();
    EXPECT_EQ(Exerl(ExSer1B, ScoreTotFin, ScoreLostFin, ScorePerCentFin, 10), Result::Menu);
    EXPECT_EQ(ExSer1B[2].points, 0);
    // The exercise starts with 2 points: the first help takes one and asking for the answer takes
    // the other. The second help finds 0 points and must not push the loss to 3.
    EXPECT_EQ(ScoreLostFin, 2);  // one for the help, one left for the answer
    EXPECT_EQ(ScoreTotFin, 0);
    EXPECT_TRUE(wrote("Queen"));
}

TEST_F(PieceLessons, ReviewGradesThePercentageInWords) {
    lessonScreen();
    // The percentages come in pairs on either side of each limit: 81 and 80, 61 and 60, 31 and 30.
    // 100 and 0 cover the ends.
    struct Case {
        int16_t percent;
        const char* grade;  // on its line in the title colour, or none
        int16_t line;
        bool advice;
        int16_t adviceLine;
    } cases[] = {
        {100, "OUTSTANDING!", 3, false, 0}, {81, "OUTSTANDING!", 3, false, 0},
        {80, "EXCELLENT", 3, false, 0},     {61, "EXCELLENT", 3, false, 0},
        {60, "FAIR", 1, true, 2},           {31, "FAIR", 1, true, 2},
        {30, nullptr, 0, true, 1},          {0, nullptr, 0, true, 1},
    };
    const std::string advice = firstLineOf(tb2203f[1]);
    for (const Case& c : cases) {
        hl::clearDrawnTexts();
        GradeFin(c.percent);
        std::vector<hl::DrawnText> shown = panelTexts();
        int grades = 0;
        for (const auto& t : shown) {
            for (const char* g : {"OUTSTANDING!", "EXCELLENT", "FAIR"})
                if (t.text == g) {
                    ++grades;
                    // The empty string replaces a null grade, because comparing a std::string with
                    // a null pointer is undefined. A grade word drawn at 30 percent or below then
                    // fails as a plain mismatch.
                    EXPECT_EQ(t.text, c.grade ? c.grade : "") << c.percent;
                    EXPECT_EQ(t.y, 74 + 8 * c.line) << c.percent;
                    EXPECT_EQ(t.color, colarr[1]) << c.percent;
                }
            if (t.text == advice) {
                EXPECT_TRUE(c.advice) << c.percent;
                EXPECT_EQ(t.y, 74 + 8 * c.adviceLine) << c.percent;
                EXPECT_EQ(t.color, colarr[0]) << c.percent;
            }
        }
        // The loop above checks only words that were drawn, so a missing grade would pass
        // unnoticed without this count.
        EXPECT_EQ(grades, c.grade ? 1 : 0) << c.percent;
        EXPECT_EQ(wrote(advice), c.advice) << c.percent;
    }
}

TEST_F(PieceLessons, ReviewKeepsItsProgressThroughTheMenu) {
    const std::string instruction = firstLineOf(tb2002fin[1]);
    anyKey();
    square("B2");
    menuKey();
    visit(8);
    // Leaving through the menu in the middle of an exercise keeps the square already found and
    // costs no points.
    EXPECT_EQ(rec(ExSer1B[0]).found[NameToSquare("B2")], 1);
    EXPECT_EQ(ExSer1B[0].points, 2);
    EXPECT_TRUE(wrote("Bishop"));
    EXPECT_TRUE(wrote(instruction));

    anyKey();
    settle();
    // On the second visit the mark on B2 has to be drawn again from the stored progress, before
    // the learner picks anything.
    hl::checkpoint([] { EXPECT_NE(BrdCnf[NameToSquare("B2")].mark, kNoMark); });
    menuKey();
    visit(8);
}

}  // namespace
