// The square and move picks on the lesson board.
#include "board/pick.h"

#include "board/board.h"
#include "input/input.h"
#include "input/mouse.h"

int16_t Sq_Hot = 70;
int16_t OldSq_Hot = 70;

namespace {

bool onBoard(int16_t square) {
    return square >= 0 && square <= 63;
}

// The last square the cursor stood on, where an arrow key brings it back from no square.
int16_t lastBoardSquare = 0;

// Where the mouse was at the last square pick poll; the pointer takes the cursor over only
// when it moves or clicks.
int16_t lastPointerX = -1, lastPointerY = -1;

void moveCursorFrame() {
    if (Sq_Hot == OldSq_Hot) return;
    DHotSq(OldSq_Hot);
    HotSq(Sq_Hot);
    OldSq_Hot = Sq_Hot;
    if (onBoard(Sq_Hot)) lastBoardSquare = Sq_Hot;
}

}  // namespace

void StartCursor() {
    // The frame goes where the cursor is; whatever OldSq_Hot said before, it is now this square,
    // so the frame taken off at the end is the one drawn here.
    HotSq(Sq_Hot);
    OldSq_Hot = Sq_Hot;
    if (onBoard(Sq_Hot)) lastBoardSquare = Sq_Hot;
}

// Up and Down stop at the top and bottom ranks; Left and Right run on across the ends of the
// ranks and stop at A1 and H8. On no square (70), an arrow brings the cursor back to the square
// it last stood on (A1 the first time) without moving it further, so the cursor only ever
// stands on 0..63 or 70.
bool CursorKey(int16_t k) {
    if (k != keycode::Up && k != keycode::Down && k != keycode::Left && k != keycode::Right)
        return false;
    if (!onBoard(Sq_Hot)) {
        Sq_Hot = lastBoardSquare;
    } else if (k == keycode::Up) {
        if (Sq_Hot <= 55) Sq_Hot += 8;
    } else if (k == keycode::Down) {
        if (Sq_Hot > 7) Sq_Hot -= 8;
    } else if (k == keycode::Left) {
        if (Sq_Hot > 0) Sq_Hot -= 1;
    } else if (Sq_Hot <= 62) {
        Sq_Hot += 1;
    }
    moveCursorFrame();
    return true;
}

int16_t CursorPointer(int16_t& x, int16_t& y) {
    MousePoll p = PollMouse();
    // The pointer takes the cursor when it moves or clicks, so the arrow keys keep working
    // while it rests.
    bool moved = p.x != lastPointerX || p.y != lastPointerY;
    lastPointerX = p.x;
    lastPointerY = p.y;
    if (moved || p.presses > 0) {
        Sq_Hot = getSquareId(p.x, p.y);
        moveCursorFrame();
    }
    x = p.x;
    y = p.y;
    return p.presses;
}

Result getMouseSquare() {
    StartCursor();
    Result r = Result::Idle;
    while (r == Result::Idle) {
        int16_t k = getKey(0);
        switch (k) {
            case keycode::CtrlEnter:
            case keycode::CtrlLeft:
            case keycode::CtrlRight:
            case keycode::Question:
            case keycode::Bang:
            case keycode::AltM:
            case keycode::Esc:
                r = IconKey(k);
                break;
            case keycode::Insert:
            case keycode::Enter:
            case ' ':
                r = onBoard(Sq_Hot) ? SquareResult(Sq_Hot) : Result::Nothing;
                break;
            default:
                CursorKey(k);
                break;
        }
        if (r != Result::Idle || MousePresent == -1) continue;
        int16_t x, y;
        if (CursorPointer(x, y) > 0) {
            int16_t square = getSquareId(x, y);
            if (onBoard(square))
                r = SquareResult(square);
            else if (Result icon = IconAt(x, y); icon != Result::Nothing)
                r = icon;
        }
    }
    DHotSq(OldSq_Hot);
    return r;
}

Result getMove(int16_t& from, int16_t& to) {
    for (;;) {
        Result r = getMouseSquare();
        if (IsSquare(r) && IsPiece(SquareOf(r)) != -1) {
            from = SquareOf(r);
            LightSq(from);
            Result second;
            do {
                second = getMouseSquare();
            } while (!IsSquare(second) && !IsIcon(second));
            DLightSq();
            if (IsIcon(second)) return second;
            if (SquareOf(second) == from) continue;
            to = SquareOf(second);
            return Result::Move;
        }
        if (IsIcon(r)) return r;
    }
}
