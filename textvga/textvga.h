// Text in the proportional font: glyphs 8 pixels high and up to 8 wide whose pixels are shade
// numbers added to a base colour, drawn straight into the picture buffer.
//
// Three font slots, 1 to 3; the program loads font8.chv into slot 1 and draws with slot 1.
// Characters are ISO 8859-15 bytes, each mapped to its glyph by textvga/charmap.h. A byte with
// no glyph, and a glyph the loaded font does not have, prints as a blank cell 8 pixels wide.
#pragma once

#include <cstdint>

#include "textvga/charmap.h"

constexpr int kTextSlots = 3;
constexpr int kGlyphTableLen = kMaxGlyphs * 8 * 8;

struct TextSlot {
    uint8_t* font8;    // glyph table: row r of glyph g, column c at r * 8 * numchar + 8 * g + c
    uint8_t* prop8;    // width of each glyph (proportional slots only)
    uint8_t numrighe;  // rows per glyph (8)
    uint8_t numbyte;   // bytes per glyph row, also the width of a blank cell (8)
    uint8_t numchar;   // glyphs in the table, at most kMaxGlyphs
    uint8_t prop;      // 1 when the slot has a width table
    uint8_t dim;       // 8 when the slot's tables are allocated, 0 when the slot is free
    uint8_t color;     // base colour of the glyph pixels
    uint8_t back;      // background colour
};

// The slots, indexed by slot number - 1.
extern TextSlot TextSlots[kTextSlots];

// The ten text colours settextcolorvga selects from: 69, 102, 55, 49, 60, 76, 102, 102, 25, 103.
extern const uint8_t colarr[10];
// The colour and background the last colour change replaced (one level, for BackCol).
extern uint8_t OldCl, OldBkCl;
// The picture buffer text is drawn into: always the current one.
extern uint8_t*& bufseg;

// Clears the slots, loads font8.chv into slot 1 as
// proportional and sets it to colour index 0 on background 0. 0, or -1 when the font cannot be
// loaded.
int InitTextVga();
// Every slot: colour 0, background 255, 8 x 8, no glyphs, free.
void textgraf_init();
// Loads a font file into slot 1..3; prop 1 reads the width table too. 0, or -1 when the file is
// missing, not a regular file of at most 64 KiB, short, not 8 x 8, has more glyphs than the
// character map uses or fewer (GlyphsUsed), has a glyph 0 or more than 8 pixels wide, or memory
// runs out. The slot is left as it was when the file is refused.
int loadtextfont(int slot, const char* path, int prop);
// The glyphs the character map uses: one past the highest glyph any byte prints with.
int GlyphsUsed();
// Frees every slot's tables.
void donetext();

// Colour index 0..9 (from colarr) on a background; remembers the old pair for BackCol.
// An index outside 0..9 changes nothing.
void settextcolorvga(int slot, int index, uint8_t back);
// A palette colour on a background; remembers the old pair for BackCol.
void textcolorvga(int slot, uint8_t color, uint8_t back);
// Slot 1 back to the pair the last colour change replaced.
void BackCol();

// Draws a string with its top-left corner at (x, y) into the buffer and returns its width: the
// glyph widths plus 8 for every blank. Every pixel of the 8-row box is painted (background
// included); nothing is clipped, a line running past x = 319 goes on in the next buffer row, but
// no byte outside the buffer is touched. At most 255 characters are drawn.
int _textvga(int slot, int x, int y, const char* s);
// _textvga, then copies (x, y - 8)-(x + width + 4, y + 8) to the screen.
int textvga(int slot, int x, int y, const char* s);

// The drawing core: the slot's tables and sizes, the colours, the corner and a length-prefixed
// string (length byte first). Returns the width.
int OUTTEXTVGA(const TextSlot& slot, uint8_t color, uint8_t back, int x, int y,
               const uint8_t* pstring);
