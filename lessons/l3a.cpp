// Lesson 3a: capturing.
#include "lessons/l3a.h"

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/l2move.h"
#include "lessons/testi_l3.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

using namespace exdata;

// Runs ten exercises on capturing, each built from a placement list whose first piece does the
// capturing and a list of the squares it can take on. The series, the piece names and the help
// entries share one index, so adding or moving an exercise means changing all of them. L3a shows
// the title and hands the series to Exer3_a, which drives it through a Capture runner; the runner
// gets the three counters of Score3a by reference, and L3a ends the lesson with that score.
const ExCnfItem E3_1[5] = {{wB, "e3"}, {wN, "g5"}, {bR, "c1"}, {bN, "e7"}, {bP, "b7"}};
const ExCnfItem E3_2[6] = {{bN, "b3"}, {wQ, "b5"}, {wP, "b4"}, {wR, "d2"}, {wN, "a1"}, {bB, "d4"}};
const ExCnfItem E3_3[5] = {{bR, "f3"}, {wQ, "a3"}, {wN, "d1"}, {wB, "f7"}, {bK, "f6"}};
// From d3 the queen takes on h3, h7 and c2. Her own knight on d7 shields the rook on d8 and her
// own king on b5 shields the knight on a6, so neither is in ES3_4.
const ExCnfItem E3_4[9] = {{wQ, "d3"}, {wK, "b5"}, {wN, "d7"}, {bR, "d8"}, {bR, "f2"},
                           {bB, "c2"}, {bN, "a6"}, {bN, "h7"}, {bP, "h3"}};
const ExCnfItem E3_5[4] = {{bK, "f4"}, {wR, "e3"}, {wP, "h2"}, {bB, "g4"}};
const ExCnfItem E3_6[7] = {{wN, "g6"}, {wQ, "a4"}, {bQ, "h8"}, {bN, "g7"},
                           {bB, "e7"}, {bB, "f5"}, {bR, "d5"}};
// The black knight on d3 stands straight ahead of the pawn, which cannot take it there; c3 holds
// its own bishop, so e3 is the one capture.
const ExCnfItem E3_7[4] = {{wP, "d2"}, {wB, "c3"}, {bN, "d3"}, {bP, "e3"}};
const ExCnfItem E3_8[8] = {{bB, "e6"}, {wQ, "e5"}, {wB, "f2"}, {wP, "f3"},
                           {wN, "h1"}, {wR, "g8"}, {bK, "b3"}, {bQ, "h8"}};
// The previous position without the bishop on e6, with the black queen moved to the head of the
// list because she now does the capturing.
const ExCnfItem E3_9[7] = {{bQ, "h8"}, {wQ, "e5"}, {wB, "f2"}, {wP, "f3"},
                           {wN, "h1"}, {wR, "g8"}, {bK, "b3"}};
const ExCnfItem E3_10[6] = {{bP, "f4"}, {wQ, "g3"}, {wB, "g4"}, {wP, "e3"}, {wN, "f3"}, {bN, "e4"}};

const SquareName ES3_1[1] = {"c1"};
const SquareName ES3_2[2] = {"a1", "d2"};
const SquareName ES3_3[1] = {"a3"};
const SquareName ES3_4[3] = {"h3", "h7", "c2"};
const SquareName ES3_5[1] = {"e3"};
const SquareName ES3_6[2] = {"h8", "e7"};
const SquareName ES3_7[1] = {"e3"};
const SquareName ES3_8[1] = {"g8"};
const SquareName ES3_9[3] = {"h1", "g8", "e5"};
const SquareName ES3_10[2] = {"e3", "g3"};

ExMarkRec ES3_1B = {exercise(E3_1, ES3_1), {}}, ES3_2B = {exercise(E3_2, ES3_2), {}},
          ES3_3B = {exercise(E3_3, ES3_3), {}}, ES3_4B = {exercise(E3_4, ES3_4), {}},
          ES3_5B = {exercise(E3_5, ES3_5), {}}, ES3_6B = {exercise(E3_6, ES3_6), {}},
          ES3_7B = {exercise(E3_7, ES3_7), {}}, ES3_8B = {exercise(E3_8, ES3_8), {}},
          ES3_9B = {exercise(E3_9, ES3_9), {}}, ES3_10B = {exercise(E3_10, ES3_10), {}};

MarkSeries<10> ExSer3b{"ExSer3b", "ExSer3b.found", Score3a,
                       Entries(2, &ES3_1B, &ES3_2B, &ES3_3B, &ES3_4B, &ES3_5B, &ES3_6B, &ES3_7B,
                               &ES3_8B, &ES3_9B, &ES3_10B)};

const LangText* const L3aPieces[10] = {&LNPab, &LNPcn, &LNPtn, &LNPdb, &LNPrn,
                                       &LNPcb, &LNPpb, &LNPan, &LNPdn, &LNPpn};

// Chosen by kind of piece, whatever its colour: exercises 1 and 8, a white and a black bishop,
// share HelpBish.
const ExSerItem* const Help3a[10] = {&HelpBish,   &HelpKnight, &HelpRook, &HelpQueen, &HelpKing,
                                     &HelpKnight, &HelpPawn,   &HelpBish, &HelpQueen, &HelpPawn};

Score Score3a{"Score3a"};
int16_t &ScoreTot3a = Score3a.won, &ScoreLost3a = Score3a.lost, &ScorePerCent3a = Score3a.percent;

extern const LessonEntry Lesson3aEntry;

namespace {

// The marking walk over captures: the capturing piece's name over each exercise, a help that
// shows how that piece moves (Help3a), at the price of a point.
class Capture final : public MarkRunner {
  public:
    // Help3a is fixed here, so a series given to this runner must follow its order and hold at
    // most ten exercises.
    Capture(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count)
        : MarkRunner(series, won, lost, percent, count, Help3a) {}

  private:
    void heading(int16_t i) override {
        settextcolorvga(1, 1, 0);
        DelLine(1);
        WrTxt(1, (*L3aPieces[i])[Lang]);
        BackCol();
    }
    Result make(int16_t i) override { return MakeExL2(&series[i], true); }
    // The outcome is held in r while the cost is booked, so the answer is paid for even when the
    // learner leaves from the solution.
    Result showAnswer(int16_t i) override {
        const Result r = showSolution(i);
        present();
        ScoreShown(series[i].points, lost);
        score(i);
        return r;
    }
};

}  // namespace

Result Exer3_a(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count) {
    _ClearTable();
    _WrMarkOk(_MyTxt(2, t3010[Lang]));
    MyRefTable();
    if (getContinueSosp() == Result::Menu) return Result::Menu;
    return Capture(series, won, lost, percent, count).run();
}

Result L3a() {
    TitleScreen(t3000[Lang], t3001[Lang]);
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;

    ClearTable();
    // When SelNumR returns -1 the exercises are skipped and walk counts as Done, so the lesson
    // goes straight to its ending.
    const Result walk = SelNumR(ExSer3b, 0, 10) != -1
                            ? Exer3_a(ExSer3b, ScoreTot3a, ScoreLost3a, ScorePerCent3a, 10)
                            : Result::Done;
    // Panel and board are cleared before walk is tested, so leaving for the menu and finishing
    // both start from an empty screen.
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    return EndLesson(Lesson3aEntry, Score3a);
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL3a(ExerciseWriter& out);
Kept* const kept[] = {&ExSer3b, &Score3a};
extern const LessonEntry Lesson3aEntry = {
    .slot = 9, .number = "3.a", .title = &tm300a, .run = L3a, .dump = DumpL3a, .kept = kept};
