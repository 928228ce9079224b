// The picture buffer, the screen copies, the palette and its fades, the picture files and the
// drawing of their pictures, fills and saved windows.
//
// All drawing goes into the picture buffer; nothing reaches the screen until one of the
// NRefresh copies. Coordinates are inclusive; an offset is y * 320 + x in 16 bits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// ---- Picture buffer and screen -------------------------------------------------------------

// The picture buffer: 64,000 picture bytes, scratch from 64,000 to 65,535 (palette scaling
// keeps one chunk there), and a margin past 65,535 for the longest run a picture can draw.
// Null when no buffer exists.
extern uint8_t* PixlaneBuffer;
constexpr size_t kBufferBytes = 65536;
constexpr size_t kBufferMargin = 320;  // a run of 255, or a window row of 320
constexpr uint16_t kScratch = 64000;

// The BIOS tick counter as the program reads it: *NClock.
struct TickCounter {
    uint16_t operator*() const { return platform::biosTicks(); }
};
extern const TickCounter NClock;

int NInitGraph();
void NOffGraph();
void NRefreshScreen();
void NRefreshArea(uint16_t first, uint16_t last);
void NRefreshWind(int x1, int y1, int x2, int y2);
void NRaster();

// ---- Palette -------------------------------------------------------------------------------

void NWritePalette(uint8_t index, uint8_t r, uint8_t g, uint8_t b);
void NReadPalette(uint8_t index, uint8_t* r, uint8_t* g, uint8_t* b);
void NSetPalette();
void NBlackPalette();
void NScalePalette(uint8_t level, uint8_t first, uint8_t last);
void NFadePaletteIn(uint8_t first, uint8_t last, int step);
void NFadePaletteOut(uint8_t first, uint8_t last, int step);
// Asked before each level of a fade (the input services answer whether the learner typed or
// clicked): true makes the fade write its last level at once and end.
extern bool (*NFadeCut)();

// ---- Picture files -------------------------------------------------------------------------

// The current picture file's bytes, or null. Entry 0 is the palette, entry n picture n.
extern uint8_t* NSpriteDef;
// Picture number of the mouse pointer in the current picture file; -1: no pointer is drawn.
// Screens set it before loading their file.
extern int16_t MSi;

// Loads a picture file (a DOS path such as ".\spr\_board.spr", found in the data directory) as
// the current one: 0, or -1 no memory, -2 cannot open or unusable, -3 read failed. Anything but
// a regular file of at most 4 MiB is unusable, and so is a file whose entry table, palette or
// run streams reach past its end.
int NLoadGraph(const char* path);
// Called with the current file's path when a drawing asks it for a picture it does not hold (a
// picture number past its last entry): the file is unusable, and the shell ends the program.
// While it is empty, such a picture draws nothing.
extern void (*NPictureMissing)(const char* path);
void NUnLoadGraph();
void N0RelocTable();
// The DOS path the current file was loaded from, "" without one.
const char* NFilePath();
// Number of entries of the current file (palette included), 0 without one.
int NEntryCount();
// The palette of the current file (768 bytes), or null.
const uint8_t* NFilePalette();

// ---- Drawing pictures ----------------------------------------------------------------------

void NPlotBlob(int x, int y, int n);
void NClrBlob(int x, int y, int n, uint8_t color);
// Bytes a sprite save record of picture n needs (at most, wherever it is drawn). A record names
// its picture, so it may be cleared after the same file was loaded again.
constexpr size_t kSpriteRecHeader = 8;
size_t NSpriteRecLen(int n);
uint8_t* NPlotSprite(int x, int y, int n, uint8_t* save);
void NClrSprite(const uint8_t* save);

// ---- Fills and windows ---------------------------------------------------------------------

void NFillArea(uint16_t first, uint16_t last, uint8_t color);
void NFillWind(int x1, int y1, int x2, int y2, uint8_t color);
uint16_t NSaveLen(int x1, int y1, int x2, int y2);
uint8_t* NSaveWind(int x1, int y1, int x2, int y2, uint8_t* save);
void NBackWind(const uint8_t* save);
