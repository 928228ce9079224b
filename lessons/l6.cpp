// Lesson 6: defence.
#include "lessons/l6.h"

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/testi_l6.h"

// Holds the positions and answers of the defence lesson, runs it, and enters it in the menu. Each
// exercise joins a list of pieces to a target square; the joined records fill a series, which is
// tied to the Score of its part. L6 asks SelNumRx where a series starts, then hands the series,
// its counters and two tables indexed like it to ExerR6. The first series ends with a score page,
// the second with EndLesson, and Result::Menu on the way leaves the lesson. L6 uses the entry
// before its definition, hence this declaration.
extern const LessonEntry Lesson6Entry;

namespace {

using namespace exdata;

// ---- Series A: defend the threatened piece by moving another one ----------------------------

const ExCnfItem ExCnf6A1[] = {
    {wR, "f1"}, {wK, "g1"}, {wP, "a2"}, {wP, "c2"}, {bP, "a3"}, {bP, "c3"}, {wN, "b4"}, {wP, "e4"},
    {bP, "f4"}, {bP, "a6"}, {bP, "c6"}, {bP, "b7"}, {bP, "d7"}, {bQ, "e7"}, {bK, "f8"}, {wB, "d3"}};
// The first piece of a list is the one that plays, in both series, so keep it in front when a list
// changes. Here the pawn on e3 goes to e4, the square in ExSol6A2, and guards the bishop on d5
// that the queen on d8 attacks.
const ExCnfItem ExCnf6A2[] = {{wP, "e3"}, {wK, "f2"}, {wN, "c4"}, {wB, "d5"}, {bP, "b6"},
                              {bK, "f6"}, {bP, "a7"}, {bQ, "d8"}, {bR, "e8"}};
const ExCnfItem ExCnf6A3[] = {{bK, "a8"}, {bN, "f8"}, {bQ, "g8"}, {bP, "d7"}, {bP, "f7"},
                              {bB, "b6"}, {bP, "a5"}, {bP, "c5"}, {wP, "f5"}, {wN, "c4"},
                              {wR, "e4"}, {wP, "b3"}, {wP, "a2"}, {wB, "b2"}, {wK, "c1"},
                              {wQ, "f1"}, {wN, "b5"}};
const ExCnfItem ExCnf6A4[] = {
    {wB, "a5"}, {wK, "f1"}, {wP, "d3"}, {wP, "c4"}, {wR, "d4"}, {wN, "e4"}, {bP, "g4"}, {wB, "b5"},
    {wP, "d5"}, {bK, "e5"}, {bP, "d6"}, {bB, "g6"}, {bP, "c7"}, {bR, "e7"}, {bP, "h7"}, {bN, "e8"}};
const ExCnfItem ExCnf6A5[] = {
    {bN, "f8"}, {bB, "c8"}, {bB, "e7"}, {bP, "f7"}, {bK, "g7"}, {bP, "b6"}, {bP, "g6"}, {bP, "h6"},
    {wP, "a5"}, {wP, "e5"}, {wR, "d4"}, {wK, "e4"}, {wP, "g3"}, {wR, "h1"}, {wP, "b4"}, {wP, "f4"}};
const ExCnfItem ExCnf6A6[] = {{bP, "b7"}, {bK, "g8"}, {bN, "e7"}, {bP, "f7"}, {bP, "g7"},
                              {bB, "a6"}, {wN, "d6"}, {bP, "h6"}, {bR, "a5"}, {bP, "c5"},
                              {wP, "d5"}, {bP, "a4"}, {wP, "a3"}, {wP, "g3"}, {wP, "b2"},
                              {wQ, "d2"}, {wP, "f2"}, {wK, "g2"}};
const ExCnfItem ExCnf6A7[] = {{wQ, "e1"}, {wR, "d1"}, {wK, "g1"}, {wR, "b2"}, {wP, "c2"},
                              {wB, "d2"}, {wP, "f2"}, {wP, "h2"}, {wN, "f3"}, {wP, "g3"},
                              {bQ, "h3"}, {wP, "c4"}, {wP, "a5"}, {bP, "e5"}, {bP, "h5"},
                              {bP, "a6"}, {bB, "c6"}, {bR, "d6"}, {bP, "g6"}, {bP, "b7"},
                              {bP, "c7"}, {bK, "c8"}, {bR, "d8"}, {wP, "d3"}, {wP, "e3"}};
const ExCnfItem ExCnf6A8[] = {{bN, "d5"}, {wR, "e1"}, {wK, "g1"}, {wP, "b2"}, {bR, "c2"},
                              {wR, "e2"}, {wP, "f2"}, {wP, "h2"}, {wP, "d3"}, {wN, "f3"},
                              {wB, "g3"}, {bP, "d4"}, {bP, "a6"}, {bP, "g6"}, {bR, "d7"},
                              {bP, "f7"}, {bP, "h7"}, {bK, "g8"}, {bB, "g7"}};
const SquareName ExSol6A1[] = {"b1"};
const SquareName ExSol6A2[] = {"e4"};
const SquareName ExSol6A3[] = {"b7"};
const SquareName ExSol6A4[] = {"c3"};
const SquareName ExSol6A5[] = {"d7"};
const SquareName ExSol6A6[] = {"b6"};
const SquareName ExSol6A7[] = {"e2"};
const SquareName ExSol6A8[] = {"b4"};

// ---- Series B: capture, move away or defend -------------------------------------------------

const ExCnfItem ExCnf6B1[] = {{wR, "f2"}, {wB, "f1"}, {bR, "f7"}, {bR, "f8"}};
const ExCnfItem ExCnf6B2[] = {{bB, "c6"}, {wR, "g1"}, {wK, "h2"}, {wP, "c4"}, {bN, "e4"},
                              {wP, "b5"}, {bP, "c5"}, {bK, "d7"}, {bR, "a8"}};
const ExCnfItem ExCnf6B3[] = {{wB, "d2"}, {bR, "g1"}, {wP, "f4"}, {bB, "a5"},
                              {wN, "g5"}, {wR, "g6"}, {bN, "b7"}, {bR, "e8"}};
const ExCnfItem ExCnf6B4[] = {{bQ, "c6"}, {wN, "c3"}, {bP, "f3"}, {wP, "d4"},
                              {wB, "b5"}, {wP, "c5"}, {wR, "e5"}, {wB, "g5"},
                              {bB, "b7"}, {bP, "c7"}, {wR, "h5"}};
// The rook on c8 attacks the knight on c4. Of the two pawn moves that guard it only b3 holds: d3
// would open the diagonal from the bishop on g5 to the unguarded knight on c1.
const ExCnfItem ExCnf6B5[] = {{wP, "b2"}, {wN, "c1"}, {wP, "d2"}, {wR, "f2"},
                              {wP, "f3"}, {wN, "c4"}, {bB, "g5"}, {bR, "c8"}};
const ExCnfItem ExCnf6B6[] = {{wQ, "e3"}, {bQ, "c2"}, {wB, "d2"}, {wP, "e2"},
                              {wP, "f2"}, {wB, "f3"}, {bR, "e5"}, {bB, "f5"},
                              {bP, "f6"}, {bP, "g5"}, {bR, "a4"}};
const SquareName ExSol6B1[] = {"f7"};
const SquareName ExSol6B2[] = {"b7"};
const SquareName ExSol6B3[] = {"a5"};
const SquareName ExSol6B4[] = {"g6"};
const SquareName ExSol6B5[] = {"b3"};
const SquareName ExSol6B6[] = {"c3"};

// The tables of side to move and help further down are read at the same index as these records, so
// an exercise added or moved here has to be added or moved there, and the counts in L6 and in
// l6_dump.cpp have to follow.
const ExRec ExL6A[8] = {exercise(ExCnf6A1, ExSol6A1), exercise(ExCnf6A2, ExSol6A2),
                        exercise(ExCnf6A3, ExSol6A3), exercise(ExCnf6A4, ExSol6A4),
                        exercise(ExCnf6A5, ExSol6A5), exercise(ExCnf6A6, ExSol6A6),
                        exercise(ExCnf6A7, ExSol6A7), exercise(ExCnf6A8, ExSol6A8)};
const ExRec ExL6B[6] = {exercise(ExCnf6B1, ExSol6B1), exercise(ExCnf6B2, ExSol6B2),
                        exercise(ExCnf6B3, ExSol6B3), exercise(ExCnf6B4, ExSol6B4),
                        exercise(ExCnf6B5, ExSol6B5), exercise(ExCnf6B6, ExSol6B6)};

}  // namespace

