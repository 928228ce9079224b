// Lesson 2d: the bishop, along the diagonals.
#include "app/lessons.h"
#include "lessons/l2move.h"
#include "lessons/testi_l2.h"

using namespace pc;

// Declared ahead because BishopLesson names this entry while the entry's run and dump lead back to
// BishopLesson. The extern also gives the const object external linkage, which it would otherwise
// lack.
extern const LessonEntry Lesson2dEntry;

namespace {

// Each ExCnf table is a position with the bishop to move listed first, and the ExSol after it
// holds every square that bishop can reach. A ray stops before a piece of its own colour and on an
// enemy piece, so changing a position means working out its squares again.
const ExCnfItem ExCnf1A1[] = {{wB, "C1"}};
const SquareName ExSol1A1[] = {"D2", "E3", "F4", "G5", "H6", "B2", "A3"};
const ExCnfItem ExCnf1A2[] = {{bB, "B7"}, {bR, "D5"}};
const SquareName ExSol1A2[] = {"A6", "C6", "A8", "C8"};
// Toward B1 the white rook on C2 blocks at once, so neither square counts; F1 and G6 count as
// captures, and H7 behind the pawn does not.
const ExCnfItem ExCnf1A3[] = {{wB, "D3"}, {wR, "C2"}, {bQ, "B1"}, {bN, "F1"}, {bP, "G6"}};
const SquareName ExSol1A3[] = {"A6", "B5", "C4", "E2", "F1", "E4", "F5", "G6"};
const ExCnfItem ExCnf1A4[] = {{bB, "A5"}, {bN, "D7"}, {wP, "B2"}, {wR, "D3"}};
const SquareName ExSol1A4[] = {"B4", "C3", "D2", "E1", "B6", "C7", "D8"};
const ExCnfItem ExCnf1A5[] = {{wB, "A5"}, {wR, "D3"}, {wN, "D8"},
                              {wP, "B2"}, {bR, "D2"}, {bN, "D7"}};
const SquareName ExSol1A5[] = {"B4", "C3", "D2", "B6", "C7"};

const ExCnfItem ExCnf2A1[] = {{wB, "H3"}};
const SquareName ExSol2A1[] = {"F1", "G2", "C8", "D7", "E6", "F5", "G4"};
const ExCnfItem ExCnf2A2[] = {{bB, "E3"}};
const SquareName ExSol2A2[] = {"C1", "D2", "F4", "G5", "H6", "A7", "B6", "C5", "D4", "F2", "G1"};
const ExCnfItem ExCnf2A3[] = {{wB, "A1"}, {wN, "F6"}, {bR, "C1"}, {bN, "A3"}, {bP, "D4"}};
const SquareName ExSol2A3[] = {"B2", "C3", "D4"};
// The previous position with the pieces on D4 and F6 exchanged: its own knight now stands on D4,
// so the ray ends at C3 instead of taking there.
const ExCnfItem ExCnf2A4[] = {{wB, "A1"}, {wN, "D4"}, {bR, "C1"}, {bN, "A3"}, {bP, "F6"}};
const SquareName ExSol2A4[] = {"B2", "C3"};
const ExCnfItem ExCnf2A5[] = {{bB, "C6"}, {bN, "B7"}, {wQ, "B3"}, {wN, "F3"}, {wP, "D7"}};
const SquareName ExSol2A5[] = {"A4", "B5", "D7", "D5", "E4", "F3"};

const ExCnfItem ExCnfHA[] = {{wB, "D4"}};
const SquareName ExSolHA[] = {"A1", "B2", "C3", "E5", "F6", "G7", "H8",
                              "A7", "B6", "C5", "E3", "F2", "G1"};

ExMarkRec Ex1A[5] = {Mark(ExCnf1A1, ExSol1A1), Mark(ExCnf1A2, ExSol1A2), Mark(ExCnf1A3, ExSol1A3),
                     Mark(ExCnf1A4, ExSol1A4), Mark(ExCnf1A5, ExSol1A5)};
ExMarkRec Ex2A[5] = {Mark(ExCnf2A1, ExSol2A1), Mark(ExCnf2A2, ExSol2A2), Mark(ExCnf2A3, ExSol2A3),
                     Mark(ExCnf2A4, ExSol2A4), Mark(ExCnf2A5, ExSol2A5)};
ExMarkRec HelpExA = Mark(ExCnfHA, ExSolHA);

const char* const Routes[] = {"A2", "H1", "A8", "G8", "E6"};
// nRoutes repeats the length of Routes by hand, so the two change together.
const GlideScript Script = {
    .title = tb2003a,
    .titleColor = 7,
    .rule = tb2004a,
    .piece = wB,
    .emptyFirst = false,
    .pauseAtEnd = true,
    .routes = Routes,
    .nRoutes = 5,
};

}  // namespace

MarkSeries<5> ExSer1A{"ExSer1A", "ExSer1A.found", Score1A, EntriesOf(2, Ex1A)};
MarkSeries<5> ExSer2A{"ExSer2A", "ExSer2A.found", Score2A, EntriesOf(2, Ex2A)};
// Kept outside the unnamed namespace because the review lesson's HelpFin points to it for its two
// bishop exercises.
ExSerItem HelpBish = {&HelpExA, 2};
Score Score1A{"Score1A"};
// These are aliases of the Score fields, not copies, so a write through either name shows in both.
int16_t &ScoreTot1A = Score1A.won, &ScoreLost1A = Score1A.lost, &ScorePerCent1A = Score1A.percent;
Score Score2A{"Score2A"};
int16_t &ScoreTot2A = Score2A.won, &ScoreLost2A = Score2A.lost, &ScorePerCent2A = Score2A.percent;

void PresentMoveBishop() {
    PresentGlides(Script);
}

// The single count stands for both series, matching their MarkSeries<5>.
const PieceLesson BishopLesson = {
    .picture = ".\\spr\\_bish.spr",
    .number = tb2000a,
    .subtitle = tb2001a,
    .name = tb2001a,
    .present = PresentMoveBishop,
    .series1 = ExSer1A,
    .series2 = ExSer2A,
    .count = 5,
    .help = &HelpBish,
    .score1 = Score1A,
    .score2 = Score2A,
    .entry = Lesson2dEntry,
};

Result L2Bishop() {
    return RunPieceLesson(BishopLesson);
}

// ---- In the menu ---------------------------------------------------------------------------

Kept* const kept[] = {&ExSer1A, &Score1A, &ExSer2A, &Score2A};
extern const LessonEntry Lesson2dEntry = {
    .slot = 4,
    .number = "2.d",
    .title = &tm200d,
    .run = L2Bishop,
    .dump = [](ExerciseWriter& out) { DumpPieceLesson(out, "2d", BishopLesson); },
    .kept = kept};
