// Lesson 2c: the rook, along files and ranks.
#include "app/lessons.h"
#include "lessons/l2move.h"
#include "lessons/testi_l2.h"

using namespace pc;

// Sets up the rook's movement lesson as data: positions paired with the squares the learner has to
// mark, gathered into two series of five, plus a help exercise and a script of glides. RookLesson
// ties these together, and both L2Rook and the dump in the menu entry hand that same record to
// shared code. The entry is declared here, ahead of its definition, because RookLesson names it
// while the entry in turn leads back to RookLesson.
extern const LessonEntry Lesson2cEntry;

namespace {

const ExCnfItem ExCnf1T1[] = {{wR, "F3"}};
const SquareName ExSol1T1[] = {"A3", "B3", "C3", "D3", "E3", "G3", "H3",
                               "F1", "F2", "F4", "F5", "F6", "F7", "F8"};
const ExCnfItem ExCnf1T2[] = {{bR, "B4"}, {bN, "C4"}};
const SquareName ExSol1T2[] = {"A4", "B1", "B2", "B3", "B5", "B6", "B7", "B8"};
// The D2 bishop is black, so its square can be taken and ends the walk down the file: D1 is not in
// the solution. White's own pieces on B4 and F4 stop the rook one square short, at C4 and E4.
const ExCnfItem ExCnf1T3[] = {{wR, "D4"}, {wQ, "F4"}, {wB, "B4"}, {bB, "D2"}, {bP, "C2"}};
const SquareName ExSol1T3[] = {"C4", "E4", "D2", "D3", "D5", "D6", "D7", "D8"};
const ExCnfItem ExCnf1T4[] = {{bR, "C7"}, {bN, "E7"}, {wB, "G7"}, {wN, "C3"}};
const SquareName ExSol1T4[] = {"A7", "B7", "D7", "C3", "C4", "C5", "C6", "C8"};
const ExCnfItem ExCnf1T5[] = {{wR, "A1"}, {wB, "B3"}, {bK, "C5"}, {bN, "E2"}, {bB, "F2"}};
const SquareName ExSol1T5[] = {"B1", "C1", "D1", "E1", "F1", "G1", "H1",
                               "A2", "A3", "A4", "A5", "A6", "A7", "A8"};

const ExCnfItem ExCnf2T1[] = {{wR, "C6"}};
const SquareName ExSol2T1[] = {"A6", "B6", "D6", "E6", "F6", "G6", "H6",
                               "C1", "C2", "C3", "C4", "C5", "C7", "C8"};
const ExCnfItem ExCnf2T2[] = {{bR, "H3"}};
const SquareName ExSol2T2[] = {"A3", "B3", "C3", "D3", "E3", "F3", "G3",
                               "H1", "H2", "H4", "H5", "H6", "H7", "H8"};
const ExCnfItem ExCnf2T3[] = {{wR, "D6"}, {wQ, "E6"}, {bN, "B5"}, {bB, "D7"}};
const SquareName ExSol2T3[] = {"A6", "B6", "C6", "D1", "D2", "D3", "D4", "D5", "D7"};
const ExCnfItem ExCnf2T4[] = {{bR, "G4"}, {bP, "G3"}, {bQ, "E4"}, {wN, "F7"}};
const SquareName ExSol2T4[] = {"F4", "H4", "G5", "G6", "G7", "G8"};
const ExCnfItem ExCnf2T5[] = {{wR, "H1"}, {wP, "H2"}, {bB, "F1"}, {bN, "H4"}};
// The rook's own pawn on H2 closes the file, so the knight on H4 is out of reach; along the rank
// it passes G1 and takes on F1.
const SquareName ExSol2T5[] = {"F1", "G1"};

const ExCnfItem ExCnfHT[] = {{wR, "D4"}};
const SquareName ExSolHT[] = {"A4", "B4", "C4", "E4", "F4", "G4", "H4",
                              "D1", "D2", "D3", "D5", "D6", "D7", "D8"};

ExMarkRec Ex1T[5] = {Mark(ExCnf1T1, ExSol1T1), Mark(ExCnf1T2, ExSol1T2), Mark(ExCnf1T3, ExSol1T3),
                     Mark(ExCnf1T4, ExSol1T4), Mark(ExCnf1T5, ExSol1T5)};
ExMarkRec Ex2T[5] = {Mark(ExCnf2T1, ExSol2T1), Mark(ExCnf2T2, ExSol2T2), Mark(ExCnf2T3, ExSol2T3),
                     Mark(ExCnf2T4, ExSol2T4), Mark(ExCnf2T5, ExSol2T5)};
ExMarkRec HelpExT = Mark(ExCnfHT, ExSolHT);

// These squares all lie on the D file or the fifth rank, the two lines that cross at D5.
const char* const Routes[] = {"D1", "A5", "D8", "H5", "F5"};
// The number of routes is written by hand, so nRoutes must follow any change to Routes.
const GlideScript Script = {
    .title = tb2003r,
    .titleColor = 7,
    .rule = tb2004r,
    .piece = wR,
    .emptyFirst = false,
    .pauseAtEnd = false,
    .routes = Routes,
    .nRoutes = 5,
};

}  // namespace

MarkSeries<5> ExSer1T{"ExSer1T", "ExSer1T.found", Score1T, EntriesOf(2, Ex1T)};
MarkSeries<5> ExSer2T{"ExSer2T", "ExSer2T.found", Score2T, EntriesOf(2, Ex2T)};
ExSerItem HelpRook = {&HelpExT, 2};
Score Score1T{"Score1T"};
// References into Score1T, not copies: a write through ScoreTot1T changes Score1T.won itself.
int16_t &ScoreTot1T = Score1T.won, &ScoreLost1T = Score1T.lost, &ScorePerCent1T = Score1T.percent;
Score Score2T{"Score2T"};
int16_t &ScoreTot2T = Score2T.won, &ScoreLost2T = Score2T.lost, &ScorePerCent2T = Score2T.percent;

void PresentMoveRook() {
    PresentGlides(Script);
}

// One count serves both series, so ExSer1T and ExSer2T must keep the same length.
const PieceLesson RookLesson = {
    .picture = ".\\spr\\_rook.spr",
    .number = tb2000r,
    .subtitle = tb2001r,
    .name = tb2001r,
    .present = PresentMoveRook,
    .series1 = ExSer1T,
    .series2 = ExSer2T,
    .count = 5,
    .help = &HelpRook,
    .score1 = Score1T,
    .score2 = Score2T,
    .entry = Lesson2cEntry,
};

Result L2Rook() {
    return RunPieceLesson(RookLesson);
}

// ---- In the menu ---------------------------------------------------------------------------

Kept* const kept[] = {&ExSer1T, &Score1T, &ExSer2T, &Score2T};
// Without extern a const at namespace scope would be local to its file. The dump lambda captures
// nothing and passes RookLesson, so the dump and the lesson read the same exercises.
extern const LessonEntry Lesson2cEntry = {
    .slot = 3,
    .number = "2.c",
    .title = &tm200c,
    .run = L2Rook,
    .dump = [](ExerciseWriter& out) { DumpPieceLesson(out, "2c", RookLesson); },
    .kept = kept};
