// Lesson 2h: the review exercises.
#include "lessons/l2fin.h"

#include "app/app.h"
#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/l2move.h"
#include "lessons/testi_l2.h"
#include "rules/reasons.h"
#include "textvga/textvga.h"

using namespace pc;

extern const LessonEntry Lesson2hEntry;

namespace {

const ExCnfItem ExCnf1B[] = {{wB, "C3"}, {wN, "A5"}, {wR, "G7"},
                             {bR, "C1"}, {bQ, "E4"}, {bP, "F6"}};
const SquareName ExSol1B[] = {"A1", "B2", "D4", "E5", "F6", "B4", "D2", "E1"};
const ExCnfItem ExCnf2B[] = {{wK, "D5"}, {wN, "D4"}, {bB, "E3"}, {bP, "A7"}};
const SquareName ExSol2B[] = {"C6", "D6", "E6", "C5", "E5", "C4", "E4"};
const ExCnfItem ExCnf3B[] = {{bQ, "G2"}, {bR, "H5"}, {bN, "F3"},
                             {wN, "G8"}, {wB, "C3"}, {wP, "E4"}};
const SquareName ExSol3B[] = {"F1", "G1", "H1", "A2", "B2", "C2", "D2", "E2", "F2",
                              "H2", "H3", "G3", "G4", "G5", "G6", "G7", "G8"};
const ExCnfItem ExCnf4B[] = {{bP, "E5"}, {wB, "D4"}, {wR, "E3"}, {wR, "G3"}};
const SquareName ExSol4B[] = {"E4", "D4"};
const ExCnfItem ExCnf5B[] = {{bN, "B4"}, {wR, "C6"}, {wK, "C5"}, {wQ, "D3"},
                             {wP, "E3"}, {wP, "E5"}, {bB, "B2"}, {bR, "A6"}};
const SquareName ExSol5B[] = {"A2", "C2", "D3", "D5", "C6"};
const ExCnfItem _2ExCnf1B[] = {{wR, "A1"}, {wQ, "C1"}, {wN, "A2"}, {bB, "B2"}, {bN, "D1"}};
const SquareName _2ExSol1B[] = {"B1"};
const ExCnfItem _2ExCnf2B[] = {{wP, "C7"}, {bN, "D8"}};
const SquareName _2ExSol2B[] = {"C8", "D8"};
const ExCnfItem _2ExCnf3B[] = {{bN, "A8"}, {wP, "A6"}, {bR, "B8"}, {bB, "A7"}, {bP, "C7"}};
const SquareName _2ExSol3B[] = {"B6"};
const ExCnfItem _2ExCnf4B[] = {{wB, "G8"}, {wK, "F7"}, {bN, "F8"}, {bR, "E6"}};
const SquareName _2ExSol4B[] = {"H7"};
const ExCnfItem _2ExCnf5B[] = {{bP, "E2"}, {wR, "F1"}, {wN, "E1"}};
const SquareName _2ExSol5B[] = {"F1"};

ExMarkRec Ex1B = Mark(ExCnf1B, ExSol1B), Ex2B = Mark(ExCnf2B, ExSol2B),
          Ex3B = Mark(ExCnf3B, ExSol3B), Ex4B = Mark(ExCnf4B, ExSol4B),
          Ex5B = Mark(ExCnf5B, ExSol5B);
ExMarkRec _2Ex1B = Mark(_2ExCnf1B, _2ExSol1B), _2Ex2B = Mark(_2ExCnf2B, _2ExSol2B),
          _2Ex3B = Mark(_2ExCnf3B, _2ExSol3B), _2Ex4B = Mark(_2ExCnf4B, _2ExSol4B),
          _2Ex5B = Mark(_2ExCnf5B, _2ExSol5B);

// The exercises that end with the pawn promoting: exercise 7 (white, taking on D8) and
// exercise 10 (black, taking on F1).
struct Promotion {
    int16_t exercise;  // index in the series
    const char* from;
    const char* to;
};
constexpr Promotion Promotions[] = {{6, "C7", "D8"}, {9, "E2", "F1"}};


void title(int16_t line, const LangText& text) {
    settextcolorvga(1, 1, 0);
    _MyTxt(line, text[Lang]);
    BackCol();
}

// The promotion that ends exercise's right answer, if it has one, until a key (its outcome).
Result promote(int16_t exercise) {
    for (const Promotion& p : Promotions) {
        if (p.exercise != exercise) continue;
        const int16_t from = NameToSquare(p.from), to = NameToSquare(p.to);
        SMarkSquare(to);
        MovePiece(from, to);
        PrintPiece(SelPromotePawn(to), to);
        const Result r = getContinueSosp();
        DelLine(9);
        return r;
    }
    return Result::Done;
}

}  // namespace

