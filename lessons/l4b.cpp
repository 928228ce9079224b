// Lesson 4b: castling.
#include "lessons/l4b.h"

#include <initializer_list>

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "board/pick.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/lutil.h"
#include "lessons/testi_l4.h"
#include "platform/platform.h"
#include "rules/reasons.h"
#include "textvga/textvga.h"

namespace l4b {
// Teaches castling: PresentArr plays four scenes, then ExerArr leads through two yes-or-no
// questions and one exercise in which the learner places king and rook. The exercise functions
// return Ok when solved, an arrow or Menu, and ExerArr uses that to choose the next one. Wrong
// answers to the questions are explained through the rules code, which works from the placement
// list. This flag concerns the third exercise alone: ExreArr2 clears it, pick sets it, and ExerArr
// reads it at the end.
int16_t err = 0;
}  // namespace l4b

// With the pawn on f6 instead of f7, the bishop on c4 sees through to g8, where the king would
// land, so the answer is no.
const ExCnfItem ExCnfArr0[6] = {{kBlackKing, "e8"}, {kBlackRook, "h8"}, {kBlackPawn, "f6"},
                                {kBlackPawn, "g7"}, {kBlackPawn, "h7"}, {kWhiteBishop, "c4"}};
// The white rook rules the d file, but castling short takes the king over e8, f8 and g8, none of
// which it attacks, so the answer is yes.
const ExCnfItem ExCnfArr1[6] = {{kWhiteRook, "d1"}, {kBlackKing, "e8"}, {kBlackRook, "h8"},
                                {kBlackPawn, "g6"}, {kBlackPawn, "g7"}, {kBlackRook, "h7"}};
const ExCnfItem ExCnfArr2[5] = {{kWhiteRook, "a1"},
                                {kWhiteKing, "e1"},
                                {kWhitePawn, "a2"},
                                {kWhitePawn, "b2"},
                                {kWhitePawn, "c2"}};

using l4b::err;

namespace {



struct Placed {
    int16_t piece;
    const char* square;
};

void place(std::initializer_list<Placed> pieces) {
    // Draws without presenting, like markAll and page, so a caller can build up a whole scene and
    // show it with one present.
    for (const Placed& p : pieces) _PrintPiece(p.piece, sq(p.square));
}

void markAll(std::initializer_list<const char*> squares, bool on) {
    for (const char* s : squares) on ? _MarkSquare(sq(s)) : _SMarkSquare(sq(s));
}

// White ready to castle either way.
void drawCastlingPosition() {
    place({{kWhitePawn, "a2"},
           {kWhitePawn, "b2"},
           {kWhitePawn, "f2"},
           {kWhitePawn, "g2"},
           {kWhitePawn, "h2"},
           {kWhiteRook, "a1"},
           {kWhiteRook, "h1"},
           {kWhiteKing, "e1"}});
}

// A new page: board and panel emptied, the text from line 1, the position drawn.
void page(const LangText& text) {
    // Each scene starts from an empty board because the one before has moved the king and rook.
    _ClearBoard();
    _ClearTable();
    _MyTxt(1, text[Lang]);
    drawCastlingPosition();
}

}  // namespace

