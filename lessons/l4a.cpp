// Lesson 4a: check.
#include "lessons/l4a.h"

#include <algorithm>
#include <initializer_list>

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "board/pick.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/testi_l4.h"
#include "platform/platform.h"
#include "rules/reasons.h"
#include "textvga/textvga.h"

using namespace exdata;

// Presents checks along a line, then runs ten exercises in which a single move must give check. In
// each placement list the first piece is the one that moves and the second is the king it checks;
// MakeExL3, showSolution and the dump rely on that order. ExerR3 starts a Check runner, whose make
// takes one pick through MakeExL3; a right pick goes to ViewSol3, which plays the move and flashes
// the squares found by LineOfAttack. L4a wraps this in title, presentation, grade and a final
// reset.
const ExCnfItem E4_1[2] = {{wR, "f8"}, {bK, "d1"}};
const ExCnfItem E4_2[2] = {{bN, "d3"}, {wK, "h5"}};
const ExCnfItem E4_3[8] = {{bB, "b3"}, {wK, "h5"}, {wR, "g5"}, {wN, "e1"},
                           {wP, "d3"}, {bK, "c6"}, {bR, "e6"}, {bP, "d6"}};
const ExCnfItem E4_4[4] = {{wP, "b2"}, {bK, "c4"}, {wK, "b1"}, {wP, "a2"}};
const ExCnfItem E4_5[7] = {{bQ, "e6"}, {wK, "b1"}, {wP, "a3"}, {wP, "b2"},
                           {wP, "c2"}, {bK, "d6"}, {bP, "d5"}};
