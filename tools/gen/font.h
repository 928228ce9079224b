// The program's 8 x 8 proportional font: read from art/font8.txt, written as font8.chv, and
// drawn into artwork (board coordinates, square names, titles) and mock-ups.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "textvga/charmap.h"

namespace gen {

constexpr int kGlyphs = kMaxGlyphs;

struct Font {
    std::array<std::array<std::array<uint8_t, 8>, 8>, kGlyphs> px{};  // [glyph][row][col]
    std::array<uint8_t, kGlyphs> width{};

    // The glyph of an ISO 8859-15 byte, or -1 for a blank cell (8 pixels).
    static int glyphOf(unsigned char c);
    int textWidth(const std::string& s) const;
    // Draws like the program does: every pixel of the text's box is written, in the background
    // colour or in base + shade.
    int drawText(std::vector<uint8_t>& buffer, int x, int y, const std::string& s, int base,
                 int background) const;
    // Draws the strokes only: shade 1 in `stroke`, shade 2 in `edge`, each pixel a
    // scale x scale block.
    void drawInk(Image& img, int x, int y, const std::string& s, int stroke, int edge,
                 int scale = 1) const;
};

Font loadFont(const std::string& path);
std::vector<uint8_t> fontBytes(const Font& f);

}  // namespace gen
