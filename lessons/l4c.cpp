// Lesson 4c: checkmate.
#include "lessons/l4c.h"

#include <initializer_list>

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/testi_l4.h"
#include "lessons/testi_l8.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

using namespace exdata;

// Ten positions, each paired with the square where its first piece gives mate, are walked as one
// scored series, with one more position as the help. L4c shows the presentation first, then lets
// ExerRx run the series with references into Score4c, and closes with EndLesson. The positions,
// solutions and mover texts are matched by index alone, so reordering one table means reordering
// the others. A menu request from the presentation, the exercise title or the walk ends the lesson
// early.
const ExCnfItem E4c_1[6] = {{bR, "c6"}, {wK, "g1"}, {wP, "f2"}, {wP, "g2"}, {wP, "h2"}, {bK, "f8"}};
const ExCnfItem E4c_2[6] = {{wB, "d8"}, {bK, "h8"}, {bP, "f7"}, {bP, "h7"}, {wR, "g5"}, {wK, "e4"}};
const ExCnfItem E4c_3[5] = {{wP, "g5"}, {wK, "h5"}, {wB, "e6"}, {bK, "h7"}, {wR, "g8"}};
const ExCnfItem E4c_4[3] = {{bQ, "b8"}, {bK, "c5"}, {wK, "a4"}};
const ExCnfItem E4c_5[4] = {{wN, "e8"}, {wK, "c8"}, {wB, "c5"}, {bK, "a8"}};
const ExCnfItem E4c_6[7] = {{wN, "d6"}, {wK, "h1"}, {wP, "h2"}, {bP, "h7"},
                            {bP, "g7"}, {bR, "g8"}, {bK, "h8"}};
const ExCnfItem E4c_7[4] = {{bQ, "h6"}, {wK, "d1"}, {bN, "e4"}, {bK, "a8"}};
const ExCnfItem E4c_8[4] = {{wQ, "a7"}, {wR, "g1"}, {wK, "d8"}, {bK, "h8"}};
const ExCnfItem E4c_9[7] = {{bQ, "c6"}, {wP, "f4"}, {wN, "b3"}, {bB, "h3"},
                            {wP, "h2"}, {bK, "b1"}, {wK, "g1"}};
const ExCnfItem E4c_10[6] = {{bQ, "b5"}, {bN, "a5"}, {wP, "d4"},
                             {wP, "d2"}, {wK, "c3"}, {bK, "d1"}};

extern const LessonEntry Lesson4cEntry;

namespace {
// Where the first piece of each position must go. In the first, the rook moves from c6 to c1, and
// the pawns on f2, g2 and h2 shut in their own king on g1.
const SquareName ES4c_1[1] = {"c1"}, ES4c_2[1] = {"f6"}, ES4c_3[1] = {"g6"}, ES4c_4[1] = {"b4"},
                 ES4c_5[1] = {"c7"}, ES4c_6[1] = {"f7"}, ES4c_7[1] = {"d2"}, ES4c_8[1] = {"g7"},
                 ES4c_9[1] = {"g2"}, ES4c_10[1] = {"b3"};
const ExRec ES4c_1B = exercise(E4c_1, ES4c_1), ES4c_2B = exercise(E4c_2, ES4c_2),
            ES4c_3B = exercise(E4c_3, ES4c_3), ES4c_4B = exercise(E4c_4, ES4c_4),
            ES4c_5B = exercise(E4c_5, ES4c_5), ES4c_6B = exercise(E4c_6, ES4c_6),
            ES4c_7B = exercise(E4c_7, ES4c_7), ES4c_8B = exercise(E4c_8, ES4c_8),
            ES4c_9B = exercise(E4c_9, ES4c_9), ES4c_10B = exercise(E4c_10, ES4c_10);

const ExCnfItem kHelpCnf[] = {{wQ, "d4"}, {wK, "g1"}, {wP, "h6"}, {bR, "e8"}, {bK, "g8"}};
const SquareName kHelpSol[] = {"g7"};
const ExRec kHelpEx = exercise(kHelpCnf, kHelpSol);
}  // namespace

