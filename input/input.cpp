// The input services: keys, icons, square picks, moves, yes/no answers, the square-name field.
#include "input/input.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "base/exit.h"
#include "base/sound.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

// Turns mouse presses and keys into Result codes. A click goes from PollMouse to IconAt, a key
// from getKey to IconKey, and an icon hit by either path is flashed by PremiIcon before its code
// comes back. The waiting functions repeat these polls until something other than Nothing turns
// up. MenuReq is the shared state: getKey clears it on entry, so a menu request must be consumed
// before the next key is read.
uint8_t MenuReq = 0;

namespace {

// Bounds are inclusive and stored as x1, x2, y1, y2, not corner by corner. The picture number is
// an entry of whichever picture file is current when the icon is pressed.
struct Icon {
    Result code;
    int16_t x1, x2, y1, y2;
    int16_t picture, px, py;
};

constexpr Icon kOk{Result::Ok, 5, 48, 40, 65, 14, 5, 40};
constexpr Icon kBack{Result::Back, 51, 75, 40, 65, 15, 51, 40};
constexpr Icon kForward{Result::Forward, 80, 104, 40, 65, 16, 80, 40};
constexpr Icon kHelp{Result::Help, 51, 75, 11, 36, 17, 51, 11};
constexpr Icon kAnswer{Result::Answer, 80, 104, 11, 36, 18, 80, 11};

// Not a pure query: a hit shows the press and so blocks for PremiIcon's 250 ms. For kOk, (48, 40)
// is a hit, while (49, 40) lies in the gap before kBack and gives 0.
int16_t testIcon(const Icon& icon, int16_t x, int16_t y) {
    if (x < icon.x1 || x > icon.x2 || y < icon.y1 || y > icon.y2) return 0;
    PremiIcon(icon.px, icon.py, icon.picture);
    return 1;
}

void pressIcon(const Icon& icon) {
    PremiIcon(icon.px, icon.py, icon.picture);
}

// A Lang outside the table falls back to 1, so it never indexes YL or NL directly.
int16_t lang() {
    return Lang >= 0 && Lang < kLanguages ? Lang : 1;
}

// The first letter of a word, in upper case.
int firstLetter(const char* word) {
    return std::toupper(static_cast<unsigned char>(word[0]));
}

// Yes for the first letter of the yes word, No for the no word's, any case; else Nothing.
Result yesNoKey(int16_t k) {
    // Extended keys are multiples of 256 and bytes above 127 arrive negative, so this leaves just
    // the values toupper accepts here.
    if (k <= 0 || k > 255) return Result::Nothing;
    int c = std::toupper(k);
    if (c == firstLetter(YL[lang()])) return Result::Yes;
    if (c == firstLetter(NL[lang()])) return Result::No;
    return Result::Nothing;
}

// A click on the yes/no buttons: left of x 51 yes, right of 59 no, between them nothing.
Result yesNoAt(int16_t x, int16_t y) {
    if (x < 9 || x > 102 || y < 71 || y > 80) return Result::Nothing;
    if (x < 51) return Result::Yes;
    if (x > 59) return Result::No;
    return Result::Nothing;
}

// The yes/no box's buttons and words; the area under it is saved first. The save is owned, so
// that it goes with the stack when the program ends while the box asks.
std::unique_ptr<uint8_t[]> openYesNoBox() {
    // Twelve rows of 94 pixels plus 8 bytes for the corners: 1,136 bytes.
    std::unique_ptr<uint8_t[]> save(new (std::nothrow) uint8_t[NSaveLen(9, 69, 102, 80)]);
    if (!save) myexit(1);
    NSaveWind(9, 69, 102, 80, save.get());
    // Each button is two fills: the inner one, a pixel smaller on every side, leaves the outer
    // colour as a frame.
    NFillWind(9, 69, 51, 79, 115);
    NFillWind(10, 70, 50, 78, 105);
    NFillWind(59, 69, 102, 79, 115);
    NFillWind(60, 70, 101, 78, 105);
    settextcolorvga(1, 1, 105);
    _textvga(1, 11, 71, YL[lang()]);
    _textvga(1, 62, 71, NL[lang()]);
    settextcolorvga(1, 0, 0);
    NRefreshScreen();
    return save;
}

// The rectangle comes from the corners NSaveWind put at the head of the save, so the save must
// still be alive here.
void closeYesNoBox(const uint8_t* save) {
    NBackWind(save);
    NRefreshScreen();
}

}  // namespace

