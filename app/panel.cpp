// The text panel, its messages and scores, and the pop-up boxes.
#include "app/panel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "app/app.h"
#include "app/testi.h"
#include "base/sound.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

char stx[20];
uint8_t* BuffTable = nullptr;

namespace {

constexpr int16_t kLeft = 9, kTop = 82, kRight = 102, kBottom = 186, kWidth = 94;
uint8_t buffTest[3848];  // NSaveLen(0, 0, 319, 11)

int16_t lineY(int16_t n) { return static_cast<int16_t>(74 + 8 * n); }
bool onPanel(int16_t n) { return n >= 1 && n <= 13; }

// The DAC as the box found it.
uint8_t boxDac[256][3];

// The message picture file replaces the current one for a box; MyReload gives it back. The
// pointer comes off first: its save record points into the file that is about to go. A box
// may open while the screen is black or fading (a key typed during a fade is read before the
// next screen fades in), so it shows the screen's own palette while it asks, and swapBack puts
// the DAC back as it was for the fade to go on.
void swapInMessageFile() {
    StopMs();
    for (int i = 0; i < 256; ++i)
        NReadPalette(static_cast<uint8_t>(i), &boxDac[i][0], &boxDac[i][1], &boxDac[i][2]);
    NSetPalette();
    NUnLoadGraph();
    MSi = 20;
    if (int status = NLoadGraph(".\\spr\\_ms.spr"); status != 0) myexit(static_cast<int16_t>(status));
}

void swapBack() {
    StopMs();
    if (int status = MyReload(); status != 0) myexit(static_cast<int16_t>(status));
    for (int i = 0; i < 256; ++i)
        NWritePalette(static_cast<uint8_t>(i), boxDac[i][0], boxDac[i][1], boxDac[i][2]);
}

// Owned, so that a box's save goes with the stack however the program leaves the box.
std::unique_ptr<uint8_t[]> saveOrExit(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                      int16_t status) {
    std::unique_ptr<uint8_t[]> save(new (std::nothrow) uint8_t[NSaveLen(x1, y1, x2, y2)]);
    if (!save) myexit(status);
    NSaveWind(x1, y1, x2, y2, save.get());
    return save;
}

// A key or click ends the blinking at once, as it ends the board's moves; the key stays for
// the next read.
void blink(const LangText& text) {
    bool cut = false;
    for (int i = 0; i < 3 && !cut; ++i) {
        settextcolorvga(1, 6, 0);
        _WrTxt(9, text[Lang]);
        MyRefTable();
        cut = PauseOrInput(250);
        _DelLine(9);
        MyRefTable();
        cut = cut || PauseOrInput(250);
    }
    settextcolorvga(1, 0, 0);
}

}  // namespace

void MyRefTable() {
    NRaster();
    NRefreshWind(kLeft, kTop, kRight, kBottom);
}

void MyRefLine(int16_t n) { NRefreshWind(kLeft, lineY(n), kRight, lineY(n) + 8); }

int16_t TestLen(const char* s) {
    NSaveWind(0, 0, 319, 11, buffTest);
    int16_t w = static_cast<int16_t>(_textvga(1, 0, 0, s));
    NBackWind(buffTest);
    return w;
}

void _DelLine(int16_t n) {
    if (!onPanel(n)) return;
    _textvga(1, 9, lineY(n), "           ");
    _textvga(1, 15, lineY(n), "           ");
}

void DelLine(int16_t n) {
    _DelLine(n);
    if (onPanel(n)) MyRefLine(n);
}

int16_t _WrTxt(int16_t n, const char* s) {
    if (!onPanel(n) || !s || !*s) return 0;
    char line[40];
    std::strncpy(line, s, 39);
    line[39] = 0;
    _DelLine(n);
    for (size_t len = std::strlen(line); len > 0 && TestLen(line) > kWidth;) line[--len] = 0;
    return static_cast<int16_t>(_textvga(1, kLeft, lineY(n), line));
}

int16_t WrTxt(int16_t n, const char* s) {
    int16_t w = _WrTxt(n, s);
    MyRefTable();
    return w;
}

