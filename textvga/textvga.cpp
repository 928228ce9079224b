// The proportional font and the text routine.
#include "textvga/textvga.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "gfx/gfx.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "textvga/charmap.h"

// Loads 8 x 8 glyph tables into font slots and paints strings from them into the picture buffer. A
// load checks the whole file before it touches the slot, then fills the tables that the drawing
// core reads row by row. Drawing goes from textvga through _textvga, which builds a
// length-prefixed copy, to OUTTEXTVGA. Colours live in the slot, and one saved pair lets BackCol
// undo the last change. InitTextVga must succeed before letters appear, since an unloaded slot
// prints blanks.
TextSlot TextSlots[kTextSlots];
const uint8_t colarr[10] = {69, 102, 55, 49, 60, 76, 102, 102, 25, 103};
uint8_t OldCl = 0, OldBkCl = 0;
// A reference to the pointer itself, so reassigning PixlaneBuffer redirects drawing without any
// update here.
uint8_t*& bufseg = PixlaneBuffer;

namespace {

TextSlot* slotOf(int slot) {
    return slot >= 1 && slot <= kTextSlots ? &TextSlots[slot - 1] : nullptr;
}

void freeSlot(TextSlot& s) {
    delete[] s.prop8;
    delete[] s.font8;
    s.prop8 = nullptr;
    s.font8 = nullptr;
    // A zero dim makes OUTTEXTVGA print blanks; numchar keeps its old value, so it can't serve as
    // the test.
    s.dim = 0;
}

}  // namespace

// Leaves the table pointers alone, so tables from an earlier load are reused by loadtextfont
// rather than leaked.
void textgraf_init() {
    for (TextSlot& s : TextSlots) {
        s.color = 0;
        s.back = 255;
        s.numrighe = 8;
        s.numbyte = 8;
        s.numchar = 0;
        s.prop = 0;
        s.dim = 0;
    }
}

int loadtextfont(int slot, const char* path, int prop) {
    TextSlot* s = slotOf(slot);
    if (!s) return -1;
    std::string file;
    if (platform::readFile(platform::dataPath(path), platform::kFontFileLimit, file) !=
        platform::ReadStatus::ok)
        return -1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
    // A font that lacks a glyph of the character map would print blanks for some letters.
    if (file.size() < 5 || bytes[0] != 8 || bytes[1] != 8 || bytes[2] > kMaxGlyphs ||
        bytes[2] < GlyphsUsed())
        return -1;
    const size_t glyphs = bytes[2];
    // Layout: 5 header bytes, 64 per glyph, then one width per glyph. With 120 glyphs that is 7685
    // bytes, or 7805 with widths.
    if (file.size() < 5 + 64 * glyphs + (prop ? glyphs : 0)) return -1;
    // A glyph is 1 to 8 pixels wide: a row holds 8.
    const uint8_t* widths = bytes + 5 + 64 * glyphs;
    for (size_t g = 0; prop && g < glyphs; ++g)
        if (widths[g] == 0 || widths[g] > 8) return -1;
    s->prop = prop ? 1 : 0;
    // A slot loaded before keeps its tables; a width table is added when this load needs one.
    if (s->prop && !s->prop8) s->prop8 = new (std::nothrow) uint8_t[kMaxGlyphs]();
    // Sized for kMaxGlyphs whatever the file holds, so a later load always fits the kept table.
    if (!s->font8) s->font8 = new (std::nothrow) uint8_t[kGlyphTableLen]();
    if (!s->font8 || (s->prop && !s->prop8)) {
        freeSlot(*s);
        return -1;
    }
    s->dim = 8;
    s->numrighe = bytes[0];
    s->numbyte = bytes[1];
    std::memcpy(s->font8, bytes + 5, 64 * glyphs);
    if (s->prop) std::memcpy(s->prop8, widths, glyphs);
    s->numchar = bytes[2];
    return 0;
}

int GlyphsUsed() {
    int used = 0;
    for (int16_t g : kGlyphOfByte) used = std::max(used, g + 1);
    return used;
}

void donetext() {
    for (TextSlot& s : TextSlots) freeSlot(s);
}

int InitTextVga() {
    textgraf_init();
    if (loadtextfont(1, "font8.chv", 1) != 0) {
        platform::dataFileFailed("font8.chv");
        return -1;
    }
    settextcolorvga(1, 0, 0);
    return 0;
}

void settextcolorvga(int slot, int index, uint8_t back) {
    if (index < 0 || index > 9) return;
    textcolorvga(slot, colarr[index], back);
}

void textcolorvga(int slot, uint8_t color, uint8_t back) {
    TextSlot* s = slotOf(slot);
    if (!s) return;
    // Saved before the overwrite; a second change replaces this pair, so only one step can be
    // undone.
    OldCl = s->color;
    OldBkCl = s->back;
    s->color = color;
    s->back = back;
}

void BackCol() {
    TextSlots[0].color = OldCl;
    TextSlots[0].back = OldBkCl;
}

int OUTTEXTVGA(const TextSlot& slot, uint8_t color, uint8_t back, int x, int y,
               const uint8_t* pstring) {
    const int length = pstring[0];
    const uint8_t* chars = pstring + 1;
    uint8_t* buffer = bufseg;
    if (!buffer) return 0;
    const bool loaded = slot.dim != 0 && slot.font8 != nullptr;
    const int glyphs = loaded ? slot.numchar : 0;
    const int stride = 8 * glyphs;
    const int blank = 8;
    int width = 0;
    for (int r = 0; r < 8; ++r) {
        // Offsets are 16 bits and wrap, as in the buffer's own layout: every byte written lies
        // inside the 65,536 bytes of the buffer.
        uint16_t at = static_cast<uint16_t>((y + r) * 320 + x);
        const uint8_t* row = loaded ? slot.font8 + r * stride : nullptr;
        int advance = 0;
        for (int i = 0; i < length; ++i) {
            int g = kGlyphOfByte[chars[i]];
            // An unloaded slot has glyphs at 0, so every byte becomes a blank and the null row is
            // never read.
            if (g >= glyphs) g = -1;
            if (g < 0) {
                for (int c = 0; c < blank; ++c) buffer[at++] = back;
                advance += blank;
                continue;
            }
            int w = slot.prop && slot.prop8 ? slot.prop8[g] : slot.numbyte;
            if (w > 8) w = 8;  // a glyph row has 8 bytes (a loaded font has none wider)
            const uint8_t* px = row + 8 * g;
            for (int c = 0; c < w; ++c) {
                uint8_t v = px[c];
                // Shade 0 is background; others add to the base, so base 69 with shade 3 stores
                // 72, modulo 256.
                buffer[at++] = v ? static_cast<uint8_t>(color + v) : back;
            }
            advance += w;
        }
        width = advance;
    }
    return width;
}

int _textvga(int slot, int x, int y, const char* s) {
    TextSlot* t = slotOf(slot);
    if (!t || !s) return 0;
    uint8_t pstring[256];
    size_t n = std::strlen(s);
    // The length must fit the single prefix byte, and pstring has room for just 255 characters
    // after it.
    if (n > 255) n = 255;
    pstring[0] = static_cast<uint8_t>(n);
    std::memcpy(pstring + 1, s, n);
    if (n == 0) return 0;
    std::string drawn(s, n);
    platform::textDrawn(x, y, drawn.c_str(), t->color, t->back);
    return OUTTEXTVGA(*t, t->color, t->back, x, y, pstring);
}

int textvga(int slot, int x, int y, const char* s) {
    int width = _textvga(slot, x, y, s);
    NRefreshWind(x, y - 8, x + width + 4, y + 8);
    return width;
}