int16_t getKey(int16_t wait) {
    // Cleared even when no key is waiting, so polling with getKey(0) also drops an earlier
    // request.
    MenuReq = 0;
    if (wait == 0 && !platform::kbhit()) return 0;
    int c = platform::getch();
    // An extended key arrives as 0 and then its scan code: 0, 0x32 becomes 0x3200, AltM. A plain
    // byte is sign-extended, so 0xE9 becomes -23.
    int16_t k = c == 0 ? static_cast<int16_t>((platform::getch() & 0xFF) << 8)
                       : static_cast<int16_t>(static_cast<int8_t>(c));
    if (k == keycode::End) {
        if (platform::kbhit()) platform::getch();
        myexit(0);  // comes back only when the learner declines
    }
    if (k == keycode::AltM) MenuReq = 1;
    if (k == keycode::AltS) {
        SwitchSound();  // the learner's switch, not a key of the screen that reads
        // With wait 0 this gives 0 if nothing else is waiting; otherwise it waits for the next
        // key.
        return getKey(wait);
    }
    return k;
}

int16_t KeyPress() {
    // The mouse is asked before the keyboard and regardless of it, so a click and a key that are
    // both pending are both taken.
    bool pressed = MousePress() > 0;
    if (platform::kbhit()) {
        getKey(0);
        pressed = true;
    }
    return pressed ? 1 : 0;
}

int16_t InputCame() {
    // When a key is waiting the mouse is not asked, so a pending click is not counted off.
    return platform::kbhit() || MousePress() > 0 ? 1 : 0;
}

int16_t InputWaiting() {
    return platform::kbhit() || MousePressWaiting() ? 1 : 0;
}

int16_t PauseOrInput(unsigned ms) {
    for (unsigned waited = 0; waited < ms; waited += 10) {
        if (InputCame()) return 1;
        // Sleeps in slices of at most 10 ms, so 25 ms becomes 10, 10 and 5. The check after the
        // loop catches input from the last slice and is the sole check when ms is 0.
        platform::delayMs(std::min(10u, ms - waited));
    }
    return InputCame();
}

int16_t MenuR() {
    // A pending request must skip getKey, which would clear it. Alt+M is recorded by getKey
    // itself; Escape has to be recorded here.
    if (MenuReq == 0 && getKey(0) == keycode::Esc) MenuReq = 1;
    return MenuReq;
}

Result MenuOr(Result r) {
    return MenuR() ? Result::Menu : r;
}

void PremiIcon(int16_t x, int16_t y, int16_t picture) {
    // The record length depends on the picture's runs; the 1,500 bytes are a floor, not a limit.
    size_t len = NSpriteRecLen(picture);
    if (len < 1500) len = 1500;
    uint8_t* save = new (std::nothrow) uint8_t[len];
    if (!save) myexit(-1);
    NPlotSprite(x, y, picture, save);
    NRefreshWind(0, 0, 114, 75);
    platform::delayMs(250);
    // NClrSprite walks the picture's runs again to put the saved bytes back, so the same picture
    // file must still be loaded.
    NClrSprite(save);
    NRefreshWind(0, 0, 114, 75);
    delete[] save;
}

