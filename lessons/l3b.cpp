// Lesson 3b: the en passant capture.
#include "lessons/l3b.h"

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "board/pick.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/lutil.h"
#include "lessons/testi_l3.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

// Teaches the en passant capture with a played-out presentation and two exercises. L3b runs
// PresentL3b, then ExerLess3_b, which switches between the two exercises until both are solved;
// each one sets up its position from EnPassant3b, plays the double step and leaves the question to
// ExPassant. This counter is the state they share: ExerLess3_b zeroes it, ExPassant raises it for
// each wrong square, and L3b reads it at the end to decide on the praise.
int16_t NCorr = 0;

namespace {




// A new page of the presentation: the panel cleared, the text from line 1.
void page(const LangText& text) {
    ClearTable();
    MyTxt(1, text[Lang]);
}

// The capture shown three times: the pawn on from takes on to, the pawn on captured goes, then
// both pawns are put back.
void showCapture(int16_t pawn, const char* from, const char* to, int16_t other,
                 const char* captured) {
    for (int n = 0; n < 3; ++n) {
        platform::delayMs(500);
        MoveNamed(from, to);
        // The captured pawn does not stand on the square the capturing pawn lands on, so the move
        // alone leaves it there and it has to be cleared separately.
        ClearPiece(sq(captured));
        platform::delayMs(1000);
        // Undoes the capture, the last time round too, so the caller gets back the position it had
        // before the call.
        ClearPiece(sq(to));
        PrintPiece(pawn, sq(from));
        PrintPiece(other, sq(captured));
    }
}

}  // namespace

void PresentL3b() {
    page(t3010b);
    PrintPiece(kWhitePawn, sq("f2"));
    PrintPiece(kBlackPawn, sq("e4"));
    present();
    if (PresentationStops()) return;
    MoveNamed("f2", "f4");
    page(t3016b);
    if (PresentationStops()) return;
    showCapture(kBlackPawn, "e4", "f3", kWhitePawn, "f4");
    if (PresentationStops()) return;
    page(t3023b);
    DrawStartBoard();
    if (PresentationStops()) return;
    // Leads to a white pawn on c5 with Black's b7 pawn just gone to b5 beside it, the position
    // needed for the capture on b6 below.
    for (const char* m : {"d2d4", "d7d5", "c2c4", "g8f6", "c4c5", "b7b5"}) {
        // Cuts a move such as "d2d4" into the terminated names "d2" and "d4" that MoveNamed takes.
        const char from[3] = {m[0], m[1], 0}, to[3] = {m[2], m[3], 0};
        MoveNamed(from, to);
    }
    page(t3026b);
    if (PresentationStops()) return;
    showCapture(kWhitePawn, "c5", "b6", kBlackPawn, "b5");
    if (PresentationStops()) return;
    ClearBoard();
}

Result ExPassant(int16_t target, int16_t from, int16_t captured) {
    for (;;) {
        const Result r = getMouseSquare();
        if (r == SquareResult(target)) break;
        // The target was tested first, so a square that gets here is a wrong one; the question
        // stays open and the loop asks again.
        if (IsSquare(r)) {
            RispWrong();
            Riprova();
            ++NCorr;
            continue;
        }
        if (MenuOr(r) == Result::Menu) return Result::Menu;
        if (r == Result::Forward || r == Result::Back) return r;
        if (r == Result::Answer) {  // free, and no wrong answer
            SaveTable();
            ClearTable();
            WrTxt(2, LRispEs[Lang]);
            MarkSquare(target);
            present();
            const Result seen = getContinueSosp();
            // Mark and panel are put back before the menu request is looked at, so leaving from
            // here leaves neither the mark nor a saved panel behind.
            SMarkSquare(target);
            RestoreTable();
            present();
            if (MenuOr(seen) == Result::Menu) return Result::Menu;
        }
    }
    RispOk();
    MovePiece(from, target);
    ClearPiece(captured);
    // Solved either way; the learner may leave for the menu at the pause.
    return getContinueSosp() == Result::Menu ? Result::Menu : Result::Ok;
}

// In each row the target is the square the double step passed over: g7 to g5 gives g6, b2 to b4
// gives b3.
const EnPassantEx EnPassant3b[2] = {
    {"h2", kWhitePawn, "h5", "g7", "g5", &t3031b, "g6"},
    {"c7", kBlackPawn, "c4", "b2", "b4", &t3031n, "b3"},
};

namespace {

Result exercise(int16_t number) {
    const EnPassantEx& ex = EnPassant3b[number - 1];
    ClearTable();
    WriteExXdiY(number, 2);
    DrawStartBoard();
    _ClearPiece(sq(ex.removed));
    _PrintPiece(ex.pawn, sq(ex.placed));
    present();
    MoveNamed(ex.stepFrom, ex.stepTo);
    _MyTxt(1, (*ex.question)[Lang]);
    MyRefTable();
    // The pawn to be taken stands where its double step ended, hence stepTo as the captured
    // square.
    return ExPassant(sq(ex.target), sq(ex.placed), sq(ex.stepTo));
}

}  // namespace

Result ExerEnP0() {
    return exercise(1);
}

Result ExerEnP1() {
    return exercise(2);
}

Result ExerLess3_b() {
    NCorr = 0;
    bool toggle = true, solved[2] = {false, false};
    Result r = Result::Done;
    while (!(solved[0] && solved[1])) {
        // A menu request leaves its solved flag false, so the loop always comes round to this test
        // and passes the request on.
        if (MenuOr(r) == Result::Menu) return Result::Menu;
        // An arrow in either direction just leads to the other exercise. With only the first still
        // open and toggle false, neither branch runs; the pass merely flips toggle, and the next
        // one asks exercise 1.
        if (toggle && !solved[0])
            solved[0] = (r = ExerEnP0()) == Result::Ok;
        else if (!solved[1])
            solved[1] = (r = ExerEnP1()) == Result::Ok;
        toggle = !toggle;
    }
    return r;
}

Result L3b() {
    TitleScreen(t3000b[Lang], t3001[Lang], t3002b[Lang]);
    if (Presentation(getContinueSosp(), PresentL3b) == Result::Menu) return Result::Menu;
    if (MenuOr(PresEx(t3000b[Lang])) == Result::Menu) return Result::Menu;
    const Result walk = ExerLess3_b();
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    if (NCorr < 2) {
        settextcolorvga(1, 1, 0);
        _WrTxt(1, t3040b[Lang]);
        BackCol();
    }
    _MyTxt(2, t3041b[Lang]);
    present();
    LessonFinished();
    return getContinueSosp();
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL3b(ExerciseWriter& out);
extern const LessonEntry Lesson3bEntry = {
    .slot = 10, .number = "3.b", .title = &tm300b, .run = L3b, .dump = DumpL3b};