int16_t _MyTxt(int16_t n, const char* text) {
    std::string t(text ? text : "");
    size_t pos = t.find_first_not_of(' ');
    std::string line;
    while (pos != std::string::npos && pos < t.size()) {
        size_t space = t.find(' ', pos);
        std::string word = t.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
        if (TestLen((line + word).c_str()) <= kWidth) {
            line += word;
            if (space == std::string::npos) break;
            line += ' ';
            pos = space + 1;
        } else if (line.empty()) {
            // A word wider than the panel goes alone on its line, cut at the panel's width.
            _WrTxt(n++, word.c_str());
            pos = space == std::string::npos ? space : t.find_first_not_of(' ', space);
        } else {
            line.pop_back();  // the space before the word
            _WrTxt(n++, line.c_str());
            line.clear();
        }
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    _WrTxt(n, line.c_str());
    return n;
}

void MyTxt(int16_t n, const char* text) {
    _MyTxt(n, text);
    MyRefTable();
}

void TextContinue() {
    int16_t w = TestLen(t0000[Lang]);
    settextcolorvga(1, 8, 0);
    _textvga(1, 55 - w / 2, 178, t0000[Lang]);
    MyRefLine(13);
    settextcolorvga(1, 0, 0);
}

void _ClearTable() { NFillWind(kLeft, kTop, kRight, kBottom, 0); }

void _ClearInstruction() { NFillWind(kLeft, kTop, kRight, lineY(9) - 1, 0); }

void ClearTable() {
    _ClearTable();
    MyRefTable();
}

void _WriteExXdiY(int16_t x, int16_t y) {
    _DelLine(10);
    std::snprintf(stx, sizeof stx, "%s %d %s %d", t0004[Lang], x, t00041[Lang], y);
    settextcolorvga(1, 7, 0);
    _WrTxt(10, stx);
    settextcolorvga(1, 0, 0);
}

void WriteExXdiY(int16_t x, int16_t y) {
    _WriteExXdiY(x, y);
    MyRefTable();
}

void _WriteScore(int16_t points, int16_t total, int16_t percent) {
    _DelLine(11);
    _DelLine(12);
    std::snprintf(stx, sizeof stx, "%s %d", t0001[Lang], points);
    settextcolorvga(1, 7, 0);
    _WrTxt(11, stx);
    std::snprintf(stx, sizeof stx, "%s%d %s%d", t0002[Lang], total, t0003[Lang], percent);
    settextcolorvga(1, 1, 0);
    _WrTxt(12, stx);
    settextcolorvga(1, 0, 0);
}

void WriteScore(int16_t points, int16_t total, int16_t percent) {
    _WriteScore(points, total, percent);
    MyRefTable();
}

void WriteScoreEnd(int16_t total, int16_t percent) {
    std::snprintf(stx, sizeof stx, "%s%d %s%d", t0002[Lang], total, t0003[Lang], percent);
    settextcolorvga(1, 1, 0);
    _WrTxt(11, stx);
    settextcolorvga(1, 0, 0);
    MyRefTable();
}

void SaveTable() {
    delete[] BuffTable;  // a save never given back (the menu asked for meanwhile) is stale
    BuffTable = new (std::nothrow) uint8_t[NSaveLen(kLeft, kTop, kRight, kBottom)];
    if (!BuffTable) myexit(1);
    NSaveWind(kLeft, kTop, kRight, kBottom, BuffTable);
}

void _RestoreTable() {
    if (!BuffTable) return;
    NBackWind(BuffTable);
    delete[] BuffTable;
    BuffTable = nullptr;
}

void RestoreTable() {
    _RestoreTable();
    NRaster();
    NRefreshScreen();
}

void RispOk() {
    SoundCue(platform::Cue::Right);
    blink(t0005);
}
void RispWrong() {
    SoundCue(platform::Cue::Wrong);
    blink(t0006);
}

void Riprova() {
    _WrTxt(9, t0007[Lang]);
    MyRefTable();
}

Result getContinueSosp() {
    uint16_t next = static_cast<uint16_t>(*NClock + 15);
    KeyPress();
    DelLine(13);
    TextContinue();
    bool visible = true;
    Result r;
    for (;;) {
        // Compared as a difference, so the blinking goes on when the counter wraps.
        if (static_cast<int16_t>(*NClock - next) > 0) {
            if (visible) DelLine(13); else TextContinue();
            visible = !visible;
            next = static_cast<uint16_t>(*NClock + 15);
        }
        r = __getMouseIcon();
        if (r != Result::Idle) break;
    }
    DelLine(13);
    return r;
}

Result OkContinue() {
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _WrTxt(2, t0184[Lang]);
    BackCol();
    _WrTxt(3, t0183[Lang]);
    settextcolorvga(1, 1, 0);
    _WrTxt(5, t0182[Lang]);
    BackCol();
    _WrTxt(6, t0181[Lang]);
    NRefreshScreen();
    for (;;) {
        if (MenuR()) return Result::Menu;
        Result r = getMouseIcon();
        if (r == Result::Back || r == Result::Forward) return r;
    }
}

void WrRepEx() {
    ClearTable();
    _MyTxt(1, t0161[Lang]);
    NRefreshScreen();
}

void WrRepLess() {
    ClearTable();
    _MyTxt(2, t0170[Lang]);
    NRefreshScreen();
}

Result SeconSerie() {
    _ClearTable();
    _MyTxt(1, t0190[Lang]);
    MyRefTable();
    // The poll reads the keyboard itself, so OK (Ctrl+Enter) and Alt+M work from the keys.
    for (;;) {
        Result r = __getMouseIcon();
        if (r == Result::Idle) continue;
        if (r == Result::Menu) return r;
        return r == Result::Ok ? Result::Back : Result::Forward;
    }
}

namespace {

// A click on the yes or no word of the quit box: 1 yes, 0 no, -1 neither.
int clickedAnswer(int16_t x, int16_t y) {
    if (y < 98 || y > 109) return -1;
    if (x >= 88 && x <= 92 + TestLen(YL[Lang])) return 1;
    if (x >= 118 && x <= 122 + TestLen(NL[Lang])) return 0;
    return -1;
}

}  // namespace

int16_t MySure(const char* question) {
    swapInMessageFile();
    const std::unique_ptr<uint8_t[]> save = saveOrExit(78, 58, 242, 142, -1);
    NFillWind(78, 58, 242, 142, static_cast<uint8_t>(prcolare));
    NFillWind(80, 60, 240, 140, static_cast<uint8_t>(prcolbke));
    textcolorvga(1, static_cast<uint8_t>(prcolare), static_cast<uint8_t>(prcolbke));
    _textvga(1, 90, 80, question);
    _textvga(1, 90, 90, t0001end[Lang]);
    _textvga(1, 90, 100, YL[Lang]);
    _textvga(1, 120, 100, NL[Lang]);
    BackCol();
    NRefreshScreen();
    // The pointer may go anywhere while the box asks; the screen's own bounds come back after.
    const int16_t bounds[4] = {xLb, xRb, yTb, yBb};
    SetMouseBound(0, 319, 0, 199);
    int answer = -1;
    while (answer < 0) {
        if (platform::kbhit()) {
            int c = platform::getch();
            if (c == 0) platform::getch();  // an extended key answers no; its scan code goes with it
            // The first letter of the yes word, in either case, answers yes.
            const int yes = std::toupper(static_cast<unsigned char>(YL[Lang][0]));
            answer = c != 0 && std::toupper(c) == yes ? 1 : 0;
        } else if (MousePresent != -1) {
            int16_t status, presses, x, y;
            GetMousePress(0, status, presses, x, y);
            if (presses) answer = clickedAnswer(x, y);  // other clicks are the box's too: dropped
        }
    }
    MousePress();  // a click left over belongs to the box, not to the screen beneath
    xLb = bounds[0];
    xRb = bounds[1];
    yTb = bounds[2];
    yBb = bounds[3];
    NBackWind(save.get());
    NRefreshScreen();
    swapBack();
    return static_cast<int16_t>(answer);
}

void SendMsg(const char* message, const char* line2, const char* line3) {
    swapInMessageFile();
    const char* below[2] = {line2 && *line2 ? line2 : nullptr, line3 && *line3 ? line3 : nullptr};
    int16_t w = TestLen(message);
    for (const char* line : below)
        if (line) w = std::max(w, TestLen(line));
    int16_t x1 = static_cast<int16_t>(160 - w / 2 - 20), x2 = static_cast<int16_t>(180 + w / 2);
    const std::unique_ptr<uint8_t[]> save = saveOrExit(x1, 70, x2, 130, -1);
    NFillWind(x1, 70, x2, 130, 102);
    NFillWind(x1 + 1, 71, x2 - 1, 129, static_cast<uint8_t>(prcolbke));
    textcolorvga(1, static_cast<uint8_t>(prcolare), static_cast<uint8_t>(prcolbke));
    // The message alone in the middle; with lines below, it moves up to make room for them.
    const int16_t y = below[0] ? 82 : 96;
    _textvga(1, 160 - TestLen(message) / 2, y, message);
    for (int i = 0; i < 2; ++i)
        if (below[i]) _textvga(1, 160 - w / 2, y + 16 + 10 * i, below[i]);
    BackCol();
    NRefreshScreen();
    KeyPress();
    while (!MousePress() && !platform::kbhit()) {
    }
    if (platform::kbhit()) {
        platform::getch();
        if (platform::kbhit()) platform::getch();
    }
    NBackWind(save.get());
    swapBack();
    NRefreshScreen();
}
