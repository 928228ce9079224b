// The introduction, the title presentations and their flip-books.
#include "app/intro.h"

#include <cstdio>
#include <new>
#include <utility>

#include "app/app.h"
#include "app/panel.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

int16_t EndPresent = 0;

namespace {

// The sprite save records of the frames on screen, for the length of one screen.
constexpr size_t kBufferLen = 20000;
uint8_t* Buffer = nullptr;
// The tick count at which the introduction's next frame may be shown.
uint16_t Time = 0;

constexpr int kCycles = 6;
constexpr int kIntroFrames = 38;
constexpr int kTitleFrames = 32, kEmblem = 33;
constexpr int kBoardFrames = 16;
constexpr uint8_t kTitleColor = 150;

void allocBuffer() {
    delete[] Buffer;  // an area a presentation left behind (the program ended in it) is stale
    Buffer = new (std::nothrow) uint8_t[kBufferLen];
    if (!Buffer) myexit(-1);
}

void freeBuffer() {
    delete[] Buffer;
    Buffer = nullptr;
}

// Picture n as a sprite with its record at `at` in Buffer; returns where the next record may
// go. A picture whose record would not fit what is left of Buffer is refused like a failed
// allocation, so no data file can make a frame write past the area.
uint8_t* plotFrame(int x, int y, int n, uint8_t* at) {
    if (NSpriteRecLen(n) > kBufferLen - static_cast<size_t>(at - Buffer)) {
        platform::dataFileFailed(NFilePath());  // the message names the file
        myexit(-1);
    }
    return NPlotSprite(x, y, n, at);
}

// Waits until the tick count reaches `tick`. The counter wraps at 65,536: what counts is the
// distance, so a frame due just past the wrap is not shown at once nor waited for an hour.
void waitTick(uint16_t tick) {
    while (static_cast<int16_t>(*NClock - tick) < 0) {
    }
}

void show() {
    NRaster();
    NRefreshScreen();
}

// The title in its colour, centred on x = 160 at y = 36.
void writeTitle(const char* title) {
    textcolorvga(1, kTitleColor, 0);
    int width = TestLen(title);
    _textvga(1, 160 - width / 2, 36, title);
    settextcolorvga(1, 0, 0);
}

void fadeOut() {
    NFadePaletteOut(0, 255, 8);
}

}  // namespace

void Intro() {
    EndPresent = 0;
    allocBuffer();
    LoadGraphOrExit(".\\spr\\_titolo.spr");
    NBlackPalette();
    NPlotBlob(0, 0, 1);
    NUMyLoadGraph();
    LoadGraphOrExit(".\\spr\\_intr01.spr");
    NPlotBlob(80, 84, 1);
    show();
    NFadePaletteIn(0, 255, 6);
    Time = static_cast<uint16_t>(*NClock + 3);
    for (int cycle = 0; cycle < kCycles && !EndPresent; ++cycle)
        for (int frame = 1; frame <= kIntroFrames && !EndPresent; ++frame) {
            char path[26];
            std::snprintf(path, sizeof path, ".\\spr\\_intr0%d.spr", frame);
            NUMyLoadGraph();
            LoadGraphOrExit(path);
            plotFrame(80, 84, 1, Buffer);
            show();
            waitTick(Time);
            Time = static_cast<uint16_t>(*NClock + 3);
            NClrSprite(Buffer);
            if (KeyPress()) EndPresent = 1;
        }
    fadeOut();
    NUMyLoadGraph();
    EndPresent = 0;
    freeBuffer();
}

void Present(const char* file, const char* title) {
    EndPresent = 0;
    NoInitDrawBoard();
    allocBuffer();
    LoadGraphOrExit(".\\spr\\_present.spr");
    NBlackPalette();
    NPlotBlob(0, 0, 1);
    writeTitle(title);
    show();
    NUMyLoadGraph();
    Scacco(file);
    fadeOut();
    NUMyLoadGraph();
    freeBuffer();
    InitDrawBoard();
}

void Scacco(const char* file) {
    if (EndPresent) return;
    LoadGraphOrExit(file);
    uint8_t* frameRec = Buffer;
    for (auto [x, y] : {std::pair{3, 3}, {3, 153}, {273, 3}, {273, 153}})
        frameRec = plotFrame(x, y, kEmblem, frameRec);
    plotFrame(120, 50, 1, frameRec);
    show();
    NFadePaletteIn(0, 255, 6);
    NClrSprite(frameRec);
    uint16_t next = static_cast<uint16_t>(*NClock + 2);
    for (int cycle = 0; cycle < kCycles && !EndPresent; ++cycle)
        for (int n = 1; n <= kTitleFrames && !EndPresent; ++n) {
            plotFrame(120, 50, n, frameRec);
            show();
            waitTick(next);
            next = static_cast<uint16_t>(*NClock + 2);
            NClrSprite(frameRec);
            if (KeyPress()) EndPresent = 1;
        }
}

void PresentBoard(const char* title) {
    NoInitDrawBoard();
    EndPresent = 0;
    allocBuffer();
    LoadGraphOrExit(".\\spr\\_present.spr");
    NBlackPalette();
    NPlotBlob(0, 0, 1);
    NUMyLoadGraph();
    LoadGraphOrExit(".\\spr\\_rot.spr");
    writeTitle(title);
    plotFrame(0, 0, kBoardFrames, Buffer);
    show();
    NFadePaletteIn(0, 255, 6);
    NClrSprite(Buffer);
    uint16_t next = *NClock;
    for (int cycle = 0; cycle < kCycles && !EndPresent; ++cycle) {
        for (int n = 1; n <= kBoardFrames; ++n) {
            plotFrame(0, 0, n, Buffer);
            show();
            waitTick(next);
            next = static_cast<uint16_t>(*NClock + 2);
            NClrSprite(Buffer);
        }
        if (KeyPress()) EndPresent = 1;
    }
    fadeOut();
    NUMyLoadGraph();
    freeBuffer();
    InitDrawBoard();
}
