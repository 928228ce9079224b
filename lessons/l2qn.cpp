// Lesson 2e: the queen, along files, ranks and diagonals.
#include "app/lessons.h"
#include "lessons/l2move.h"
#include "lessons/testi_l2.h"

using namespace pc;

// Teaches the queen by gliding it from D5 to seven targets, then tests it with two series of five
// marking exercises. Script holds the routes for PresentGlides, and QueenLesson gathers the
// presentation, series, help and scores for RunPieceLesson. The solutions list every square up to
// the first piece on each line, that square included if the piece is an enemy.
extern const LessonEntry Lesson2eEntry;

namespace {

// With no other piece on the board the queen on C1 has 7 squares on the rank, 7 on the file and 7
// on the diagonals, 21 in all.
const ExCnfItem ExCnf1D1[] = {{wQ, "C1"}};
const SquareName ExSol1D1[] = {"A1", "B1", "D1", "E1", "F1", "G1", "H1", "C2", "C3", "C4", "C5",
                               "C6", "C7", "C8", "A3", "B2", "D2", "E3", "F4", "G5", "H6"};
// The black bishop on F4 shortens the rank to G4; the file gives 7 squares and the diagonals 7, so
// the total is 15.
const ExCnfItem ExCnf1D2[] = {{bQ, "H4"}, {bB, "F4"}};
const SquareName ExSol1D2[] = {"H1", "H2", "H3", "H5", "H6", "H7", "H8", "G4",
                               "E1", "F2", "G3", "D8", "E7", "F6", "G5"};
const ExCnfItem ExCnf1D3[] = {{wQ, "H1"}, {wR, "E4"}, {bB, "F1"}, {bN, "H5"}};
const SquareName ExSol1D3[] = {"F1", "G1", "F3", "G2", "H2", "H3", "H4", "H5"};
// Differs from the exercise before mainly in F1, where the enemy bishop has become an own knight:
// F1 is no longer an answer, and the bishop on D1 is hidden behind it, which turns eight squares
// into seven.
const ExCnfItem ExCnf1D4[] = {{wQ, "H1"}, {wR, "E4"}, {wN, "F1"}, {bB, "D1"}, {bN, "H5"}};
const SquareName ExSol1D4[] = {"G1", "F3", "G2", "H2", "H3", "H4", "H5"};
const ExCnfItem ExCnf1D5[] = {{bQ, "C6"}, {bR, "C2"}, {bP, "B7"}, {bP, "C7"},
                              {bP, "D7"}, {wN, "C1"}, {wR, "E4"}, {wB, "G6"}};
const SquareName ExSol1D5[] = {"A6", "B6", "D6", "E6", "F6", "G6", "C3",
                               "C4", "C5", "A4", "B5", "D5", "E4"};

const ExCnfItem ExCnf2D1[] = {{wQ, "C8"}};
const SquareName ExSol2D1[] = {"A8", "B8", "D8", "E8", "F8", "G8", "H8", "C1", "C2", "C3", "C4",
                               "C5", "C6", "C7", "A6", "B7", "D7", "E6", "F5", "G4", "H3"};
const ExCnfItem ExCnf2D2[] = {{bQ, "H6"}};
const SquareName ExSol2D2[] = {"A6", "B6", "C6", "D6", "E6", "F6", "G6", "H1", "H2", "H3", "H4",
                               "H5", "H7", "H8", "C1", "D2", "E3", "F4", "G5", "G7", "F8"};
const ExCnfItem ExCnf2D3[] = {{wQ, "A8"}, {wP, "A4"}, {bN, "C8"}};
const SquareName ExSol2D3[] = {"A5", "A6", "A7", "B8", "C8", "B7",
                               "C6", "D5", "E4", "F3", "G2", "H1"};
// The knight on A6 stands behind the black king on C6 and is out of reach, while G4 and E1 are
// captures that end their lines.
const ExCnfItem ExCnf2D4[] = {{bQ, "E6"}, {bK, "C6"}, {bR, "G8"}, {bP, "D3"},
                              {wN, "A6"}, {wN, "G4"}, {wB, "E1"}};
const SquareName ExSol2D4[] = {"E1", "E2", "E3", "E4", "E5", "E7", "E8", "D6", "F6", "G6",
                               "H6", "A2", "B3", "C4", "D5", "F5", "G4", "C8", "D7", "F7"};
// The king on F2 shields the bishop on D2 and the knight on G3 closes the file upwards, leaving 11
// squares.
const ExCnfItem ExCnf2D5[] = {{wQ, "G2"}, {wK, "F2"}, {wN, "G3"}, {bB, "D2"}};
const SquareName ExSol2D5[] = {"A8", "B7", "C6", "D5", "E4", "F3", "H1", "F1", "H3", "G1", "H2"};

// An empty board seen from D4 gives 14 straight and 13 diagonal squares, 27 altogether.
const ExCnfItem ExCnfHD[] = {{wQ, "D4"}};
const SquareName ExSolHD[] = {"A4", "B4", "C4", "E4", "F4", "G4", "H4", "D1", "D2",
                              "D3", "D5", "D6", "D7", "D8", "A1", "B2", "C3", "E5",
                              "F6", "G7", "H8", "A7", "B6", "C5", "E3", "F2", "G1"};

ExMarkRec Ex1D[5] = {Mark(ExCnf1D1, ExSol1D1), Mark(ExCnf1D2, ExSol1D2), Mark(ExCnf1D3, ExSol1D3),
                     Mark(ExCnf1D4, ExSol1D4), Mark(ExCnf1D5, ExSol1D5)};
ExMarkRec Ex2D[5] = {Mark(ExCnf2D1, ExSol2D1), Mark(ExCnf2D2, ExSol2D2), Mark(ExCnf2D3, ExSol2D3),
                     Mark(ExCnf2D4, ExSol2D4), Mark(ExCnf2D5, ExSol2D5)};
ExMarkRec HelpExD = Mark(ExCnfHD, ExSolHD);

// One square name per route means a single glide, so each target must lie on a straight or
// diagonal line from D5, as A2 does through C4 and B3. A route added here needs nRoutes raised
// too.
const char* const Routes[] = {"A2", "A8", "D8", "G8", "H5", "H1", "F3"};
// The queen's title is in the title colour, the others' in colour 7.
const GlideScript Script = {
    .title = tb2003q,
    .titleColor = 1,
    .rule = tb2004q,
    .piece = wQ,
    .emptyFirst = false,
    .pauseAtEnd = false,
    .routes = Routes,
    .nRoutes = 7,
};

}  // namespace