const ExCnfItem E4_6[6] = {{wN, "d5"}, {bK, "a6"}, {wK, "e6"}, {wB, "c7"}, {bB, "b5"}, {bR, "c5"}};
// A pawn gives check diagonally, so g5 to g4 attacks the king on h3.
const ExCnfItem E4_7[4] = {{bP, "g5"}, {wK, "h3"}, {wQ, "h4"}, {bK, "f5"}};
const ExCnfItem E4_8[13] = {{bR, "c4"}, {wK, "g2"}, {wN, "h8"}, {wQ, "a2"}, {wR, "a1"},
                            {wP, "f2"}, {wP, "e3"}, {bK, "d6"}, {bQ, "c6"}, {bN, "e7"},
                            {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};
// The same thirteen pieces as in E4_8, reordered so that the knight moves and the black king is
// the one checked; E4_10 does so again for the white queen.
const ExCnfItem E4_9[13] = {{wN, "h8"}, {bK, "d6"}, {bR, "c4"}, {wQ, "a2"}, {wR, "a1"},
                            {wP, "f2"}, {wP, "e3"}, {wK, "g2"}, {bQ, "c6"}, {bN, "e7"},
                            {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};
const ExCnfItem E4_10[13] = {{wQ, "a2"}, {bK, "d6"}, {bR, "c4"}, {wN, "h8"}, {wR, "a1"},
                             {wP, "f2"}, {wP, "e3"}, {wK, "g2"}, {bQ, "c6"}, {bN, "e7"},
                             {bP, "d5"}, {bP, "f5"}, {bP, "g6"}};

const SquareName ES4_1[2] = {"f1", "d8"};
const SquareName ES4_2[1] = {"f4"};
const SquareName ES4_3[1] = {"d1"};
const SquareName ES4_4[1] = {"b3"};
const SquareName ES4_5[1] = {"e1"};
const SquareName ES4_6[1] = {"b4"};
const SquareName ES4_7[1] = {"g4"};
const SquareName ES4_8[1] = {"g4"};
const SquareName ES4_9[1] = {"f7"};
const SquareName ES4_10[1] = {"a3"};

extern const LessonEntry Lesson4aEntry;

namespace {
const ExRec ES4_1B = exercise(E4_1, ES4_1), ES4_2B = exercise(E4_2, ES4_2),
            ES4_3B = exercise(E4_3, ES4_3), ES4_4B = exercise(E4_4, ES4_4),
            ES4_5B = exercise(E4_5, ES4_5), ES4_6B = exercise(E4_6, ES4_6),
            ES4_7B = exercise(E4_7, ES4_7), ES4_8B = exercise(E4_8, ES4_8),
            ES4_9B = exercise(E4_9, ES4_9), ES4_10B = exercise(E4_10, ES4_10);
}  // namespace

// A plain series rather than a MarkSeries: one right square solves an exercise, even the first,
// which has two solutions.
SeriesOf<ExSerItem, 10> ExSer4a{"ExSer4a", Score4a,
                                Entries(2, &ES4_1B, &ES4_2B, &ES4_3B, &ES4_4B, &ES4_5B, &ES4_6B,
                                        &ES4_7B, &ES4_8B, &ES4_9B, &ES4_10B)};

// Indexed like ExSer4a, so each name must match the first piece of the placement list at the same
// place.
const LangText* const L4aPieces[10] = {&LNPtb, &LNPcn, &LNPan, &LNPpb, &LNPdn,
                                       &LNPcb, &LNPpn, &LNPtn, &LNPcb, &LNPdb};

Score Score4a{"Score4a"};
int16_t &ScoreTot4a = Score4a.won, &ScoreLost4a = Score4a.lost, &ScorePerCent4a = Score4a.percent;

namespace {



int sign(int v) {
    // Gives -1, 0 or 1: for -3 it is 0 - 1, for 0 it is 0 - 0.
    return (v > 0) - (v < 0);
}

// Marks or unmarks squares, each shown at once.
void markAll(std::initializer_list<const char*> squares, bool on) {
    for (const char* s : squares) on ? MarkSquare(sq(s)) : SMarkSquare(sq(s));
}

// The squares flash four times, or until a key or a click, and then stay marked.
void flash(std::initializer_list<const char*> squares) {
    // Keys are looked at once per round, so a key pressed in mid-flash takes effect after up to
    // half a second. The underscore calls are followed by one present, so the whole line changes
    // together.
    for (int n = 0; n < 4 && !KeyPress(); ++n) {
        for (const char* s : squares) _MarkSquare(sq(s));
        present();
        platform::delayMs(250);
        for (const char* s : squares) _SMarkSquare(sq(s));
        present();
        platform::delayMs(250);
    }
    // Reached after the fourth round and after a key alike, so callers can count on the squares
    // being marked and must unmark them themselves.
    markAll(squares, true);
}

// A check along a line: the checking piece slides in, the line flashes, the king steps aside.
// Returns false when the presentation must stop.
bool lineCheck(int16_t king, int16_t piece, const char* from, const char* to,
               std::initializer_list<const char*> line, const LangText& text) {
    ClearBoard();
    ClearTable();
    PrintPiece(king, sq("g5"));
    PrintPiece(piece, sq(from));
    present();
    platform::delayMs(1000);
    MovePieceSpecial(sq(from), sq(to));
    flash(line);
    MyTxt(1, text[Lang]);
    present();
    if (PresentationStops()) return false;
    ClearTable();
    MyTxt(1, t405[Lang]);
    present();
    if (PresentationStops()) return false;
    // The king is on g5 in both scenes, and g6 lies off the fifth rank as well as off the diagonal
    // from d2, so the one step answers either check.
    MovePieceSpecial(sq("g5"), sq("g6"));
    markAll(line, false);
    present();
    return !PresentationStops();
}

}  // namespace

void PresentScacco() {
    if (!lineCheck(bK, wR, "a1", "a5", {"b5", "c5", "d5", "e5", "f5", "g5"}, t401t)) return;
    if (!lineCheck(wK, bB, "b4", "d2", {"e3", "f4", "g5"}, t401a)) return;
    ClearBoard();
    ClearTable();
    MyTxt(1, t411[Lang]);
    DrawStartBoard();
    present();
    if (PresentationStops()) return;
    // The moves of the f and g pawns open the diagonal from h5 to e8, so the queen's last move
    // gives check across g6 and f7.
    for (const char* m : {"d2d4", "f7f5", "e2e3", "d7d5", "b1c3", "g7g5", "d1h5"}) {
        const char from[3] = {m[0], m[1], 0}, to[3] = {m[2], m[3], 0};
        MovePiece(sq(from), sq(to));
    }
    flash({"g6", "f7", "e8"});
    ClearTable();
    WrTxt(1, t412[Lang]);
    present();
    if (PresentationStops()) return;
    ClearTable();
    MyTxt(1, t415[Lang]);
    if (PresentationStops()) return;
    // The king can go to d7 because d7d5 has already emptied that square.
    MovePiece(sq("e8"), sq("d7"));
    markAll({"g6", "f7", "e8"}, false);
    present();
    // Serves as the closing pause; its result no longer matters since nothing follows.
    PresentationStops();
}

// ---- The exercises -------------------------------------------------------------------------

int16_t LineOfAttack(int16_t piece, int16_t to, int16_t king, int16_t* line) {
    // Squares run from 0 to 63, eight to a rank, so the remainder by 8 is the file and the
    // quotient the rank. One step towards the king is therefore 8 * dr + df.
    const int tf = to % 8, tr = to / 8, kf = king % 8, kr = king / 8;
    const int df = sign(kf - tf), dr = sign(kr - tr);
    int16_t n = 0;
    if (piece == kBlackKnight || piece == kWhiteKnight) {
        // The knight's long leg: two squares along its rank or its file towards the king.
        const int step = (kf - tf == 2 || tf - kf == 2) ? df : 8 * dr;
        for (int s : {to + step, to + 2 * step})
            if (s >= 0 && s <= 63) line[n++] = static_cast<int16_t>(s);  // whatever the data says
    } else if (tf == kf || tr == kr || kf - tf == kr - tr || kf - tf == tr - kr) {
        // Both ends stay out of the walk. A rook on d8 checking d1 gives d7 to d2, six squares,
        // and the king's makes the seven that callers must have room for. A pawn on b3 checking c4
        // gives none, leaving the king's square alone.
        for (int s = to + 8 * dr + df; s != king; s += 8 * dr + df)
            line[n++] = static_cast<int16_t>(s);
        // Puts the squares in ascending order whichever way the walk went: from e1 to b1 it finds
        // 3, 2 and leaves 2, 3. The king is added afterwards and so stays last.
        std::sort(line, line + n);
    }
    line[n++] = king;
    return n;
}

void ViewSol3(int16_t from, int16_t to, int16_t king) {
    // The move comes first because LineOfAttack is given the piece read from the board at to.
    MovePiece(from, to);
    int16_t line[7];
    const int16_t n = LineOfAttack(IsPiece(to), to, king, line);
    for (int k = 0; k < 5 && !KeyPress(); ++k) {
        for (int16_t i = 0; i < n; ++i) MarkSquare(line[i]);
        platform::delayMs(250);
        for (int16_t i = 0; i < n; ++i) SMarkSquare(line[i]);
        platform::delayMs(250);
    }
}

Result ShowSol3(int16_t from, int16_t to, int16_t king) {
    // ViewSol3 has already moved the piece and left its line unmarked, so the line is worked out
    // again and marked to stand during the pause.
    ViewSol3(from, to, king);
    int16_t line[7];
    const int16_t n = LineOfAttack(IsPiece(to), to, king, line);
    for (int16_t i = 0; i < n; ++i) MarkSquare(line[i]);
    const Result r = getContinueSosp();
    for (int16_t i = 0; i < n; ++i) SMarkSquare(line[i]);
    return r;
}

Result MakeExL3(ExSerItem* entry) {
    const auto& ex = entry->rec<const ExRec>();
    // Reads the mover from the first entry and the checked king from the second; a list in another
    // order would light the wrong square and draw the wrong line.
    const int16_t from = NameToSquare(ex.cnf[0].square), king = NameToSquare(ex.cnf[1].square);
    _ClearBoard();
    PrintConf(ex.cnf, ex.nCnf);
    _LightSq(from);
    present();
    for (;;) {
        const Result r = getMouseSquare();
        if (IsSquare(r)) {
            DLightSq();
            const int16_t to = SquareOf(r);
            // Any one of the listed squares will do. A wrong pick ends the call without moving the
            // piece, and the caller decides whether to ask again.
            if (!_TestInSol(to, ex.sol, ex.nSol)) {
                // The reason is worked out from the placement list, not from the board on screen.
                rules::NoteReason(rules::WhyNoCheck(ExPosition(ex.cnf, ex.nCnf), from, to));
                return Result::Wrong;
            }
            ViewSol3(from, to, king);
            return Result::Ok;
        }
        // An input that is neither a square nor a way of leaving gives Nothing, and the loop goes
        // on waiting with the piece still lit.
        if (const Result out = Leaving(r); out != Result::Nothing) {
            DLightSq();
            return out;
        }
    }
}

namespace {

// The check runner: the piece's name over each exercise; help and answer alike show the first
// checking square with its line, for one point each.
class Check : public SeriesRunner {
  public:
    using SeriesRunner::SeriesRunner;

  private:
    void heading(int16_t i) override {
        settextcolorvga(1, 1, 0);
        DelLine(1);
        WrTxt(1, (*L4aPieces[i])[Lang]);
        BackCol();
    }
    Result make(int16_t i) override { return MakeExL3(&series[i]); }
    Result showSolution(int16_t i) {
        const auto& ex = series[i].rec<const ExRec>();
        SaveTable();
        // ShowSol3 really moves the piece on the board, so the board is saved along with the panel
        // and both are restored before the cost is booked.
        SaveBoard();
        _ClearTable();
        _WrTxt(2, LRispEs[Lang]);
        MyRefTable();
        // Shows the first solution only: in exercise 1 that is f1, though d8 is accepted as well.
        const Result r = ShowSol3(NameToSquare(ex.cnf[0].square), NameToSquare(ex.sol[0]),
                                  NameToSquare(ex.cnf[1].square));
        _RestoreBoard();
        _RestoreTable();
        ScoreWrong(series[i].points, lost);
        present();
        score(i);
        return r;
    }
    Result showHelp(int16_t i) override { return showSolution(i); }
    Result showAnswer(int16_t i) override { return showSolution(i); }
};

}  // namespace

Result ExerR3(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count) {
    return Check(series, won, lost, percent, count).run();
}

void ResetL4a() {
    ResetLesson(Lesson4aEntry);
}

Result L4a() {
    FreshIfFinished(Lesson4aEntry);
    TitleScreen(t400[Lang], t401[Lang]);
    if (Presentation(getContinueSosp(), PresentScacco) == Result::Menu) return Result::Menu;
    if (MenuOr(PresEx(t400[Lang])) == Result::Menu) return Result::Menu;
    ClearTable();
    _MyTxt(2, t420[Lang]);
    MyRefTable();
    const Result walk = ExerR3(ExSer4a, ScoreTot4a, ScoreLost4a, ScorePerCent4a, 10);
    // Cleared ahead of the test, so a menu request also leaves panel and board empty. That return
    // skips ResetL4a, and an interrupted lesson is not reset.
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    LessonComplete(ScoreTot4a, ScorePerCent4a);
    Result r = getContinueSosp();
    // A menu request at this pause drops the grade but still goes through ResetL4a below, because
    // by now the lesson is complete.
    if (r != Result::Menu) {  // the grade, unless the learner leaves before it
        ClearTable();
        WriteGrade(ScorePerCent4a);
        r = getContinueSosp();
    }
    ResetL4a();
    return r;
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL4a(ExerciseWriter& out);
Kept* const kept[] = {&ExSer4a, &Score4a};
extern const LessonEntry Lesson4aEntry = {
    .slot = 11, .number = "4.a", .title = &tm400a, .run = L4a, .dump = DumpL4a, .kept = kept};