MarkSeries<10> ExSer1B{
    "ExSer1B", "ExSer1B.found", ScoreFin,
    Entries(2, &Ex1B, &Ex2B, &Ex3B, &Ex4B, &Ex5B, &_2Ex1B, &_2Ex2B, &_2Ex3B, &_2Ex4B, &_2Ex5B)};
const LangText* const TitlesFin[10] = {&tb2015f, &tb2010f, &tb2011f, &tb2012f, &tb2013f,
                                       &tb2014f, &tb2012f, &tb2013f, &tb2015f, &tb2012f};
const ExSerItem* const HelpFin[10] = {&HelpBish, &HelpKing, &HelpQueen,  &HelpPawn, &HelpKnight,
                                      &HelpRook, &HelpPawn, &HelpKnight, &HelpBish, &HelpPawn};
Score ScoreFin{"ScoreFin"};
int16_t &ScoreTotFin = ScoreFin.won, &ScoreLostFin = ScoreFin.lost,
        &ScorePerCentFin = ScoreFin.percent;

namespace {

// The review's marking walk: each exercise under its piece's name, helped by the example of the
// piece's own lesson at a point's price (HelpFin), and a right answer may end with the pawn
// promoting.
class Review final : public MarkRunner {
  public:
    Review(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count)
        : MarkRunner(series, won, lost, percent, count, HelpFin) {}

  private:
    void heading(int16_t i) override {
        _DelLine(1);
        settextcolorvga(1, 1, 0);
        _WrTxt(1, (*TitlesFin[i])[Lang]);
        BackCol();
    }
    Result right(int16_t i) override {
        sayRight(i);
        return promote(i);
    }
};

}  // namespace

Result Exerl(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count) {
    return Review(series, won, lost, percent, count).run();
}

void GradeFin(int16_t percent) {
    _ClearTable();
    if (percent > 80) {
        title(3, tb2202f);
    } else if (percent > 60) {
        title(3, tb2201f);
    } else if (percent > 30) {
        title(1, tb2200f);
        _MyTxt(2, tb2203f[Lang]);
    } else {
        _MyTxt(1, tb2203f[Lang]);
    }
    MyRefTable();
}

void Reset2fin() {
    ResetLesson(Lesson2hEntry);
}

Result L2fin() {
    FreshIfFinished(Lesson2hEntry);
    ReviewTitleScreen(tb2000fin[Lang], tb2001fin[Lang]);
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;

    // The entry guard leaves an open exercise: a series finished on an earlier visit, whose
    // grade was lost to a menu request, starts afresh instead of showing its old score for good.
    ClearTable();
    _WrMarkOk(_MyTxt(2, tb2002fin[Lang]));
    MyRefTable();
    const Result walk = Exerl(ExSer1B, ScoreTotFin, ScoreLostFin, ScorePerCentFin, 10);
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    LessonComplete(ScoreTotFin, ScorePerCentFin);
    if (getContinueSosp() == Result::Menu) {  // left before the grade: the review still ends
        Reset2fin();
        return Result::Menu;
    }
    GradeFin(ScorePerCentFin);
    Reset2fin();
    return getContinueSosp();
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL2fin(ExerciseWriter& out);
Kept* const kept[] = {&ExSer1B, &ScoreFin};
extern const LessonEntry Lesson2hEntry = {
    .slot = 8, .number = "2.h", .title = &tm200h, .run = L2fin, .dump = DumpL2fin, .kept = kept};