// The series reaches Ex1D through EntriesOf, so the exercises appear in the order of that array.
MarkSeries<5> ExSer1D{"ExSer1D", "ExSer1D.found", Score1D, EntriesOf(2, Ex1D)};
MarkSeries<5> ExSer2D{"ExSer2D", "ExSer2D.found", Score2D, EntriesOf(2, Ex2D)};
ExSerItem HelpQueen = {&HelpExD, 2};
Score Score1D{"Score1D"};
int16_t &ScoreTot1D = Score1D.won, &ScoreLost1D = Score1D.lost, &ScorePerCent1D = Score1D.percent;
Score Score2D{"Score2D"};
int16_t &ScoreTot2D = Score2D.won, &ScoreLost2D = Score2D.lost, &ScorePerCent2D = Score2D.percent;

// Script leaves out the first clearing of the board and the closing pause; PresentGlides still
// empties the board before the first glide.
void PresentMoveQueen() {
    PresentGlides(Script);
}

const PieceLesson QueenLesson = {
    .picture = ".\\spr\\_quen.spr",
    .number = tb2000q,
    .subtitle = tb2001q,
    .name = tb2001q,
    .present = PresentMoveQueen,
    .series1 = ExSer1D,
    .series2 = ExSer2D,
    .count = 5,
    .help = &HelpQueen,
    .score1 = Score1D,
    .score2 = Score2D,
    .entry = Lesson2eEntry,
};

Result L2Queen() {
    return RunPieceLesson(QueenLesson);
}

// ---- In the menu ---------------------------------------------------------------------------

Kept* const kept[] = {&ExSer1D, &Score1D, &ExSer2D, &Score2D};
// Being const, this entry needs the extern to be visible outside the file, whereas the kept array
// stays private to it and can share its name with those of other lessons.
extern const LessonEntry Lesson2eEntry = {
    .slot = 5,
    .number = "2.e",
    .title = &tm200e,
    .run = L2Queen,
    .dump = [](ExerciseWriter& out) { DumpPieceLesson(out, "2e", QueenLesson); },
    .kept = kept};
