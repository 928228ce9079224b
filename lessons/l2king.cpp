// Lesson 2b: his majesty the king, one square in any direction.
#include "app/lessons.h"
#include "app/panel.h"
#include "board/movement.h"
#include "lessons/l2move.h"
#include "lessons/testi_l2.h"
#include "platform/platform.h"

using namespace pc;

// Teaches the king by walking two kings over the board, then tests it with two series of eight
// marking exercises. Placement and solution tables become exercise records, the records fill the
// two series, and KingLesson hands these to RunPieceLesson with the scores, the help example and
// the presentation. The lesson and its menu entry refer to each other, so the entry is declared
// here and defined at the end.
extern const LessonEntry Lesson2bEntry;

namespace {

// The piece to be moved stands first in its placement list, since the exercise dump takes the side
// to move from that item. Nothing here derives the solution from the placement, so the two must be
// changed together.
const ExCnfItem ExCnf1K1[] = {{wK, "D6"}};
const SquareName ExSol1K1[] = {"C7", "D7", "E7", "C6", "C5", "D5", "E5", "E6"};
const ExCnfItem ExCnf1K2[] = {{bK, "A1"}};
const SquareName ExSol1K2[] = {"B1", "B2", "A2"};
const ExCnfItem ExCnf1K3[] = {{wK, "F4"}};
const SquareName ExSol1K3[] = {"E5", "F5", "G5", "E3", "F3", "G3", "E4", "G4"};
const ExCnfItem ExCnf1K4[] = {{bK, "F1"}};
const SquareName ExSol1K4[] = {"E2", "F2", "G2", "E1", "G1"};
// A square held by an own piece is no answer, one held by an enemy piece is: of the eight around
// E3 the white queen removes F4, the black pawn on E2 stays, and seven are left.
const ExCnfItem ExCnf1K5[] = {{wK, "E3"}, {wQ, "F4"}, {bP, "E2"}};
const SquareName ExSol1K5[] = {"D4", "E4", "D3", "F3", "D2", "E2", "F2"};
const ExCnfItem ExCnf1K6[] = {{bK, "A6"}, {bB, "B7"}, {wR, "C4"}};
const SquareName ExSol1K6[] = {"A7", "A5", "B5", "B6"};
const ExCnfItem ExCnf1K7[] = {{wK, "D3"}, {bP, "B2"}, {bP, "C2"},
                              {wP, "D2"}, {wR, "F4"}, {wN, "E2"}};
const SquareName ExSol1K7[] = {"C4", "D4", "E4", "C3", "E3", "C2"};
const ExCnfItem ExCnf1K8[] = {{bK, "H4"}, {bN, "E3"}, {wP, "H5"}};
const SquareName ExSol1K8[] = {"H3", "G3", "G4", "G5", "H5"};

const ExCnfItem ExCnf2K1[] = {{wK, "B7"}};
const SquareName ExSol2K1[] = {"A8", "B8", "C8", "A7", "C7", "A6", "B6", "C6"};
const ExCnfItem ExCnf2K2[] = {{bK, "D4"}};
const SquareName ExSol2K2[] = {"C5", "D5", "E5", "C4", "E4", "C3", "D3", "E3"};
const ExCnfItem ExCnf2K3[] = {{wK, "H8"}};
const SquareName ExSol2K3[] = {"G8", "G7", "H7"};
const ExCnfItem ExCnf2K4[] = {{bK, "G3"}};
const SquareName ExSol2K4[] = {"F4", "G4", "H4", "F3", "H3", "F2", "G2", "H2"};
const ExCnfItem ExCnf2K5[] = {{wK, "E1"}, {wB, "E2"}};
const SquareName ExSol2K5[] = {"D2", "D1", "F2", "F1"};
// Two of the eight neighbours, D8 and E7, hold black pieces; C6 counts as a capture, which makes
// six.
const ExCnfItem ExCnf2K6[] = {{bK, "D7"}, {bB, "D8"}, {bP, "E7"}, {wN, "C6"}, {wP, "F6"}};
const SquareName ExSol2K6[] = {"C8", "C7", "C6", "D6", "E6", "E8"};
const ExCnfItem ExCnf2K7[] = {{wK, "A5"}, {bP, "A4"}, {bP, "B4"}, {bP, "C4"}};
const SquareName ExSol2K7[] = {"A6", "B6", "B5", "A4", "B4"};
const ExCnfItem ExCnf2K8[] = {{bK, "E6"}, {bQ, "F6"}, {wR, "G6"}, {wP, "D7"}, {wB, "G5"}};
const SquareName ExSol2K8[] = {"D7", "E7", "F7", "D6", "D5", "E5", "F5"};

const ExCnfItem ExCnfHK[] = {{wK, "D4"}};
const SquareName ExSolHK[] = {"C3", "D3", "E3", "C5", "D5", "E5", "C4", "E4"};

// The records are not const because they carry what has been found beside the task. They point
// into the tables above, which therefore have to live as long as they do.
ExMarkRec Ex1K[8] = {Mark(ExCnf1K1, ExSol1K1), Mark(ExCnf1K2, ExSol1K2), Mark(ExCnf1K3, ExSol1K3),
                     Mark(ExCnf1K4, ExSol1K4), Mark(ExCnf1K5, ExSol1K5), Mark(ExCnf1K6, ExSol1K6),
                     Mark(ExCnf1K7, ExSol1K7), Mark(ExCnf1K8, ExSol1K8)};
ExMarkRec Ex2K[8] = {Mark(ExCnf2K1, ExSol2K1), Mark(ExCnf2K2, ExSol2K2), Mark(ExCnf2K3, ExSol2K3),
                     Mark(ExCnf2K4, ExSol2K4), Mark(ExCnf2K5, ExSol2K5), Mark(ExCnf2K6, ExSol2K6),
                     Mark(ExCnf2K7, ExSol2K7), Mark(ExCnf2K8, ExSol2K8)};
ExMarkRec HelpExK = Mark(ExCnfHK, ExSolHK);

}  // namespace

