// Lesson 8: checkmates.
#include "lessons/l8.h"

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/testi_l8.h"

// Runs the checkmate lesson: two series in which a given piece mates and, between them, one that
// asks for the square where a white queen would mate. The move series go through ExerR6 with
// tables for side to move and help, the queen series through ExerR8 with help alone. All three
// count into the single Score8, so each score page shows the lesson's running total and EndLesson
// gets the whole. Clearing and instructions come before each walk, and Result::Menu from a walk or
// a wait ends the lesson there.
extern const LessonEntry Lesson8Entry;

namespace {

using namespace exdata;

// ---- Series 1: give checkmate ----------------------------------------------------------------

const ExCnfItem ExCnf8A1[] = {{wR, "e1"}, {wK, "a2"}, {wP, "b3"}, {bP, "f7"},
                              {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
// The queen mates on b2: the rook on h2 guards her along the empty second rank, so the king on a1
// cannot take.
const ExCnfItem ExCnf8A2[] = {{bQ, "b8"}, {bK, "c4"}, {bR, "h2"}, {wK, "a1"}};
const ExCnfItem ExCnf8A3[] = {{wR, "c3"}, {wR, "b7"}, {wK, "h1"}, {bK, "h8"}};
const ExCnfItem ExCnf8A4[] = {{bQ, "a8"}, {bK, "d3"}, {bN, "h4"}, {wK, "g1"}};
const ExCnfItem ExCnf8A5[] = {{wQ, "d4"}, {bR, "b8"}, {bR, "f8"}, {bK, "g8"}, {bP, "f7"},
                              {bP, "g7"}, {bP, "h7"}, {wB, "c3"}, {wP, "g3"}, {wP, "f2"},
                              {wB, "g2"}, {wP, "h2"}, {wR, "a1"}, {wK, "h1"}};
const ExCnfItem ExCnf8A6[] = {{wR, "g1"}, {wK, "e6"}, {wN, "f6"}, {bK, "h8"}, {bP, "h7"}};
const ExCnfItem ExCnf8A7[] = {{bQ, "b6"}, {bR, "f6"}, {wQ, "a3"}, {wP, "b3"},
                              {bK, "f3"}, {wP, "c2"}, {wK, "f1"}};
const ExCnfItem ExCnf8A8[] = {{wQ, "h7"}, {bK, "b8"}, {bQ, "c8"}, {wK, "b6"},
                              {bP, "e5"}, {wP, "c4"}, {wN, "b3"}, {bB, "c3"}};
// The pawn goes from b6 to b7 and is guarded there by the pawn on a6. The king on a8 is shut in by
// its own knight on b8 and pawn on a7.
const ExCnfItem ExCnf8A9[] = {{wP, "b6"}, {bK, "a8"}, {bN, "b8"}, {bR, "d8"}, {bP, "a7"},
                              {wP, "a6"}, {wK, "a5"}, {bQ, "g4"}, {wQ, "a2"}};
// Here the mating move is a capture. The rook takes on b1, and the king cannot retake because the
// bishop on g6 guards that square through f5, e4, d3 and c2.
const ExCnfItem ExCnf8A10[] = {{bR, "g1"}, {wR, "g8"}, {bP, "f7"}, {bP, "a6"}, {bK, "d6"},
                               {bP, "e6"}, {bB, "g6"}, {wP, "b3"}, {wP, "e3"}, {wP, "a2"},
                               {wP, "f2"}, {wK, "a1"}, {wR, "b1"}};
const SquareName ExSol8A1[] = {"e8"};
const SquareName ExSol8A2[] = {"b2"};
const SquareName ExSol8A3[] = {"c8"};
const SquareName ExSol8A4[] = {"g2"};
const SquareName ExSol8A5[] = {"g7"};
const SquareName ExSol8A6[] = {"g8"};
const SquareName ExSol8A7[] = {"f2"};
const SquareName ExSol8A8[] = {"a7"};
const SquareName ExSol8A9[] = {"b7"};
const SquareName ExSol8A10[] = {"b1"};

// ---- Series 2: where the white queen mates ---------------------------------------------------

const ExCnfItem ExCnf8B1[] = {{bR, "b8"}, {bR, "h6"}, {bK, "h4"}, {wP, "h2"}, {wK, "f3"}};
// No list in this series contains a white queen, since the answer is the square where she belongs,
// and the first piece has no special part. In this one she mates on d7, beside the king on d8 and
// guarded by the knight on b8.
const ExCnfItem ExCnf8B2[] = {{wN, "b8"}, {bK, "d8"}, {bR, "f8"},
                              {bB, "c7"}, {wK, "g6"}, {wR, "h1"}};
const ExCnfItem ExCnf8B3[] = {{wN, "d8"}, {bK, "h8"}, {wR, "f7"}, {bB, "e5"},
                              {bB, "e4"}, {wK, "b4"}, {bN, "c7"}};
const ExCnfItem ExCnf8B4[] = {{bK, "b8"}, {bP, "c7"}, {bB, "a6"},
                              {bR, "b6"}, {wK, "d4"}, {wB, "h1"}};
// The smallest case: on b7 the queen is guarded by the king on c6 and covers a7 and b8, the other
// squares of the king on a8.
const ExCnfItem ExCnf8B5[] = {{wK, "c6"}, {bK, "a8"}};
const ExCnfItem ExCnf8B6[] = {{bN, "a8"}, {wR, "b7"}, {wR, "h7"}, {bK, "c6"},
                              {wP, "c4"}, {bR, "b2"}, {wK, "e1"}};
const SquareName ExSol8B1[] = {"g4"};
const SquareName ExSol8B2[] = {"d7"};
const SquareName ExSol8B3[] = {"f8"};
const SquareName ExSol8B4[] = {"a8"};
const SquareName ExSol8B5[] = {"b7"};
const SquareName ExSol8B6[] = {"d5"};

// ---- Series 3: give checkmate ----------------------------------------------------------------

const ExCnfItem ExCnf8C1[] = {{wQ, "f2"}, {wK, "a2"}, {wR, "d1"}, {wP, "a3"}, {wP, "b3"},
                              {bP, "e5"}, {bN, "a6"}, {bP, "b6"}, {bP, "d6"}, {wP, "g6"},
                              {bR, "c7"}, {bK, "e7"}, {bR, "d8"}};
// The rook checks from a1 up the open a-file, which also covers a7. The bishop on g3 reaches b8
// through f4, e5, d6 and c7, and b7 holds a black pawn, so the king has no square.
const ExCnfItem ExCnf8C2[] = {{wR, "c1"}, {wR, "e1"}, {wK, "g1"}, {wP, "b2"}, {wP, "f2"},
                              {wP, "g2"}, {wP, "h2"}, {wB, "g3"}, {wP, "c4"}, {bP, "d4"},
                              {wP, "e4"}, {bP, "c5"}, {bP, "b7"}, {bN, "d7"}, {bP, "f7"},
                              {bK, "a8"}, {bR, "d8"}, {bR, "e8"}};
// The knight checks from h3, and the pawns do the rest: the one on e2 covers f1 and the one on f3
// covers g2. White's own pieces fill f2, h1 and h2.
const ExCnfItem ExCnf8C3[] = {{bN, "g5"}, {wR, "e1"}, {wK, "g1"}, {wR, "h1"}, {wP, "a2"},
                              {bP, "e2"}, {wP, "f2"}, {wN, "h2"}, {wP, "b3"}, {bP, "f3"},
                              {wP, "g3"}, {bP, "b4"}, {wB, "e4"}, {wP, "h4"}, {bP, "a5"},
                              {bB, "f5"}, {bP, "e6"}, {bP, "g7"}, {bP, "h7"}, {bK, "e8"}};
const ExCnfItem ExCnf8C4[] = {
    {bB, "e6"}, {wK, "b1"}, {wB, "c1"}, {wR, "d1"}, {wR, "h1"}, {wP, "c2"}, {wQ, "e2"}, {wB, "g2"},
    {wN, "f3"}, {wP, "g3"}, {wP, "h3"}, {wP, "b4"}, {bP, "e4"}, {wP, "f4"}, {bP, "f5"}, {bP, "h6"},
    {bP, "a7"}, {bP, "b7"}, {bP, "c7"}, {bQ, "f7"}, {bB, "g7"}, {bK, "c8"}, {bR, "d8"}, {bR, "h8"}};
const ExCnfItem ExCnf8C5[] = {{wN, "f5"}, {wK, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"},
                              {wP, "a3"}, {wP, "g3"}, {wB, "h3"}, {wP, "b4"}, {bP, "a5"},
                              {bP, "g5"}, {bP, "b7"}, {bP, "c7"}, {bP, "f7"}, {bP, "h7"},
                              {bR, "e8"}, {bR, "f8"}, {bK, "g8"}};
const ExCnfItem ExCnf8C6[] = {{wR, "e4"}, {wK, "g2"}, {wP, "f2"}, {wR, "d5"},
                              {bP, "f5"}, {bN, "g5"}, {bK, "h5"}, {bR, "a6"},
                              {bB, "f6"}, {bP, "g6"}, {wN, "f7"}, {wP, "g3"}};
// The bishop takes on f7, guarded by the knight on g5. The king on e8 cannot take it and is hemmed
// in by its own pieces on d7, d8, e7 and f8.
const ExCnfItem ExCnf8C7[] = {
    {wB, "c4"}, {wR, "a1"}, {wN, "b1"}, {wQ, "d1"}, {wK, "e1"}, {wR, "h1"}, {wP, "a2"}, {wP, "b2"},
    {wP, "c2"}, {wP, "d2"}, {wP, "f2"}, {wP, "g2"}, {wP, "h2"}, {wP, "e4"}, {bP, "c5"}, {wB, "c1"},
    {wN, "g5"}, {bP, "a6"}, {bN, "c6"}, {bN, "f6"}, {bP, "b7"}, {bP, "d7"}, {bP, "e7"}, {bP, "f7"},
    {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bB, "c8"}, {bQ, "d8"}, {bK, "e8"}, {bB, "f8"}, {bR, "h8"}};
const ExCnfItem ExCnf8C8[] = {{bP, "g3"}, {wR, "e1"}, {wK, "f1"}, {wP, "a2"}, {bR, "b2"},
                              {wB, "b3"}, {bP, "f3"}, {wB, "d4"}, {bN, "h3"}, {wP, "b5"},
                              {bP, "d6"}, {bP, "c7"}, {bK, "d7"}};
const SquareName ExSol8C1[] = {"f7"};
const SquareName ExSol8C2[] = {"a1"};
const SquareName ExSol8C3[] = {"h3"};
const SquareName ExSol8C4[] = {"a2"};
const SquareName ExSol8C5[] = {"h6"};
const SquareName ExSol8C6[] = {"h4"};
const SquareName ExSol8C7[] = {"f7"};
const SquareName ExSol8C8[] = {"g2"};

// The index of a record is also its index in the help table and, for the two move series, in the
// side-to-move table, so they have to be reordered together.
const ExRec ExL8A[10] = {exercise(ExCnf8A1, ExSol8A1), exercise(ExCnf8A2, ExSol8A2),
                         exercise(ExCnf8A3, ExSol8A3), exercise(ExCnf8A4, ExSol8A4),
                         exercise(ExCnf8A5, ExSol8A5), exercise(ExCnf8A6, ExSol8A6),
                         exercise(ExCnf8A7, ExSol8A7), exercise(ExCnf8A8, ExSol8A8),
                         exercise(ExCnf8A9, ExSol8A9), exercise(ExCnf8A10, ExSol8A10)};
const ExRec ExL8B[6] = {exercise(ExCnf8B1, ExSol8B1), exercise(ExCnf8B2, ExSol8B2),
                        exercise(ExCnf8B3, ExSol8B3), exercise(ExCnf8B4, ExSol8B4),
                        exercise(ExCnf8B5, ExSol8B5), exercise(ExCnf8B6, ExSol8B6)};
const ExRec ExL8C[8] = {exercise(ExCnf8C1, ExSol8C1), exercise(ExCnf8C2, ExSol8C2),
                        exercise(ExCnf8C3, ExSol8C3), exercise(ExCnf8C4, ExSol8C4),
                        exercise(ExCnf8C5, ExSol8C5), exercise(ExCnf8C6, ExSol8C6),
                        exercise(ExCnf8C7, ExSol8C7), exercise(ExCnf8C8, ExSol8C8)};

// The closing score of a series: the lesson's totals so far, until a key (its outcome).
Result score() {
    WriteScoreEnd(ScoreTot8, ScorePerCent8);
    return getContinueSosp();
}

}  // namespace

// The three series share Score8, so 10, 6 and 8 exercises make one total of 24. The score page
// after the second series therefore includes the first.
SeriesOf<ExSerItem, 10> ExSer8A{"ExSer8A", Score8, EntriesOf(2, ExL8A)};
SeriesOf<ExSerItem, 6> ExSer8B{"ExSer8B", Score8, EntriesOf(2, ExL8B)};
SeriesOf<ExSerItem, 8> ExSer8C{"ExSer8C", Score8, EntriesOf(2, ExL8C)};

const LangText* const L8WhoMovesA[10] = {&Lmb, &Lmn, &Lmb, &Lmn, &Lmb,
                                         &Lmb, &Lmn, &Lmb, &Lmb, &Lmn};
// Help numbers follow the index, 1 to 10 here, except where a text is shared: index 7 reuses
// L8h_7, and index 8 goes on with L8h_9. In L8HelpC, which starts at 31, L8h_33 serves indexes 2
// to 5.
const LangText* const L8HelpA[10] = {&L8h_1, &L8h_2, &L8h_3, &L8h_4, &L8h_5,
                                     &L8h_6, &L8h_7, &L8h_7, &L8h_9, &L8h_10};
const LangText* const L8HelpB[6] = {&L8h_21, &L8h_22, &L8h_23, &L8h_24, &L8h_25, &L8h_26};
const LangText* const L8WhoMovesC[8] = {&Lmb, &Lmb, &Lmn, &Lmn, &Lmb, &Lmb, &Lmb, &Lmn};
const LangText* const L8HelpC[8] = {&L8h_31, &L8h_32, &L8h_33, &L8h_33,
                                    &L8h_33, &L8h_33, &L8h_37, &L8h_38};

Score Score8{"Score8"};
int16_t &ScoreTot8 = Score8.won, &ScoreLost8 = Score8.lost, &ScorePerCent8 = Score8.percent;

Result L8() {
    FreshIfFinished(Lesson8Entry);
    TitleScreen(L8000[Lang], L8001[Lang]);
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    // The heading comes before the first SelNumRx, so it is shown even when the first series is
    // skipped.
    if (MenuOr(PresEx(L8000[Lang])) == Result::Menu) return Result::Menu;

    if (SelNumRx(ExSer8A, 0, 10) != -1) {
        ClearTable();
        ClearBoard();
        MyTxt(2, L8e0[Lang]);
        // Panel and board are cleared before the outcome is tested, so the last position is gone
        // on the way to the menu too.
        const Result walk = ExerR6(ExSer8A, ScoreTot8, ScoreLost8, ScorePerCent8, 10, L8WhoMovesA,
                                   L8HelpA, rules::WhyNotMate);
        ClearTable();
        ClearBoard();
        if (MenuOr(walk) == Result::Menu) return Result::Menu;
        present();
        if (MenuOr(score()) == Result::Menu) return Result::Menu;
    }
    if (SelNumRx(ExSer8B, 0, 6) != -1) {
        ClearTable();
        ClearBoard();
        MyTxt(1, L8e02[Lang]);
        // ExerR8 takes neither a side-to-move table nor a rule, as the question is always about
        // the white queen.
        const Result walk = ExerR8(ExSer8B, ScoreTot8, ScoreLost8, ScorePerCent8, 6, L8HelpB);
        ClearTable();
        if (MenuOr(walk) == Result::Menu) return Result::Menu;
        if (MenuOr(score()) == Result::Menu) return Result::Menu;
    }
    // With no exercise to start from in the last series the lesson ends here. A menu request is
    // dealt with first, so that LessonComplete is not drawn for a pupil who is leaving.
    if (SelNumRx(ExSer8C, 0, 8) == -1) {
        if (MenuR()) return Result::Menu;
        ClearTable();
        LessonComplete(ScoreTot8, ScorePerCent8);
        return getContinueSosp();
    }
    ClearTable();
    ClearBoard();
    MyTxt(2, L8e0[Lang]);
    // Same instruction text and same rule as the first series; only the positions and their tables
    // differ.
    const Result walk = ExerR6(ExSer8C, ScoreTot8, ScoreLost8, ScorePerCent8, 8, L8WhoMovesC,
                               L8HelpC, rules::WhyNotMate);
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    ClearTable();
    return EndLesson(Lesson8Entry, Score8);
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL8(ExerciseWriter& out);
// Score8 is listed once although three series count into it.
Kept* const kept[] = {&ExSer8A, &ExSer8B, &ExSer8C, &Score8};
// The initialisers have to stay in the order in which LessonEntry declares its members. DumpL8
// needs no more than the declaration above to be stored here.
extern const LessonEntry Lesson8Entry = {
    .slot = 17, .number = "8.", .title = &tm8000, .run = L8, .dump = DumpL8, .kept = kept};