// Score6a can be named ahead of its definition because l6.h declares it.
SeriesOf<ExSerItem, 8> ExSer6A{"ExSer6A", Score6a, EntriesOf(2, ExL6A)};
SeriesOf<ExSerItem, 6> ExSer6B{"ExSer6B", Score6b, EntriesOf(2, ExL6B)};

const LangText* const L6WhoMovesA[8] = {&Lmb, &Lmb, &Lmn, &Lmb, &Lmn, &Lmn, &Lmb, &Lmn};
const LangText* const L6HelpA[8] = {&L6h_1, &L6h_2, &L6h_3, &L6h_4, &L6h_5, &L6h_6, &L6h_7, &L6h_8};
const LangText* const L6WhoMovesB[6] = {&Lmb, &Lmn, &Lmb, &Lmn, &Lmb, &Lmb};
const LangText* const L6HelpB[6] = {&L6h_21, &L6h_22, &L6h_23, &L6h_24, &L6h_25, &L6h_26};

Score Score6a{"Score6a"};
// These names are references to members of Score6a, so they give the same numbers as the object
// listed in kept, with no copy to keep in step.
int16_t &ScoreTot6a = Score6a.won, &ScoreLost6a = Score6a.lost, &ScorePerCent6a = Score6a.percent;
Score Score6b{"Score6b"};
int16_t &ScoreTot6b = Score6b.won, &ScoreLost6b = Score6b.lost, &ScorePerCent6b = Score6b.percent;

