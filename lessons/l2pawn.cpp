// Lesson 2g: the pawn, forward only, capturing aside, promoting on the last rank.
#include "app/lessons.h"
#include "app/panel.h"
#include "board/movement.h"
#include "lessons/l2move.h"
#include "lessons/testi_l2.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

using namespace pc;

// Teaches the pawn by playing a short sequence on a board of sixteen pawns, up to a promotion on
// B8, then tests it with two series of five marking exercises. The sequence is fixed: every move
// relies on the squares reached by earlier ones. PawnLesson passes the presentation and the
// exercise data to RunPieceLesson, and the menu entry at the end makes the lesson and its kept
// results reachable.
extern const LessonEntry Lesson2gEntry;

namespace {

const ExCnfItem ExCnf1P1[] = {{wP, "C2"}};
const SquareName ExSol1P1[] = {"C3", "C4"};
const ExCnfItem ExCnf1P2[] = {{bP, "C4"}};
const SquareName ExSol1P2[] = {"C3"};
// The queen on D5 blocks the step forward and cannot be taken from D4, so the capture on C5 is the
// whole answer.
const ExCnfItem ExCnf1P3[] = {{wP, "D4"}, {bQ, "D5"}, {bB, "C5"}};
const SquareName ExSol1P3[] = {"C5"};
// F7 is the pawn's starting rank, but the king on F5 bars the double step; F6 and the capture on
// E6 remain.
const ExCnfItem ExCnf1P4[] = {{bP, "F7"}, {wR, "E6"}, {wN, "E5"}, {wK, "F5"}};
const SquareName ExSol1P4[] = {"E6", "F6"};
const ExCnfItem ExCnf1P5[] = {{wP, "C2"}, {bN, "B3"}, {bP, "D3"}, {bR, "D4"}, {bK, "C5"}};
const SquareName ExSol1P5[] = {"C3", "C4", "B3", "D3"};

const ExCnfItem ExCnf2P1[] = {{wP, "H2"}};
const SquareName ExSol2P1[] = {"H3", "H4"};
const ExCnfItem ExCnf2P2[] = {{wP, "F3"}};
const SquareName ExSol2P2[] = {"F4"};
const ExCnfItem ExCnf2P3[] = {{bP, "C5"}, {wR, "C4"}, {wN, "B4"}, {wB, "D4"}};
const SquareName ExSol2P3[] = {"B4", "D4"};
// The knight on B3 is the pawn's own side and B4 lies out of its reach, so just the two forward
// steps count.
const ExCnfItem ExCnf2P4[] = {{wP, "A2"}, {bN, "B4"}, {wN, "B3"}};
const SquareName ExSol2P4[] = {"A3", "A4"};
const ExCnfItem ExCnf2P5[] = {{bP, "G6"}, {bR, "F5"}, {bN, "G5"}, {wQ, "H5"}};
const SquareName ExSol2P5[] = {"H5"};

const ExCnfItem ExCnfHP[] = {{wP, "D4"}};
const SquareName ExSolHP[] = {"D5"};

ExMarkRec Ex1P[5] = {Mark(ExCnf1P1, ExSol1P1), Mark(ExCnf1P2, ExSol1P2), Mark(ExCnf1P3, ExSol1P3),
                     Mark(ExCnf1P4, ExSol1P4), Mark(ExCnf1P5, ExSol1P5)};
ExMarkRec Ex2P[5] = {Mark(ExCnf2P1, ExSol2P1), Mark(ExCnf2P2, ExSol2P2), Mark(ExCnf2P3, ExSol2P3),
                     Mark(ExCnf2P4, ExSol2P4), Mark(ExCnf2P5, ExSol2P5)};
ExMarkRec HelpExP = Mark(ExCnfHP, ExSolHP);

void glide(const char* from, const char* to) {
    MovePieceSpecial(NameToSquare(from), NameToSquare(to));
}

// A word on line 10 in colour 7; the line is cleared first.
void word(const LangText& text) {
    _DelLine(10);
    settextcolorvga(1, 7, 0);
    _WrTxt(10, text[Lang]);
    settextcolorvga(1, 0, 0);
    MyRefLine(10);
}

void blinkCapturing() {
    for (int k = 0; k < 4; ++k) {
        word(tb2006w);
        platform::delayMs(200);
        DelLine(10);
        platform::delayMs(200);
    }
}

}  // namespace

