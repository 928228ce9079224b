// Lesson 2f: the knight, in an L that jumps over everything.
#include "app/lessons.h"
#include "lessons/l2move.h"
#include "lessons/testi_l2.h"

using namespace pc;

// Teaches the knight by gliding it from D5 along its eight L-shaped routes, then tests it with two
// series of five marking exercises. The file supplies only data: Script drives the shared
// PresentGlides, and KnightLesson drives the shared RunPieceLesson, which calls the presentation
// back through a pointer. What the learner finds and scores is held in the series and score
// objects, which the menu entry lists as kept.
extern const LessonEntry Lesson2fEntry;

namespace {

const ExCnfItem ExCnf1C1[] = {{wN, "A5"}};
const SquareName ExSol1C1[] = {"B7", "C6", "C4", "B3"};
const ExCnfItem ExCnf1C2[] = {{bN, "F4"}};
const SquareName ExSol1C2[] = {"E6", "G6", "H5", "H3", "G2", "E2", "D3", "D5"};
// The queen, rook and pawn beside the knight take nothing away, since it jumps: the answer is the
// same six squares as for the lone knight on C2 in the second series. E1 is a capture.
const ExCnfItem ExCnf1C3[] = {{wN, "C2"}, {wQ, "D3"}, {wR, "C3"}, {bP, "B3"}, {bR, "E1"}};
const SquareName ExSol1C3[] = {"A1", "E1", "A3", "E3", "B4", "D4"};
// From F3 the eight jumps lose H2 and G5 to the black rook and king, while H4 stays because the
// rook there is white.
const ExCnfItem ExCnf1C4[] = {{bN, "F3"}, {bQ, "F5"}, {bK, "G5"}, {bR, "H2"}, {bR, "G3"},
                              {bP, "G4"}, {wR, "H4"}, {wQ, "F1"}, {wP, "F2"}};
const SquareName ExSol1C4[] = {"E1", "G1", "D2", "D4", "H4", "E5"};
// The corner leaves two jumps, F7 and G6, and the pieces crowding the knight block neither.
const ExCnfItem ExCnf1C5[] = {{wN, "H8"}, {wQ, "G7"}, {wR, "H7"}, {bQ, "E7"}};
const SquareName ExSol1C5[] = {"F7", "G6"};

const ExCnfItem ExCnf2C1[] = {{wN, "C2"}};
const SquareName ExSol2C1[] = {"A1", "E1", "A3", "E3", "B4", "D4"};
const ExCnfItem ExCnf2C2[] = {{bN, "B8"}};
const SquareName ExSol2C2[] = {"A6", "C6", "D7"};
const ExCnfItem ExCnf2C3[] = {{wN, "C7"}, {wB, "C8"}, {wR, "B8"}, {wP, "B6"}, {bR, "E6"}};
const SquareName ExSol2C3[] = {"B5", "D5", "A6", "E6", "A8", "E8"};
const ExCnfItem ExCnf2C4[] = {{bN, "A3"}, {bB, "B2"}, {bP, "B5"},
                              {wR, "C4"}, {wB, "C5"}, {wB, "D5"}};
const SquareName ExSol2C4[] = {"B1", "C2", "C4"};
// Only C4 drops out, held by a white rook; D7 and F7 are captures, so seven of the eight jumps
// remain.
const ExCnfItem ExCnf2C5[] = {{wN, "E5"}, {wB, "D5"}, {wB, "F6"}, {wR, "C4"},
                              {bQ, "D7"}, {bP, "E6"}, {bP, "F7"}};
const SquareName ExSol2C5[] = {"D3", "F3", "G4", "C6", "G6", "D7", "F7"};

const ExCnfItem ExCnfHC[] = {{wN, "D4"}};
const SquareName ExSolHC[] = {"C6", "E6", "F5", "F3", "E2", "C2", "B3", "B5"};

ExMarkRec Ex1C[5] = {Mark(ExCnf1C1, ExSol1C1), Mark(ExCnf1C2, ExSol1C2), Mark(ExCnf1C3, ExSol1C3),
                     Mark(ExCnf1C4, ExSol1C4), Mark(ExCnf1C5, ExSol1C5)};
ExMarkRec Ex2C[5] = {Mark(ExCnf2C1, ExSol2C1), Mark(ExCnf2C2, ExSol2C2), Mark(ExCnf2C3, ExSol2C3),
                     Mark(ExCnf2C4, ExSol2C4), Mark(ExCnf2C5, ExSol2C5)};
ExMarkRec HelpExC = Mark(ExCnfHC, ExSolHC);

// Each jump is shown as its two straight legs: two squares, then one aside.
const char* const Routes[] = {"D7C7", "B5B6", "D7E7", "F5F4", "F5F6", "D3E3", "D3C3", "B5B4"};
// A route is read two characters at a time: "D7C7" glides D5 to D7, then D7 to C7. nRoutes has to
// match the table, as the pointer carries no length.
const GlideScript Script = {
    .title = tb2003kn,
    .titleColor = 7,
    .rule = tb2004kn,
    .piece = wN,
    .emptyFirst = true,
    .pauseAtEnd = true,
    .routes = Routes,
    .nRoutes = 8,
};

}  // namespace

// The template size, the record array and the count in KnightLesson must all stay at the same
// number, here 5.
MarkSeries<5> ExSer1C{"ExSer1C", "ExSer1C.found", Score1C, EntriesOf(2, Ex1C)};
MarkSeries<5> ExSer2C{"ExSer2C", "ExSer2C.found", Score2C, EntriesOf(2, Ex2C)};
ExSerItem HelpKnight = {&HelpExC, 2};
Score Score1C{"Score1C"};
int16_t &ScoreTot1C = Score1C.won, &ScoreLost1C = Score1C.lost, &ScorePerCent1C = Score1C.percent;
Score Score2C{"Score2C"};
int16_t &ScoreTot2C = Score2C.won, &ScoreLost2C = Score2C.lost, &ScorePerCent2C = Score2C.percent;

void PresentMoveKnight() {
    PresentGlides(Script);
}

const PieceLesson KnightLesson = {
    .picture = ".\\spr\\_knig.spr",
    .number = tb2000kn,
    .subtitle = tb2001kn,
    .name = tb2001kn,
    .present = PresentMoveKnight,
    .series1 = ExSer1C,
    .series2 = ExSer2C,
    .count = 5,
    .help = &HelpKnight,
    .score1 = Score1C,
    .score2 = Score2C,
    .entry = Lesson2fEntry,
};

Result L2Knight() {
    return RunPieceLesson(KnightLesson);
}

// ---- In the menu ---------------------------------------------------------------------------

Kept* const kept[] = {&ExSer1C, &Score1C, &ExSer2C, &Score2C};
// The dump lambda captures nothing and reaches KnightLesson directly, which works because the
// lesson has static storage.
extern const LessonEntry Lesson2fEntry = {
    .slot = 6,
    .number = "2.f",
    .title = &tm200f,
    .run = L2Knight,
    .dump = [](ExerciseWriter& out) { DumpPieceLesson(out, "2f", KnightLesson); },
    .kept = kept};