SeriesOf<ExSerItem, 10> ExSer4c{"ExSer4c", Score4c,
                                Entries(2, &ES4c_1B, &ES4c_2B, &ES4c_3B, &ES4c_4B, &ES4c_5B,
                                        &ES4c_6B, &ES4c_7B, &ES4c_8B, &ES4c_9B, &ES4c_10B)};
// Each entry must fit the colour of that position's first piece. The exercise writer compares the
// pointer with &Lmb to tell white from black, so a copy of the text would turn white into black
// there.
const LangText* const L4cMoves[10] = {&Lmn, &Lmb, &Lmb, &Lmn, &Lmb, &Lmb, &Lmn, &Lmb, &Lmn, &Lmn};
const ExSerItem Help4c = {&kHelpEx, 2};

Score Score4c{"Score4c"};
// References into Score4c, so the figures used during the walk and the score handed to EndLesson
// cannot differ.
int16_t &ScoreTot4c = Score4c.won, &ScoreLost4c = Score4c.lost, &ScorePerCent4c = Score4c.percent;

namespace {




void markAll(std::initializer_list<const char*> squares, bool on) {
    for (const char* s : squares) on ? MarkSquare(sq(s)) : SMarkSquare(sq(s));
}

}  // namespace

void PresentScaccoMatto() {
    ClearTable();
    ClearBoard();
    _PrintPiece(wK, sq("e6"));
    _PrintPiece(wR, sq("b2"));
    _PrintPiece(wR, sq("a5"));
    _PrintPiece(bK, sq("e2"));
    for (const char* s : {"c2", "d2", "e2"}) _MarkSquare(sq(s));
    _MyTxt(1, t4c10[Lang]);
    present();
    if (PresentationStops()) return;
    MoveNamed("e2", "e1");
    ClearTable();
    markAll({"c2", "d2", "e2"}, false);
    if (PresentationStops()) return;
    MoveNamed("a5", "a1");
    // The lines of both rooks: the one on b2 holds the second rank, the one on a1 the first rank
    // up to the king on e1.
    markAll({"c2", "d2", "e2", "f2", "g2", "h2", "b1", "c1", "d1", "e1"}, true);
    MyTxt(1, t4c13[Lang]);
    if (PresentationStops()) return;

    ClearTable();
    ClearBoard();
    _PrintPiece(wK, sq("h2"));
    _PrintPiece(wN, sq("f3"));
    _PrintPiece(bK, sq("f2"));
    _PrintPiece(bN, sq("d2"));
    _PrintPiece(bR, sq("d4"));
    present();
    if (PresentationStops()) return;
    MoveNamed("d2", "f3");
    MyTxt(1, t4c10[Lang]);
    if (PresentationStops()) return;
    ClearTable();
    MoveNamed("h2", "h3");
    if (PresentationStops()) return;
    // Mate from the square next to the king: the knight on f3 guards h4 and covers h2, the king on
    // f2 covers g2 and g3, and the rook itself covers g4.
    MoveNamed("d4", "h4");
    MyTxt(1, t4c18[Lang]);
    PresentationStops();
}

Result L4c() {
    FreshIfFinished(Lesson4cEntry);
    TitleScreen(t4c00[Lang], t4c01[Lang]);
    if (Presentation(getContinueSosp(), PresentScaccoMatto) == Result::Menu) return Result::Menu;
    if (MenuOr(PresEx(t4c00[Lang])) == Result::Menu) return Result::Menu;
    ClearTable();
    _MyTxt(2, L8e0[Lang]);
    MyRefTable();
    const Result walk = ExerRx(ExSer4c, ScoreTot4c, ScoreLost4c, ScorePerCent4c, 10, &Help4c,
                               L4cMoves, rules::WhyNotMate);
    // Cleared before the outcome is looked at, so the menu exit leaves no exercise on the screen
    // either.
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    // At 59 percent WrRepLess is called, at 60 it is not.
    if (ScorePerCent4c < 60) WrRepLess();
    return EndLesson(Lesson4cEntry, Score4c);
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL4c(ExerciseWriter& out);
// Being const, the array is local to this source file, so another lesson can have its own kept.
Kept* const kept[] = {&ExSer4c, &Score4c};
extern const LessonEntry Lesson4cEntry = {
    .slot = 13, .number = "4.c", .title = &tm400c, .run = L4c, .dump = DumpL4c, .kept = kept};
