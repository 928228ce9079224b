/*
 * Loads a proportional bitmap font from a text drawing, measures and draws strings with it, and
 * serialises it. loadFont fills the pixel and width arrays that the other functions read, and
 * throws on the first fault. Bytes without a glyph count as blank cells 8 pixels wide in measuring
 * and in both ways of drawing, so the advances agree.
 */
#include "font.h"

#include <fstream>
#include <stdexcept>

#include "latin9.h"

namespace gen {

int Font::glyphOf(unsigned char c) { return kGlyphOfByte[c]; }

int Font::textWidth(const std::string& s) const {
    int w = 0;
    for (unsigned char c : s) {
        int g = glyphOf(c);
        w += g < 0 ? 8 : width[g];
    }
    return w;
}

// The buffer is taken as rows of 320 bytes and the index wraps at 65536, so it should hold that
// many. Nothing clips at the right edge: a pixel at column 320 lands at column 0 of the next row.
// Returns the advance, equal to textWidth.
int Font::drawText(std::vector<uint8_t>& buffer, int x, int y, const std::string& s, int base,
                   int background) const {
    int cx = x;
    for (unsigned char c : s) {
        int g = glyphOf(c);
        int w = g < 0 ? 8 : width[g];
        for (int r = 0; r < 8; ++r)
            for (int i = 0; i < w; ++i) {
                int v = g < 0 ? 0 : px[g][r][i];
                buffer[((y + r) * 320 + cx + i) & 0xFFFF] =
                    static_cast<uint8_t>(v ? (base + v) & 0xFF : background);
            }
        cx += w;
    }
    return cx - x;
}

void Font::drawInk(Image& img, int x, int y, const std::string& s, int stroke, int edge,
                   int scale) const {
    int cx = x;
    for (unsigned char c : s) {
        int g = glyphOf(c);
        if (g < 0) {
            cx += 8 * scale;
            continue;
        }
        for (int r = 0; r < 8; ++r)
            for (int i = 0; i < width[g]; ++i) {
                int v = px[g][r][i];
                if (!v) continue;
                // Both ends count, hence the - 1: at scale 2, column 1 covers cx + 2 to cx + 3.
                img.rect(cx + i * scale, y + r * scale, cx + (i + 1) * scale - 1,
                         y + (r + 1) * scale - 1, v == 1 ? stroke : edge);
            }
        cx += width[g] * scale;
    }
}

Font loadFont(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Font f;
    std::array<bool, kGlyphs> seen{};
    int cur = -1, row = 0, cols = 0;
    std::string line;
    auto fail = [&](const std::string& why) { throw std::runtime_error(path + ": " + why); };
    while (std::getline(in, line)) {
        if (line.rfind("# ", 0) == 0) continue;  // comments; glyph rows never hold spaces
        if (line.rfind("char ", 0) == 0) {
            std::string name = line.substr(5);
            std::vector<Utf8Char> chars;
            int bad = 0;
            // Cleared first, so that a bad name cannot leave the previous glyph selected.
            cur = -1;
            if (decodeUtf8(name, chars, bad) && chars.size() == 1) {
                int byte = latin9Byte(chars[0].code);
                if (byte >= 0) cur = Font::glyphOf(static_cast<unsigned char>(byte));
            }
            // The sign test guards the index into seen.
            if (cur < 0 || seen[cur]) fail("bad or repeated glyph " + name);
            seen[cur] = true;
            row = 0;
            cols = 0;
            continue;
        }
        if (line.empty()) {
            cur = -1;
            continue;
        }
        if (cur < 0) fail("pixels outside a glyph");
        // Must come before the pixels are stored, as row indexes an array of 8.
        if (row >= 8) fail("more than 8 rows");
        if (cols == 0) {
            cols = static_cast<int>(line.size());
            if (cols > 7) fail("glyph wider than 7 pixels");
            // The extra column is the gap to the next glyph and stays 0 from initialisation; 4
            // pixels give width 5, and the limit of 7 keeps it within the 8 columns.
            f.width[cur] = static_cast<uint8_t>(cols + 1);
        } else if (static_cast<int>(line.size()) != cols) {
            fail("rows of different widths");
        }
        for (int i = 0; i < cols; ++i) {
            char ch = line[i];
            // 255 marks an unknown character until the next line rejects it.
            f.px[cur][row][i] = ch == '#' ? 1 : ch == '+' ? 2 : ch == '.' ? 0 : 255;
            if (f.px[cur][row][i] == 255) fail("unknown pixel");
        }
        ++row;
    }
    for (int g = 0; g < kGlyphs; ++g)
        if (!seen[g]) fail("glyph " + std::to_string(g) + " missing");
    return f;
}

std::vector<uint8_t> fontBytes(const Font& f) {
    // Five leading bytes, then row 0 of all glyphs, row 1 of all glyphs and so on, then the
    // widths. Pixel c of row r in glyph g is at 5 + (r * kGlyphs + g) * 8 + c.
    std::vector<uint8_t> out = {8, 8, static_cast<uint8_t>(kGlyphs), 0, 0};
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < kGlyphs; ++g)
            for (int c = 0; c < 8; ++c) out.push_back(f.px[g][r][c]);
    out.insert(out.end(), f.width.begin(), f.width.end());
    return out;
}

}  // namespace gen