MarkSeries<5> ExSer1P{"ExSer1P", "ExSer1P.found", Score1P, EntriesOf(2, Ex1P)};
MarkSeries<5> ExSer2P{"ExSer2P", "ExSer2P.found", Score2P, EntriesOf(2, Ex2P)};
ExSerItem HelpPawn = {&HelpExP, 2};
Score Score1P{"Score1P"};
int16_t &ScoreTot1P = Score1P.won, &ScoreLost1P = Score1P.lost, &ScorePerCent1P = Score1P.percent;
Score Score2P{"Score2P"};
int16_t &ScoreTot2P = Score2P.won, &ScoreLost2P = Score2P.lost, &ScorePerCent2P = Score2P.percent;

// Every pause but the last may return with pawns still standing, and RunPieceLesson clears the
// board after it.
void PresentMovePawn() {
    MovementPage(tb2003w, 7, tb2004w);
    if (PresentWait()) return;
    MovementPage(tb2003w, 7, tb2005w);
    if (PresentWait()) return;

    DelLine(10);
    ClearBoard();
    // Squares are numbered by rank from A1 = 0, so 8 + 3 is D2 and 48 + 7 is H7. The board is
    // refreshed once, after all sixteen pawns are placed.
    for (int16_t file = 0; file < 8; ++file) {
        _PrintPiece(wP, static_cast<int16_t>(8 + file));
        _PrintPiece(bP, static_cast<int16_t>(48 + file));
    }
    NRefreshScreen();
    if (PresentWait()) return;

    // These moves prepare the captures: D4-D5 and C7-C6 put the two pawns diagonally next to each
    // other for D5 takes C6. B7 must stay untouched, as it is taken afterwards.
    const char* const opening[9][2] = {{"D2", "D4"}, {"H7", "H6"}, {"A2", "A3"},
                                       {"G7", "G5"}, {"D4", "D5"}, {"H6", "H5"},
                                       {"D7", "D6"}, {"E2", "E4"}, {"C7", "C6"}};
    for (const auto& m : opening) {
        glide(m[0], m[1]);
        if (PresentWait()) return;
    }

    blinkCapturing();
    glide("D5", "C6");
    if (PresentWait()) return;
    DelLine(10);
    glide("A7", "A5");
    if (PresentWait()) return;

    blinkCapturing();
    glide("C6", "B7");
    if (PresentWait()) return;
    glide("E7", "E6");
    if (PresentWait()) return;
    glide("B7", "B8");

    const int16_t b8 = NameToSquare("B8");
    // Queen and pawn change places four times, 1.6 seconds a round; the word shows only with the
    // queen. The loop ends on the pawn, hence the queen printed once more below it.
    for (int k = 0; k < 4; ++k) {
        word(tb2007w);
        PrintPiece(wQ, b8);
        platform::delayMs(800);
        DelLine(10);
        PrintPiece(wP, b8);
        platform::delayMs(800);
    }
    PrintPiece(wQ, b8);
    // The menu request is not tested here, because RunPieceLesson asks for it as soon as this
    // returns.
    if (getContinueSosp() == Result::Forward) return;
    ClearBoard();
    DelLine(10);
}

const PieceLesson PawnLesson = {
    .picture = ".\\spr\\_pawn.spr",
    .number = tb2000w,
    .subtitle = tb2001w,
    .name = tb2001w,
    .present = PresentMovePawn,
    .series1 = ExSer1P,
    .series2 = ExSer2P,
    .count = 5,
    .help = &HelpPawn,
    .score1 = Score1P,
    .score2 = Score2P,
    .entry = Lesson2gEntry,
};

Result L2Pawn() {
    return RunPieceLesson(PawnLesson);
}

// ---- In the menu ---------------------------------------------------------------------------

Kept* const kept[] = {&ExSer1P, &Score1P, &ExSer2P, &Score2P};
// The number shown has a dot, "2.g", while the dump is given the plain "2g".
extern const LessonEntry Lesson2gEntry = {
    .slot = 7,
    .number = "2.g",
    .title = &tm200g,
    .run = L2Pawn,
    .dump = [](ExerciseWriter& out) { DumpPieceLesson(out, "2g", PawnLesson); },
    .kept = kept};