void PresentArr() {
    page(t4b01c);
    present();
    if (PresentationStops()) return;
    ArrOOW();
    if (PresentationStops()) return;
    page(t4b01l);
    present();
    if (PresentationStops()) return;
    ArrOOOW();
    if (PresentationStops()) return;
    const std::initializer_list<const char*> file = {"d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    page(t4b02);
    // The rook attacks d1, which the king would cross when castling long. Castling short stays
    // clear of the d file, and so that is what is played.
    place({{kBlackRook, "d8"}});
    markAll(file, true);
    present();
    if (PresentationStops()) return;
    ArrOOW();
    if (PresentationStops()) return;
    // The line ends on the king's own square: it is in check and may not castle, so it steps to e2
    // instead.
    const std::initializer_list<const char*> diagonal = {"b4", "c3", "d2", "e1"};
    page(t4b09);
    place({{kBlackBishop, "a5"}});
    markAll(diagonal, true);
    present();
    if (PresentationStops()) return;
    MovePiece(sq("e1"), sq("e2"));
    markAll(diagonal, false);
    present();
    PresentationStops();
}

namespace {

// The board and panel of an exercise: its position, the question from line 1, its counter.
template <size_t N>
void exercise(int16_t number, const ExCnfItem (&pieces)[N], const LangText& question) {
    rules::ForgetReason();
    _ClearBoard();
    _ClearTable();
    // N comes from the array itself, so the number of pieces always matches the list.
    PrintConf(pieces, N);
    _MyTxt(1, question[Lang]);
    _WriteExXdiY(number, 3);
    present();
}

}  // namespace

Result ShowCastlingIntoCheck(std::initializer_list<const char*> line) {
    SaveTable();
    // ArrOOB moves the pieces on the board, and the exercise needs its position back when it asks
    // again.
    SaveBoard();
    ClearTable();
    MyTxt(1, t4b26[Lang]);
    present();
    ArrOOB();
    for (const char* s : line) MarkSquare(sq(s));
    const Result r = getContinueSosp();
    // Panel and board come back before a menu request is obeyed, so no saved panel is left
    // behind.
    _RestoreTable();
    _RestoreBoard();
    // The marks are taken off after the restore, and the present that follows shows panel, board
    // and squares back together.
    markAll(line, false);
    present();
    return r;
}

rules::Reason CastlingAnswer(const ExCnfItem* cnf, int16_t n) {
    rules::Position pos = ExPosition(cnf, n);
    // Looks for a king and rook on their home squares, White before Black and the king's side
    // before the queen's; the first pair found decides.
    for (int16_t color = 0; color < 2; ++color) {
        // The home rank starts at 0 for White and 56 for Black, so the king belongs on base + 4: 4
        // is e1 and 60 is e8.
        const int16_t base = color ? 56 : 0;
        if (pos.piece[base + 4] != (color ? kBlackKing : kWhiteKing)) continue;
        for (const bool kingside : {true, false}) {
            if (pos.piece[base + (kingside ? 7 : 0)] != (color ? kBlackRook : kWhiteRook)) continue;
            // A placement list holds pieces but no castling rights, so the one right in question
            // is set here. The king's side is 2 and the queen's side 1, shifted by two bits for
            // Black: for ExCnfArr0 that is 2 << 2, or 8.
            pos.castling = static_cast<uint8_t>((kingside ? 2 : 1) << (2 * color));
            return rules::CastlingReason(pos, color, kingside);
        }
    }
    // No king and rook at home: an empty reason.
    return {};
}

namespace {
// A wrong answer to a castling question: the verdict and the rule of the right answer.
void wrongCastling(const ExCnfItem* cnf, int16_t n) {
    // Any earlier reason goes before the verdict is shown; the new one is noted after it and then
    // said.
    rules::ClearReason();
    RispWrong();
    rules::NoteReason(CastlingAnswer(cnf, n));
    rules::SayReason();
}
}  // namespace

Result ExreArr0() {
    exercise(1, ExCnfArr0, L4b1);
    const std::initializer_list<const char*> diagonal = {"d5", "e6", "f7", "g8"};
    while (!MenuR()) {
        const Result r = getYN();
        if (MenuOr(r) == Result::Menu) return Result::Menu;
        if (r == Result::Back || r == Result::Forward) return r;
        if (r == Result::No) {
            rules::ClearReason();
            RispOk();
            return Result::Ok;
        }
        // Anything but yes or no is ignored and the question asked again.
        if (r != Result::Yes) continue;
        // Why not: castled, the king would stand in the bishop's line.
        wrongCastling(ExCnfArr0, 6);
        // The position is restored on return, so the loop can put the same question again until
        // the answer is no.
        if (MenuOr(ShowCastlingIntoCheck(diagonal)) == Result::Menu) return Result::Menu;
    }
    return Result::Menu;
}

Result ExreArr1() {
    exercise(2, ExCnfArr1, L4b1);
    while (!MenuR()) {
        const Result r = getYN();
        if (MenuOr(r) == Result::Menu) return Result::Menu;
        if (r == Result::Back || r == Result::Forward) return r;
        if (r == Result::Yes) {
            rules::ClearReason();
            RispOk();
            // The right answer is also played on the board, which stays castled; the next exercise
            // clears it.
            ArrOOB();
            return Result::Ok;
        }
        if (r == Result::No) {
            wrongCastling(ExCnfArr1, 6);
            Riprova();
        }
    }
    return Result::Menu;
}

namespace {

// Waits for the learner to pick the square; Ok when it is right, else an arrow or Menu. A
// wrong square is noted in err.
Result pick(int16_t square) {
    for (;;) {
        if (MenuR()) return Result::Menu;
        const Result r = getMouseSquare();
        if (MenuOr(r) == Result::Menu) return Result::Menu;
        if (r == Result::Back || r == Result::Forward) return r;
        if (!IsSquare(r)) continue;
        if (SquareOf(r) == square) {
            RispOk();
            return Result::Ok;
        }
        RispWrong();
        Riprova();
        // Stays set even when the right square follows, so the closing text still appears.
        err = 1;
    }
}

}  // namespace

Result ExreArr2() {
    // Starts afresh on each entry, so a mistake made before leaving by an arrow is forgotten when
    // the learner comes back.
    err = 0;
    exercise(3, ExCnfArr2, t4b29);
    if (Result r = pick(sq("c1")); r != Result::Ok) return r;
    // Castling is asked for in two halves: the king goes to c1 first, then the rook to d1. An
    // arrow between them abandons both, and the next visit redraws the position from the start.
    MovePiece(sq("e1"), sq("c1"));
    _ClearTable();
    _MyTxt(1, t4b33[Lang]);
    _WriteExXdiY(3, 3);
    MyRefTable();
    if (Result r = pick(sq("d1")); r != Result::Ok) return r;
    MovePiece(sq("a1"), sq("d1"));
    return Result::Ok;
}

Result ExerArr() {
    Result (*const exercises[3])() = {ExreArr0, ExreArr1, ExreArr2};
    bool done[3] = {false, false, false};
    // The nearest exercise still to do from current in a direction, current itself when it is
    // the only one, -1 when none is left.
    auto nearest = [&](int current, int direction) {
        for (int k = 1; k <= 3; ++k) {
            // The remainder of a negative number is negative in C++, hence the added 3: from
            // exercise 0 going back, -1 becomes 2. With k at 3 the result is current itself.
            int n = ((current + direction * k) % 3 + 3) % 3;
            if (!done[n]) return n;
        }
        return -1;
    };
    int current = 0;
    Result r = Result::Done;
    // The test for -1 must come before done[current], which would otherwise be read outside the
    // array.
    while (MenuOr(r) != Result::Menu && current != -1 && !done[current]) {
        r = exercises[current]();
        if (r == Result::Ok) {
            // Marked before nearest is called, so a solved exercise cannot be chosen again; after
            // the last one nearest gives -1 and the loop ends.
            done[current] = true;
            current = nearest(current, 1);
        } else if (r == Result::Back) {
            current = nearest(current, -1);
        } else if (r == Result::Forward) {
            current = nearest(current, 1);
        }
    }
    if (MenuOr(r) == Result::Menu) return Result::Menu;
    if (err == 0) return Result::Done;
    ClearTable();
    MyTxt(1, t4b40[Lang]);
    return getContinueSosp();
}

Result L4b() {
    TitleScreen(t4b00[Lang], t4b001[Lang]);
    if (Presentation(getContinueSosp(), PresentArr) == Result::Menu) return Result::Menu;
    const Result heading = PresEx(t4b00[Lang]);
    // A menu request from PresEx is passed on as the walk's outcome instead of returning at once,
    // so panel and board are cleared on that way out too.
    const Result walk = heading == Result::Menu ? heading : ExerArr();
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    LessonFinished();
    return Result::Done;
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL4b(ExerciseWriter& out);
extern const LessonEntry Lesson4bEntry = {
    .slot = 12, .number = "4.b", .title = &tm400b, .run = L4b, .dump = DumpL4b};