int16_t TestOK(int16_t x, int16_t y) {
    return testIcon(kOk, x, y);
}
int16_t TestARRSX(int16_t x, int16_t y) {
    return testIcon(kBack, x, y);
}
int16_t TestARRDX(int16_t x, int16_t y) {
    return testIcon(kForward, x, y);
}
int16_t TestRISP(int16_t x, int16_t y) {
    return testIcon(kAnswer, x, y);
}
int16_t TestHELP(int16_t x, int16_t y) {
    return testIcon(kHelp, x, y);
}

// The plate has no pressed picture, so it answers without the flash and delay of testIcon.
int16_t TestVeldaro(int16_t x, int16_t y) {
    if (x < 5 || x > 48 || y < 11 || y > 36) return 0;
    MenuReq = 1;
    return 1;
}

// The six rectangles do not overlap, so the order of the tests does not change the answer.
Result IconAt(int16_t x, int16_t y) {
    if (TestOK(x, y)) return Result::Ok;
    if (TestARRSX(x, y)) return Result::Back;
    if (TestARRDX(x, y)) return Result::Forward;
    if (TestRISP(x, y)) return Result::Answer;
    if (TestHELP(x, y)) return Result::Help;
    if (TestVeldaro(x, y)) return Result::Menu;
    return Result::Nothing;
}

Result IconKey(int16_t k) {
    switch (k) {
        case keycode::CtrlEnter:
            pressIcon(kOk);
            return Result::Ok;
        case keycode::CtrlLeft:
        case keycode::Left:
            pressIcon(kBack);
            return Result::Back;
        case keycode::CtrlRight:
        case keycode::Right:
            pressIcon(kForward);
            return Result::Forward;
        case keycode::Question:
            pressIcon(kHelp);
            return Result::Help;
        case keycode::Bang:
            pressIcon(kAnswer);
            return Result::Answer;
        case keycode::Esc:  // the key a learner reaches for to leave: Alt+M's twin
            MenuReq = 1;
            return Result::Menu;
        // MenuReq is left alone, since getKey set it on reading this key.
        case keycode::AltM:
            return Result::Menu;
        default:
            return Result::Nothing;
    }
}

MousePoll PollMouse() {
    MousePoll p;
    int16_t status = 0;
    p.x = static_cast<int16_t>(MxL + 4);
    p.y = static_cast<int16_t>(MyL + 4);
    GetMousePress(0, status, p.presses, p.x, p.y);
    return p;
}

Result getMouseIcon() {
    // Drops a click or key left from before, so it cannot answer this wait.
    KeyPress();
    Result r = Result::Nothing;
    while (r == Result::Nothing) {
        MousePoll p = PollMouse();
        if (p.presses > 0)
            r = IconAt(p.x, p.y);
        else
            r = IconKey(getKey(0));
    }
    return r;
}

Result __getMouseIcon() {
    MousePoll p = PollMouse();
    if (p.presses > 0) return IconAt(p.x, p.y);
    // Tested before getKey so that silence is Idle and not Nothing. Alt+S on its own still ends as
    // Nothing, because getKey swallows it and returns 0.
    if (!platform::kbhit()) return Result::Idle;
    return IconKey(getKey(0));
}

// Leaves the keyboard untouched, which lets gened read the keys itself.
Result _getMouseIcon() {
    MousePoll p = PollMouse();
    return p.presses > 0 ? IconAt(p.x, p.y) : Result::Nothing;
}

Result getYN() {
    std::unique_ptr<uint8_t[]> save = openYesNoBox();
    Result r = Result::Nothing;
    while (r == Result::Nothing) {
        MousePoll p = PollMouse();
        if (p.presses > 0) {
            // The icons end at y 65 and the box starts at y 69, so a click can match one or the
            // other, not both.
            r = IconAt(p.x, p.y);
            if (r == Result::Nothing) r = yesNoAt(p.x, p.y);
        } else if (platform::kbhit()) {
            int16_t k = getKey(0);
            r = IconKey(k);
            if (r == Result::Nothing) r = yesNoKey(k);
        }
    }
    closeYesNoBox(save.get());
    return r;
}

