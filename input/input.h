// The input services: they merge the mouse and the keyboard into the few things a lesson asks
// for -- an icon, yes or no, a square name -- and return small codes, so a lesson never sees
// raw input; the board's square and move picks are built on them in board/pick.h. They also
// own the two keys that act everywhere keys are read through getKey: End asks to quit the
// program, Alt+M asks for the main menu.
#pragma once

#include <cstdint>

#include "base/texts.h"  // LangText, Lang, and the yes and no words YL, NL

// What the input services answer, and with them the exercises, series and steps of a lesson
// built on them: a step that waits answers with the outcome of its wait, so a menu request
// travels back as Menu, and no caller may drop an outcome unread. A board square 0..63
// travels as a Result too, made with SquareResult and read with SquareOf. The icon, menu and
// move codes keep their numbers: the play screen hands them to the engine as its action codes.
enum class [[nodiscard]] Result : int16_t {
    Done = -1,     // a step, series or lesson that ran to its end (no exercise left open)
    Ok = 64,       // OK icon; an exercise solved
    Back = 65,     // left-arrow icon (back, repeat)
    Forward = 66,  // right-arrow icon (forward, continue)
    Help = 67,     // help icon
    Answer = 68,   // answer icon
    Nothing = 70,  // a click on no icon and no square; no square under the pointer
    Wrong = 100,   // a wrong answer (exercise makers)
    Menu = 110,    // Alt+M, Escape, the name plate: the main menu was asked for
    Move = 120,    // getMove: a move was entered
    Yes = 125,     // getYN, getYNSosp
    No = 130,
    Idle = 200,  // a non-blocking poll found nothing
};

constexpr Result SquareResult(int16_t square) {
    return static_cast<Result>(square);
}
constexpr bool IsSquare(Result r) {
    return r >= SquareResult(0) && r <= SquareResult(63);
}
// The square of a result for which IsSquare holds.
constexpr int16_t SquareOf(Result r) {
    return static_cast<int16_t>(r);
}
// The arrows, help and answer icons: the codes an exercise hands back to its runner.
constexpr bool IsArrowOrHelp(Result r) {
    return r >= Result::Back && r <= Result::Answer;
}

// Key codes as getKey returns them: a plain key is its character (a signed byte widened), an
// extended key its scan code * 256.
namespace keycode {
constexpr int16_t Enter = 13, CtrlEnter = 10, Backspace = 8, CtrlBackspace = 127, Esc = 27;
constexpr int16_t Bang = 33, Question = 63;
constexpr int16_t Up = 0x4800, Down = 0x5000, Left = 0x4B00, Right = 0x4D00, Insert = 0x5200,
                  Delete = 0x5300, End = 0x4F00, AltM = 0x3200, AltS = 0x1F00, CtrlLeft = 0x7300,
                  CtrlRight = 0x7400;
}  // namespace keycode

// Set by getKey when the key it read was Alt+M, cleared by every other call.
extern uint8_t MenuReq;

// Reads a key: with wait 0 returns 0 when none is waiting, else waits for one. End asks to quit
// (after throwing away one more waiting character, if any) and comes back as End when the
// learner declines; Alt+M sets MenuReq; Alt+S switches the sound (base/sound.h) and is not
// returned.
int16_t getKey(int16_t wait);
// 1 when a left-button press is pending or a key is waiting (both are taken and dropped).
int16_t KeyPress();
// 1 when the learner typed or clicked: a waiting key stays for the next read, a click is taken
// (the driver shows a press only by counting it off). Blinks end on it at once.
int16_t InputCame();
// 1 when a key or a click waits, both left for the screen that reads next (a fade ends on it
// at once, and the click still does what it does there).
int16_t InputWaiting();
// Waits ms milliseconds, less when input comes first (InputCame): 1 when it came.
int16_t PauseOrInput(unsigned ms);
// Reads one waiting key if no menu request is pending (a key other than Alt+M or Escape is
// lost); returns MenuReq.
int16_t MenuR();
// The menu request after a step that answered r: Menu when r is Menu or an Escape waits
// after it (MenuR reads one waiting key, as the lessons always have there), else r.
Result MenuOr(Result r = Result::Done);

// True for the icons 64..68 and the menu request 110.
constexpr bool IsIcon(Result r) {
    return (r >= Result::Ok && r <= Result::Answer) || r == Result::Menu;
}

// The icons of the lesson screen: hot rectangle (hot-spot coordinates, inclusive), pressed
// picture and where it is drawn, key.
//   OK           64  x 5..48,   y 40..65  picture 14 at (5, 40)   Ctrl+Enter
//   left arrow   65  x 51..75,  y 40..65  picture 15 at (51, 40)  Ctrl+Left, Left
//   right arrow  66  x 80..104, y 40..65  picture 16 at (80, 40)  Ctrl+Right, Right
//   help         67  x 51..75,  y 11..36  picture 17 at (51, 11)  "?"
//   answer       68  x 80..104, y 11..36  picture 18 at (80, 11)  "!"
//   menu        110  x 5..48,   y 11..36  (the name plate)       Alt+M, Escape
// Shows a pressed icon: the picture as a sprite at (x, y), the panel (0, 0)-(114, 75) copied,
// 250 ms, the sprite taken off and the panel copied again.
void PremiIcon(int16_t x, int16_t y, int16_t picture);
// 1 when (x, y) lies in the icon's rectangle, after showing it pressed; else 0.
int16_t TestOK(int16_t x, int16_t y);
int16_t TestARRSX(int16_t x, int16_t y);
int16_t TestARRDX(int16_t x, int16_t y);
int16_t TestRISP(int16_t x, int16_t y);
int16_t TestHELP(int16_t x, int16_t y);

// The Veldaro name plate above the OK icon (x 5..48, y 11..36), the mouse's way back to the
// menu: 1, with the menu request set as Alt+M sets it, when (x, y) lies on it; else 0.
int16_t TestVeldaro(int16_t x, int16_t y);

// The icon under a click, tested in the order OK, left, right, answer, help (the hit one shown
// pressed), then the name plate (110); or 70.
Result IconAt(int16_t x, int16_t y);
// The icon a key stands for: the five icon keys with their press shown (the plain Left and
// Right arrows too, where no square is being picked), Alt+M and Escape as 110 without; any other key 70.
Result IconKey(int16_t key);

// One poll of the left button: the presses it reported and the pointer's hot spot.
struct MousePoll {
    int16_t presses = 0;
    int16_t x = 0, y = 0;
};
MousePoll PollMouse();

// Waits for an icon, clicked or by its key: 64..68 or 110.
Result getMouseIcon();
// One non-blocking poll of mouse and keyboard: 64..68, 110, 70 (a click or key that is no
// icon) or 200 (nothing happened).
Result __getMouseIcon();
// One non-blocking mouse poll: the code of a pressed icon, else 70.
Result _getMouseIcon();

// A yes/no question in the box (9, 69)-(102, 80), icons allowed: Yes, No, 64..68 or 110.
Result getYN();
// The same box without icons: Yes, No or 110.
Result getYNSosp();
// A field for typing a square name: buf holds len + 1 bytes; letters a..h and digits 1..8 are
// taken in upper case, Escape clears the field. Returns 64 when the full name is confirmed
// (Enter, Ctrl+Enter or the OK icon), another icon code 65..68, or 110. The typed text stays in
// buf.
Result gened(char* buf, int16_t len, int16_t x, int16_t y, int16_t color, uint8_t back);
