#include "app/menu.h"

#include <algorithm>
#include <cstdio>

#include "app/app.h"
#include "app/lessons.h"
#include "app/panel.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "textvga/textvga.h"

int16_t LessSelected[kLessonSlots] = {};
int16_t LessonState[kLessonSlots] = {};
int16_t LessonPercent[kLessonSlots] = {};

const char* MenuTitle(int16_t i) {
    const LessonEntry* l = LessonAt(i);
    return l ? (*l->title)[Lang] : tmblank[Lang];
}

const char* MenuNumber(int16_t i) {
    const LessonEntry* l = LessonAt(i);
    return l ? l->number : "";
}

namespace {
constexpr int16_t kLast = kLessonSlots - 1;

// An entry without a lesson is passed over, up or down.
int16_t skipBlank(int16_t entry, bool up) {
    while (!LessonAt(entry))
        entry = up ? (entry == 0 ? kLast : entry - 1) : (entry + 1) % kLessonSlots;
    return entry;
}

// The finished mark: a tick in the gap between the entry's number and its title.
void drawTick(int16_t x, int16_t y, uint8_t color) {
    static const char* const rows[5] = {"......#", ".....#.", "#...#..", ".#.#...", "..#...."};
    for (int16_t r = 0; r < 5; ++r)
        for (int16_t c = 0; c < 7; ++c)
            if (rows[r][c] == '#') NFillWind(x + c, y + r, x + c, y + r, color);
}
}  // namespace

int16_t PercentColumn(int16_t i) { return i < 12 ? 157 : 318; }

void WrLine(int16_t i, uint8_t color) {
    int16_t x = i < 12 ? 1 : 160;
    int16_t y = static_cast<int16_t>(102 + 8 * (i % 12));
    textcolorvga(1, color, 0);
    _textvga(1, x, y, MenuNumber(i));
    _textvga(1, x + 25, y, MenuTitle(i));
    // What the learner did in the lesson: a tick once it was finished, and the percentage of
    // its series last scored, right-aligned at the column's end, where the longest title
    // leaves room that the narrow gap before the title does not.
    if (LessonState[i] >= kLessonFinished)
        drawTick(static_cast<int16_t>(x + 17), static_cast<int16_t>(y + 1), color);
    if (LessonState[i] == kLessonScored || LessonState[i] == kLessonFinishedScored) {
        char percent[8];
        std::snprintf(percent, sizeof percent, "%d", LessonPercent[i]);
        _textvga(1, PercentColumn(i) - TestLen(percent), y, percent);
    }
    NRefreshWind(0, 102, 319, 199);
    settextcolorvga(1, 0, 0);
}

void SelectLine(int16_t i) { WrLine(i, 172); }

void DeSelectLine(int16_t i) { WrLine(i, LessSelected[i] ? 204 : 240); }

int16_t getLine(int16_t x, int16_t y) {
    return static_cast<int16_t>((y - 102) / 8 + (x >= 160 ? 12 : 0));
}

int16_t menu(int16_t n) {
    MSi = 2;
    LoadGraphOrExit(".\\spr\\_menu.spr");
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    NFillWind(0, 102, 319, 199, 0);
    NRefreshScreen();
    for (int16_t i = 0; i < kLessonSlots; ++i) DeSelectLine(i);
    SelectLine(n);
    getKey(0);
    SetMouseYBound(102, 198);
    int16_t status = 0, presses = 0, x = 0, y = 0;
    GetMousePress(0, status, presses, x, y);
    NFadePaletteIn(0, 255, 20);

    int16_t entry = n, drawn = n;
    // The pointer takes the highlight when it moves or clicks; resting, it leaves the entry to
    // the arrow keys, so the keyboard works with a mouse on the table too.
    int16_t restX = x, restY = y;
    for (bool chosen = false; !chosen;) {
        bool up = false;
        if (MousePresent != -1) {
            GetMousePress(0, status, presses, x, y);
            if (presses || x != restX || y != restY)
                entry = std::clamp<int16_t>(getLine(x, y), 0, kLast);
            restX = x;
            restY = y;
            if (presses) chosen = true;
        }
        switch (getKey(0)) {
            case keycode::Enter:
            case keycode::CtrlEnter: chosen = true; break;
            case keycode::Up:
                entry = entry == 0 ? kLast : entry - 1;
                up = true;
                break;
            case keycode::Down:
                entry = (entry + 1) % kLessonSlots;
                break;
            case keycode::Esc: myexit(0); break;  // asks to quit, like End
            case keycode::Delete:
                if (MySure(tmAfresh[Lang])) {
                    StartAfresh();
                    for (int16_t i = 0; i < kLessonSlots; ++i) DeSelectLine(i);
                    SelectLine(drawn);
                }
                break;
            case keycode::Left:
                if (entry >= 12) entry -= 12;
                break;
            case keycode::Right:
                if (entry < 12) entry = std::min<int16_t>(entry + 12, kLast);
                break;
            default: break;
        }
        entry = skipBlank(entry, up);
        if (entry != drawn) {
            DeSelectLine(drawn);
            SelectLine(entry);
            drawn = entry;
        }
    }
    StopMs();
    NFadePaletteOut(0, 255, 20);
    SetMouseYBound(0, 199);
    NUMyLoadGraph();
    return entry;
}