MarkSeries<8> ExSer1K{"ExSer1K", "ExSer1K.found", Score1K, EntriesOf(2, Ex1K)};
MarkSeries<8> ExSer2K{"ExSer2K", "ExSer2K.found", Score2K, EntriesOf(2, Ex2K)};
ExSerItem HelpKing = {&HelpExK, 2};
Score Score1K{"Score1K"};
// These are references into Score1K, so a write through either name changes the same counter.
int16_t &ScoreTot1K = Score1K.won, &ScoreLost1K = Score1K.lost, &ScorePerCent1K = Score1K.percent;
Score Score2K{"Score2K"};
int16_t &ScoreTot2K = Score2K.won, &ScoreLost2K = Score2K.lost, &ScorePerCent2K = Score2K.percent;

// A return from one of the pauses leaves the kings standing; RunPieceLesson empties the board
// afterwards.
void PresentMoveKing() {
    ClearBoard();
    MovementPage(tb2003king, 7, tb2004king);
    if (PresentWait()) return;

    DelLine(10);
    ClearBoard();
    PrintPiece(wK, NameToSquare("E1"));
    PrintPiece(bK, NameToSquare("E8"));
    platform::delayMs(500);
    // Each stage moves both kings one square; the white one ends in the corner, the black one
    // in the middle of the board.
    const char* const stages[4][4] = {{"E1", "D2", "E8", "F7"},
                                      {"D2", "C2", "F7", "F6"},
                                      {"C2", "B1", "F6", "F5"},
                                      {"B1", "A1", "F5", "E4"}};
    // Each stage starts where the one before ended, as in E1-D2, D2-C2, so a changed target must
    // also be changed as the next start.
    for (const auto& s : stages) {
        MovePiece(NameToSquare(s[0]), NameToSquare(s[1]));
        MovePiece(NameToSquare(s[2]), NameToSquare(s[3]));
        if (PresentWait()) return;
    }
    // These are the end squares of the last stage and have to follow it.
    ClearPiece(NameToSquare("A1"));
    ClearPiece(NameToSquare("E4"));
    DelLine(10);
}

// The count must equal the size of both series, because they are passed on as bare pointers
// without a length.
const PieceLesson KingLesson = {
    .picture = ".\\spr\\_king.spr",
    .number = tb2000king,
    .subtitle = tb2001king,
    .name = tb2002king,
    .present = PresentMoveKing,
    .series1 = ExSer1K,
    .series2 = ExSer2K,
    .count = 8,
    .help = &HelpKing,
    .score1 = Score1K,
    .score2 = Score2K,
    .entry = Lesson2bEntry,
};

Result L2King() {
    return RunPieceLesson(KingLesson);
}

// ---- In the menu ---------------------------------------------------------------------------

Kept* const kept[] = {&ExSer1K, &Score1K, &ExSer2K, &Score2K};
// The kept list names both series and both scores; one left out would not be reachable through
// this entry.
extern const LessonEntry Lesson2bEntry = {
    .slot = 2,
    .number = "2.b",
    .title = &tm200b,
    .run = L2King,
    .dump = [](ExerciseWriter& out) { DumpPieceLesson(out, "2b", KingLesson); },
    .kept = kept};