Result getYNSosp() {
    std::unique_ptr<uint8_t[]> save = openYesNoBox();
    Result r = Result::Nothing;
    while (r == Result::Nothing) {
        MousePoll p = PollMouse();
        if (p.presses > 0) {
            r = yesNoAt(p.x, p.y);
        } else if (platform::kbhit()) {
            int16_t k = getKey(0);
            // Only the two menu keys go to IconKey; any other icon key would flash its icon and
            // end the question.
            r = k == keycode::AltM || k == keycode::Esc ? IconKey(k) : yesNoKey(k);
        }
    }
    closeYesNoBox(save.get());
    return r;
}

Result gened(char* buf, int16_t len, int16_t x, int16_t y, int16_t color, uint8_t back) {
    if (len < 0) len = 0;
    // Each character takes 8 pixels: with x 100 and len 2, right is 116 and the frame spans 98 to
    // 118.
    const int right = x + 8 * len;
    const uint8_t frame = color >= 0 && color <= 9 ? colarr[color] : colarr[0];
    settextcolorvga(1, color, back);
    NFillWind(x - 2, y - 2, right + 2, y + 9, frame);
    NFillWind(x - 1, y - 1, right + 1, y + 8, back);
    NRefreshWind(x - 2, y - 2, right + 2, y + 9);
    std::memset(buf, 0, static_cast<size_t>(len) + 1);
    int i = 0;
    bool insert = false;
    Result r = Result::Nothing;
    while (r == Result::Nothing) {
        buf[len] = 0;
        NFillWind(x - 1, y - 1, right + 1, y + 8, back);
        _textvga(1, x, y, buf);
        NRefreshWind(x - 2, y - 2, right + 2, y + 9);
        // Does not wait, so when no key is there case 0 can give the mouse its turn.
        int16_t k = getKey(0);
        bool letter = (k >= 'a' && k <= 'h') || (k >= 'A' && k <= 'H') || (k >= '1' && k <= '8');
        if (letter) {
            // No key moves i without changing the text, so i is both the insertion point and the
            // number of characters typed; i == len means the field is full.
            if (i < len) {
                if (insert) std::memmove(buf + i + 1, buf + i, static_cast<size_t>(len - i - 1));
                buf[i++] = static_cast<char>(std::toupper(k));
            }
            continue;
        }
        switch (k) {
            case 0: {
                Result icon = _getMouseIcon();
                // OK on an incomplete name is ignored, though IconAt has already shown the press.
                // This break leaves the switch, not the loop.
                if (icon == Result::Ok && i < len) break;
                if (icon != Result::Nothing) r = icon;
                break;
            }
            case keycode::Backspace:
            case keycode::CtrlBackspace:
                if (i > 0) {
                    // The count includes the terminator at buf[len]: with "E4", len 2 and i 2, one
                    // zero byte moves down and leaves "E".
                    std::memmove(buf + i - 1, buf + i, static_cast<size_t>(len - i + 1));
                    --i;
                }
                break;
            case keycode::Delete:
                if (i < len) std::memmove(buf + i, buf + i + 1, static_cast<size_t>(len - i));
                break;
            case keycode::Enter:
            case keycode::CtrlEnter:
                if (i == len) {
                    // Pressed directly because IconKey does not know plain Enter.
                    pressIcon(kOk);
                    r = Result::Ok;
                }
                break;
            case keycode::Esc:  // clears the field; Alt+M is the way to the menu here
                std::memset(buf, 0, static_cast<size_t>(len) + 1);
                i = 0;
                break;
            case keycode::Insert:
                insert = !insert;
                break;
            // Plain Left and Right are not listed, so they do nothing while a name is typed.
            case keycode::Bang:
            case keycode::Question:
            case keycode::CtrlLeft:
            case keycode::CtrlRight:
            case keycode::AltM:
                r = IconKey(k);
                break;
            default:
                break;
        }
    }
    settextcolorvga(1, 0, 0);
    return r;
}
