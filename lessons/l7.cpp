// Lesson 7: checks and the defence from check.
#include "lessons/l7.h"

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/testi_l7.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

// Teaches checks in three steps: exercises that give check, a played-out presentation of the
// answers to a check, and exercises that get out of one. The positions and target squares feed two
// series, each with its own Score, which L7 hands to ExerR6 with the side to move, the help and
// the rule for that series. PresentL7 runs between them, passed to Presentation as a function, and
// draws its scenes through page, put and glide. Without an exercise to start from, the first
// series is skipped and the second closes the lesson.
extern const LessonEntry Lesson7Entry;

namespace {

using namespace exdata;

// ---- Series 1: give check without losing material --------------------------------------------

const ExCnfItem ExCnf7A1[] = {
    {bQ, "f6"}, {wR, "a1"}, {wB, "c1"}, {wK, "e1"}, {wR, "h1"}, {wP, "c2"}, {wP, "d2"}, {wN, "e2"},
    {wN, "c3"}, {wP, "h3"}, {wP, "b4"}, {bP, "e4"}, {wP, "f4"}, {wP, "b5"}, {wP, "f5"}, {bN, "h5"},
    {bP, "a6"}, {bP, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bR, "f8"}, {bK, "g8"}};
// From f5 the bishop checks the king on c2 through the empty squares e4 and d3. No white piece
// attacks f5, so the check costs nothing.
const ExCnfItem ExCnf7A2[] = {{bB, "d7"}, {wR, "d1"}, {wR, "h1"}, {wK, "c2"}, {wP, "a3"},
                              {wP, "b3"}, {wN, "c3"}, {wP, "g3"}, {wP, "b4"}, {wP, "f4"},
                              {bP, "a7"}, {bP, "b7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"},
                              {bR, "c8"}, {bR, "f8"}, {bK, "g8"}};
const ExCnfItem ExCnf7A3[] = {{wR, "d1"}, {wB, "f2"}, {wK, "g2"}, {wP, "b3"}, {wN, "f3"},
                              {wP, "g3"}, {wP, "h3"}, {wP, "a4"}, {bP, "a5"}, {bP, "b6"},
                              {bN, "g6"}, {bB, "b7"}, {bP, "c7"}, {bP, "f7"}, {bP, "g7"},
                              {bP, "h7"}, {bK, "f8"}};
const ExCnfItem ExCnf7A4[] = {{wN, "f3"}, {wK, "g1"}, {wP, "a2"}, {wP, "g2"}, {wP, "h2"},
                              {wP, "c3"}, {wR, "b4"}, {bP, "f4"}, {bP, "g4"}, {bP, "e5"},
                              {bP, "h5"}, {bB, "c6"}, {bP, "g6"}, {bP, "a7"}, {bP, "b7"},
                              {bK, "h7"}, {bR, "g8"}};
const ExCnfItem ExCnf7A5[] = {{bP, "g7"}, {wR, "f1"}, {wR, "h1"}, {bR, "c2"}, {wP, "b3"},
                              {wP, "f3"}, {wQ, "a4"}, {bB, "b4"}, {wP, "d4"}, {wP, "g4"},
                              {wK, "h4"}, {wN, "b5"}, {bP, "b6"}, {bP, "f6"}, {bQ, "b7"},
                              {bN, "h7"}, {bR, "f8"}, {bK, "g8"}};
const SquareName ExSol7A1[] = {"h4"};
const SquareName ExSol7A2[] = {"f5"};
const SquareName ExSol7A3[] = {"d8"};
const SquareName ExSol7A4[] = {"g5"};
const SquareName ExSol7A5[] = {"g5"};

// ---- Series 2: get out of check ---------------------------------------------------------------

const ExCnfItem ExCnf7B1[] = {
    {wK, "e1"}, {wR, "a1"}, {wB, "f1"}, {bQ, "h4"}, {wR, "h1"}, {wP, "c2"}, {wP, "d2"}, {wN, "e2"},
    {wN, "c3"}, {wP, "h3"}, {wP, "b4"}, {bP, "e4"}, {wP, "f4"}, {wP, "b5"}, {wP, "f5"}, {bN, "h5"},
    {bP, "a6"}, {bP, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bR, "f8"}, {bK, "g8"}};
const ExCnfItem ExCnf7B2[] = {{bN, "g6"}, {wR, "d8"}, {wB, "f2"}, {wK, "g2"}, {wN, "f3"},
                              {wP, "g3"}, {wP, "h3"}, {wP, "a4"}, {bP, "a5"}, {bP, "b6"},
                              {bB, "b7"}, {wP, "b3"}, {bP, "c7"}, {bP, "f7"}, {bP, "g7"},
                              {bP, "h7"}, {bK, "g8"}};
const ExCnfItem ExCnf7B3[] = {{bK, "h7"}, {wN, "g5"}, {wK, "g1"}, {wP, "a2"}, {wP, "h2"},
                              {wP, "c3"}, {wR, "b4"}, {bP, "f4"}, {bP, "g4"}, {bP, "e5"},
                              {bP, "h5"}, {bB, "c6"}, {bP, "g6"}, {bP, "a7"}, {bP, "b7"},
                              {wP, "g2"}, {bR, "g8"}, {bR, "g7"}, {bN, "h6"}};
const ExCnfItem ExCnf7B4[] = {
    {wK, "g2"}, {wR, "c1"}, {wR, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"}, {wP, "a3"},
    {wN, "f3"}, {wP, "g3"}, {bB, "h3"}, {wP, "b4"}, {wQ, "c4"}, {bP, "a6"}, {bP, "b6"},
    {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "a8"}, {bQ, "c8"}, {bR, "e8"}, {bK, "g8"}};
// This differs from ExCnf7B4 in two pieces, and the answer changes with them. There the queen on
// c8 guards the bishop on h3, so the king must step to h1. Here she stands on b8, h3 is unguarded
// and a white bishop fills h1, so the king takes on h3.
const ExCnfItem ExCnf7B5[] = {
    {wK, "g2"}, {wR, "c1"}, {wR, "g1"}, {wB, "b2"}, {wP, "f2"}, {wP, "h2"}, {wP, "a3"}, {wN, "f3"},
    {wP, "g3"}, {bB, "h3"}, {wP, "b4"}, {wQ, "c4"}, {bP, "a6"}, {bP, "b6"}, {bP, "f7"}, {bP, "g7"},
    {bP, "h7"}, {bR, "a8"}, {bQ, "b8"}, {bR, "e8"}, {bK, "g8"}, {wB, "h1"}};
const ExCnfItem ExCnf7B6[] = {{wN, "f4"}, {wK, "f1"}, {wQ, "b2"}, {wP, "f2"}, {bQ, "c4"},
                              {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
const ExCnfItem ExCnf7B7[] = {{bQ, "f4"}, {wR, "d1"}, {wK, "f1"}, {wP, "f2"}, {wP, "c3"},
                              {wB, "d3"}, {wB, "d4"}, {wP, "a5"}, {bN, "f6"}, {bP, "h6"},
                              {bP, "f7"}, {bP, "g7"}, {wR, "b8"}, {bK, "g8"}};
const ExCnfItem ExCnf7B8[] = {{bP, "f7"}, {wR, "d1"}, {wK, "f1"}, {wB, "b2"},
                              {wP, "f2"}, {bQ, "a4"}, {wB, "e4"}, {bB, "f4"},
                              {bP, "g5"}, {bP, "h6"}, {bK, "g7"}, {wR, "b8"}};
const ExCnfItem ExCnf7B9[] = {
    {wK, "b1"}, {wR, "e2"}, {wB, "a3"}, {wR, "d3"}, {wN, "e3"}, {wP, "f3"}, {wP, "e4"}, {bB, "h4"},
    {bQ, "b5"}, {bP, "e5"}, {bP, "f5"}, {wB, "h6"}, {bP, "b6"}, {bR, "f6"}, {bP, "c7"}, {bK, "b8"}};
// The queen checks from b8, right beside the king, so nothing can come between. The bishop on f4
// guards her through e5, d6 and c7, which rules out the king as the taker and leaves the knight on
// c6.
const ExCnfItem ExCnf7B10[] = {{bN, "c6"}, {wK, "g1"}, {wP, "f2"}, {bQ, "f3"},
                               {wP, "g3"}, {bB, "h3"}, {wB, "f4"}, {wN, "e6"},
                               {bP, "a7"}, {bP, "b7"}, {wQ, "b8"}, {bK, "a8"}};
const SquareName ExSol7B1[] = {"d1"};
const SquareName ExSol7B2[] = {"f8"};
const SquareName ExSol7B3[] = {"h8"};
const SquareName ExSol7B4[] = {"h1"};
const SquareName ExSol7B5[] = {"h3"};
const SquareName ExSol7B6[] = {"e2"};
const SquareName ExSol7B7[] = {"b8"};
const SquareName ExSol7B8[] = {"f6"};
const SquareName ExSol7B9[] = {"c2"};
const SquareName ExSol7B10[] = {"b8"};

const ExRec ExL7A[5] = {exercise(ExCnf7A1, ExSol7A1), exercise(ExCnf7A2, ExSol7A2),
                        exercise(ExCnf7A3, ExSol7A3), exercise(ExCnf7A4, ExSol7A4),
                        exercise(ExCnf7A5, ExSol7A5)};
const ExRec ExL7B[10] = {exercise(ExCnf7B1, ExSol7B1), exercise(ExCnf7B2, ExSol7B2),
                         exercise(ExCnf7B3, ExSol7B3), exercise(ExCnf7B4, ExSol7B4),
                         exercise(ExCnf7B5, ExSol7B5), exercise(ExCnf7B6, ExSol7B6),
                         exercise(ExCnf7B7, ExSol7B7), exercise(ExCnf7B8, ExSol7B8),
                         exercise(ExCnf7B9, ExSol7B9), exercise(ExCnf7B10, ExSol7B10)};

// A page of the presentation: its text alone on the panel, shown with what is drawn after it.
void page(const LangText& text) {
    // This clears the panel and leaves the board alone, so a scene can change its text while the
    // pieces stay. A new scene has to call _ClearBoard itself.
    _ClearTable();
    _MyTxt(1, text[Lang]);
}

// Adds one piece and removes none, so a piece that is put back elsewhere must first be cleared
// from its old square.
void put(int16_t piece, const char* square) {
    _PrintPiece(piece, NameToSquare(square));
}
// Used once present() has shown the position, since it moves a piece that is already standing on
// the board.
void glide(const char* from, const char* to) {
    MovePiece(NameToSquare(from), NameToSquare(to));
}

}  // namespace

SeriesOf<ExSerItem, 5> ExSer7A{"ExSer7A", Score7a, EntriesOf(2, ExL7A)};
SeriesOf<ExSerItem, 10> ExSer7B{"ExSer7B", Score7b, EntriesOf(2, ExL7B)};

// Each entry agrees with the colour of the first piece in the list of the same index: Lmb for
// white, Lmn for black. Changing which side plays in an exercise means changing both.
const LangText* const L7WhoMovesA[5] = {&Lmn, &Lmn, &Lmb, &Lmb, &Lmn};
// The tables hold pointers, so exercises can share a text: the first two both use L7h_1, and the
// third goes on with L7h_3.
const LangText* const L7HelpA[5] = {&L7h_1, &L7h_1, &L7h_3, &L7h_4, &L7h_5};
const LangText* const L7WhoMovesB[10] = {&Lmb, &Lmn, &Lmn, &Lmb, &Lmb,
                                         &Lmb, &Lmn, &Lmn, &Lmb, &Lmn};
const LangText* const L7HelpB[10] = {&L7h_21, &L7h_22, &L7h_23, &L7h_24, &L7h_25,
                                     &L7h_26, &L7h_27, &L7h_28, &L7h_29, &L7h_30};

Score Score7a{"Score7a"};
// References into Score7a, so a count changed through these names is changed in the object that
// kept lists.
int16_t &ScoreTot7a = Score7a.won, &ScoreLost7a = Score7a.lost, &ScorePerCent7a = Score7a.percent;
Score Score7b{"Score7b"};
int16_t &ScoreTot7b = Score7b.won, &ScoreLost7b = Score7b.lost, &ScorePerCent7b = Score7b.percent;

// Each scene clears the board, sets up its pieces, calls present() and then plays its moves. When
// PresentationStops returns true the function returns on the spot and leaves the board as it is;
// L7 clears it before the next exercises.
void PresentL7() {
    // A rook's check: the king escapes, or a piece comes between.
    _ClearBoard();
    page(L7p01);
    put(bK, "f8");
    put(bR, "e6");
    put(bP, "f7");
    put(bP, "g6");
    put(wR, "c2");
    present();
    if (PresentationStops()) return;
    // On c8 the rook checks the king on f8 along the empty squares d8 and e8.
    glide("c2", "c8");
    if (PresentationStops()) return;
    page(L7p02);
    present();
    if (PresentationStops()) return;
    page(L7p03);
    present();
    platform::delayMs(1000);
    // The g-pawn stands on g6, so g7 is free for the king and off the rook's rank.
    glide("f8", "g7");
    if (PresentationStops()) return;
    page(L7p04);
    // Takes the king back to f8 so that the second answer starts from the same check. Without the
    // clear, the board would show two black kings.
    _ClearPiece(NameToSquare("g7"));
    put(bK, "f8");
    present();
    platform::delayMs(1000);
    // The rook steps in on e8, between the white rook on c8 and the king.
    glide("e6", "e8");
    if (PresentationStops()) return;

    // A knight's check cannot be blocked.
    _ClearBoard();
    page(L7p05);
    put(bK, "g8");
    put(bR, "f8");
    put(bP, "f7");
    put(bP, "g7");
    put(bP, "h7");
    put(wN, "c6");
    present();
    if (PresentationStops()) return;
    glide("c6", "e7");
    platform::delayMs(1000);
    // The knight on e7 attacks g8, and the rook on f8 and the pawns on f7, g7 and h7 block the
    // king's other squares, so h8 is the one way out.
    glide("g8", "h8");
    if (PresentationStops()) return;

    // The third way: take the checking piece.
    _ClearBoard();
    page(L7p06);
    put(bK, "f8");
    put(bP, "f7");
    put(bP, "g6");
    put(wR, "e1");
    present();
    if (PresentationStops()) return;
    glide("e1", "e8");
    page(L7p08);
    present();
    platform::delayMs(1000);
    // Nothing white stands behind the rook on the e-file, so the king may take it on e8.
    glide("f8", "e8");
    if (PresentationStops()) return;

    // Unless the checking piece is defended.
    _ClearBoard();
    page(L7p09);
    put(bK, "f8");
    put(bP, "f7");
    put(bP, "g6");
    put(wR, "e2");
    put(wQ, "e1");
    present();
    if (PresentationStops()) return;
    page(L7p10);
    present();
    platform::delayMs(1000);
    // Once the rook has left e2, the queen on e1 looks up the whole e-file and guards e8. That is
    // why the king goes to g7 this time instead of taking.
    glide("e2", "e8");
    if (PresentationStops()) return;
    page(L7p11);
    present();
    if (PresentationStops()) return;
    platform::delayMs(1000);
    glide("f8", "g7");
    // The result is ignored because nothing is left to skip.
    PresentationStops();
}

Result L7() {
    FreshIfFinished(Lesson7Entry);
    TitleScreen(L7000[Lang], L7001[Lang]);
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;

    // A result of -1 skips the heading, the exercises and their score, but not the presentation
    // that follows.
    if (SelNumRx(ExSer7A, 0, 5) != -1) {
        if (MenuOr(PresEx(L7000[Lang])) == Result::Menu) return Result::Menu;
        ClearTable();
        ClearBoard();
        MyTxt(2, L7e0[Lang]);
        // The outcome is kept until the panel is cleared, so the exercise text is gone on either
        // path. This series asks for a check, so it passes rules::WhyNoCheck where the second
        // passes rules::WhyLoses.
        const Result walk = ExerR6(ExSer7A, ScoreTot7a, ScoreLost7a, ScorePerCent7a, 5, L7WhoMovesA,
                                   L7HelpA, rules::WhyNoCheck);
        ClearTable();
        if (MenuOr(walk) == Result::Menu) return Result::Menu;
        WriteScoreEnd(ScoreTot7a, ScorePerCent7a);
        if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    }

    ClearTable();
    ClearBoard();
    // The colour set here is meant for the two headings alone; the second call replaces it before
    // any later text is drawn.
    settextcolorvga(1, 1, 0);
    _MyTxt(3, L7000[Lang]);
    _MyTxt(5, L7002[Lang]);
    settextcolorvga(1, 0, 0);
    present();
    // The argument is evaluated first, so the wait for a key is over before Presentation starts,
    // and its outcome is passed in along with the function.
    if (Presentation(getContinueSosp(), PresentL7) == Result::Menu) return Result::Menu;
    if (MenuOr(PresEx(L7000[Lang])) == Result::Menu) return Result::Menu;

    if (SelNumRx(ExSer7B, 0, 10) == -1) {
        // A request for the menu is looked for before LessonComplete draws anything, so that page
        // appears only when the pupil is staying in the lesson.
        if (MenuR()) return Result::Menu;
        ClearTable();
        LessonComplete(ScoreTot7b, ScorePerCent7b);
        return getContinueSosp();
    }
    ClearTable();
    ClearBoard();
    MyTxt(2, L7e02[Lang]);
    const Result walk = ExerR6(ExSer7B, ScoreTot7b, ScoreLost7b, ScorePerCent7b, 10, L7WhoMovesB,
                               L7HelpB, rules::WhyLoses);
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    return EndLesson(Lesson7Entry, Score7b);
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL7(ExerciseWriter& out);
// Both series and both scores are listed; a new one has to be added here to be kept with the
// lesson.
Kept* const kept[] = {&ExSer7A, &Score7a, &ExSer7B, &Score7b};
extern const LessonEntry Lesson7Entry = {
    .slot = 16, .number = "7.", .title = &tm7000, .run = L7, .dump = DumpL7, .kept = kept};