Result L6() {
    FreshIfFinished(Lesson6Entry);
    TitleScreen(L6000[Lang], L6001[Lang]);
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    // The outcome is held until the panel is cleared, so the heading is gone on the way to the
    // menu as well.
    const Result heading = PresEx(L6000[Lang]);
    ClearTable();
    if (MenuOr(heading) == Result::Menu) return Result::Menu;

    // A result of -1 skips the series together with its score page. The 8 is the length of the
    // series and is repeated in the ExerR6 call.
    if (SelNumRx(ExSer6A, 0, 8) != -1) {
        ClearTable();
        ClearBoard();
        MyTxt(2, L6e20[Lang]);
        const Result walk = ExerR6(ExSer6A, ScoreTot6a, ScoreLost6a, ScorePerCent6a, 8, L6WhoMovesA,
                                   L6HelpA, rules::WhyLoses);
        ClearTable();
        ClearBoard();
        if (MenuOr(walk) == Result::Menu) return Result::Menu;
        present();
        WriteScoreEnd(ScoreTot6a, ScorePerCent6a);
        if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    }

    ClearTable();
    // With no exercise to start from in this last series, the lesson closes on LessonComplete and
    // never reaches EndLesson.
    if (SelNumRx(ExSer6B, 0, 6) == -1) {
        LessonComplete(ScoreTot6b, ScorePerCent6b);
        return getContinueSosp();
    }
    ClearBoard();
    MyTxt(2, L6e201[Lang]);
    const Result walk = ExerR6(ExSer6B, ScoreTot6b, ScoreLost6b, ScorePerCent6b, 6, L6WhoMovesB,
                               L6HelpB, rules::WhyLoses);
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    return EndLesson(Lesson6Entry, Score6b);
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL6(ExerciseWriter& out);
Kept* const kept[] = {&ExSer6A, &Score6a, &ExSer6B, &Score6b};
// A const at namespace scope is private to its file; extern lifts that, so other files can name
// the entry. The array kept stays private, which lets l7.cpp and l8.cpp use the same name.
extern const LessonEntry Lesson6Entry = {
    .slot = 15, .number = "6.", .title = &tm6000, .run = L6, .dump = DumpL6, .kept = kept};
