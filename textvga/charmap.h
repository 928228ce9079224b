// The font's character set: ISO 8859-15 (Latin-9), the one 8-bit set that holds every letter
// of the five languages and their marks, the French oe ligature included (8859-1 and the DOS
// code pages lack it; the first DOS page lacks most accented capitals too), and whose bytes are
// the Unicode code points for all but eight rarely used letters. Texts are stored as 8859-15
// bytes (the degree sign is B0h); the map below gives each byte its glyph. This table is the one
// place that says how many glyphs the font holds: the font source, the text compiler and the
// loader all take the number from here.
#pragma once

#include <array>
#include <cstdint>

// The bytes that have a glyph, in glyph order: digits, capitals, small letters, ? / . ' , ! and
// the degree sign, as the first font had them, then the marks and the accented letters.
constexpr uint8_t kGlyphBytes[] = {
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9',                          // 0..9
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',           // 10..
    'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z',           // ..35
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',           // 36..
    'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z',           // ..61
    '?', '/', '.', '\'', ',', '!', 0xB0,                                       // 62..68
    ';', ':', '-', '(', ')', '+',                                              // 69..74
    0xAB, 0xBB, 0xBF, 0xA1,                                                    // << >> inverted ? !
    0xE0, 0xE8, 0xE9, 0xEC, 0xF2, 0xF9,                                        // a` e` e' i` o` u`
    0xE1, 0xED, 0xF3, 0xFA, 0xF1,                                              // a' i' o' u' n~
    0xE4, 0xF6, 0xFC, 0xDF,                                                    // a: o: u: sharp s
    0xE7, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB, 0xEB, 0xEF, 0xBD,                      // c, a^ .. i: oe
    0xC0, 0xC8, 0xC9, 0xCC, 0xD2, 0xD9,                                        // A` E` E' I` O` U`
    0xC1, 0xCD, 0xD3, 0xDA, 0xD1,                                              // A' I' O' U' N~
    0xC4, 0xD6, 0xDC, 0xC7,                                                    // A: O: U: C,
    0xCA, 0xD4,                                                                // E^ O^
};

// Glyphs in the font: a font file may hold no more.
constexpr int kMaxGlyphs = static_cast<int>(sizeof kGlyphBytes);
static_assert(kMaxGlyphs <= 255, "the font file counts its glyphs in one byte");

// The glyph of every byte, -1 where the font has none (a blank cell).
constexpr std::array<int16_t, 256> kGlyphOfByte = [] {
    std::array<int16_t, 256> map{};
    map.fill(-1);
    for (int g = 0; g < kMaxGlyphs; ++g) map[kGlyphBytes[g]] = static_cast<int16_t>(g);
    return map;
}();

// The Unicode code point of a byte of the set: ISO 8859-1's but for eight places.
constexpr char32_t latin9Unicode(uint8_t b) {
    switch (b) {
        case 0xA4: return 0x20AC;  // the Euro sign
        case 0xA6: return 0x0160;
        case 0xA8: return 0x0161;
        case 0xB4: return 0x017D;
        case 0xB8: return 0x017E;
        case 0xBC: return 0x0152;  // the oe ligature, capital and small
        case 0xBD: return 0x0153;
        case 0xBE: return 0x0178;
        default: return b;
    }
}
