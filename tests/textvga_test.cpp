// The proportional font: loading and its checks, the colours, and how strings are drawn.
#include "textvga/textvga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "platform/headless/headless.h"
#include "support/sprfile.h"

namespace hl = platform::headless;
using testsupport::writeTemp;

namespace {

// A font file in the file's layout. Glyph g is widths[g] wide; its pixel at row r, column c is
// 0 in column 0 of row 0 (so the background shows) and 1 + (g + r + c) % 3 elsewhere.
std::vector<uint8_t> fontFile(int glyphs, const std::vector<uint8_t>& widths, uint8_t rows = 8,
                              uint8_t bytes = 8) {
    std::vector<uint8_t> f = {rows, bytes, static_cast<uint8_t>(glyphs), 0, 0};
    for (int r = 0; r < 8; ++r)
        for (int g = 0; g < glyphs; ++g)
            for (int c = 0; c < 8; ++c)
                f.push_back(r == 0 && c == 0 ? 0 : static_cast<uint8_t>(1 + (g + r + c) % 3));
    f.insert(f.end(), widths.begin(), widths.end());
    return f;
}

uint8_t shade(int g, int r, int c) {
    return r == 0 && c == 0 ? 0 : 1 + (g + r + c) % 3;
}

// Widths: "i" (glyph 44) 2, "W" (glyph 32) 8, all others 5.
std::vector<uint8_t> testWidths(int glyphs = kMaxGlyphs) {
    std::vector<uint8_t> w(glyphs, 5);
    if (glyphs > 44) w[44] = 2;
    if (glyphs > 32) w[32] = 8;
    return w;
}

class Text : public testing::Test {
  protected:
    void SetUp() override {
        hl::start();
        ASSERT_EQ(NInitGraph(), 0);
        textgraf_init();
        ASSERT_EQ(loadtextfont(1, writeTemp("font.chv", fontFile(kMaxGlyphs, testWidths())).c_str(), 1), 0);
        settextcolorvga(1, 0, 0);
    }
    void TearDown() override {
        donetext();
        NOffGraph();
    }
    uint8_t at(int x, int y) { return PixlaneBuffer[y * 320 + x]; }
};

TEST_F(Text, WidthsComeFromTheTableAndBlanksAreEightWide) {
    struct Case {
        const char* s;
        int width;
    } cases[] = {
        {"", 0},
        {"i", 2},
        {"W", 8},
        {" ", 8},
        {"iW i", 2 + 8 + 8 + 2},
        {"-", 5},
        {":", 5},
        {";", 5},
        {"%", 8},
        {"E4", 10},
        {"?/.',!\xB0", 35},  // the degree sign at its ISO 8859-15 place
        {"\xE9\xDF\xC7", 15},  // e acute, sharp s, C cedilla
        {"\xF8\xA4", 16},       // o slash, the Euro sign: no glyph
        {"a-b", 5 + 5 + 5},
    };
    for (const Case& c : cases) {
        std::memset(PixlaneBuffer, 77, 64000);
        EXPECT_EQ(_textvga(1, 20, 30, c.s), c.width) << '"' << c.s << '"';
        // Exactly the box is painted: nothing is left of the fill inside it, nothing outside.
        for (int y = 29; y <= 38; ++y)
            for (int x = 18; x < 20 + c.width + 2; ++x) {
                bool inside = y >= 30 && y < 38 && x >= 20 && x < 20 + c.width;
                EXPECT_EQ(at(x, y) == 77, !inside) << '"' << c.s << "\" at " << x << "," << y;
            }
    }
}

TEST_F(Text, BlankCellsAndZeroBytesTakeTheBackground) {
    settextcolorvga(1, 0, 0);
    _textvga(1, 0, 0, "%");
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(at(x, y), 0);
    textcolorvga(1, 200, 33);
    _textvga(1, 0, 10, "a%");
    EXPECT_EQ(at(0, 10), 33);  // glyph byte 0
    for (int x = 5; x < 13; ++x) EXPECT_EQ(at(x, 12), 33);
}

TEST_F(Text, ShadesAreAddedToTheBaseColour) {
    settextcolorvga(1, 0, 0);  // colour 69
    _textvga(1, 0, 0, "2");    // glyph 2, row 0, column 1: shade 1
    EXPECT_EQ(at(1, 0), 70);
    EXPECT_EQ(at(2, 0), 71);
    textcolorvga(1, 254, 0);  // shades wrap past 255
    _textvga(1, 0, 20, "0");  // glyph 0, row 0, column 2: shade 3
    EXPECT_EQ(at(2, 20), 1);
    // Every row of a glyph comes from its own place in the strip.
    settextcolorvga(1, 0, 0);
    _textvga(1, 0, 40, "z");  // glyph 61
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(at(c, 40 + r), shade(61, r, c) ? 69 + shade(61, r, c) : 0) << r << "," << c;
}

TEST_F(Text, ColourIndexesAndBackCol) {
    const uint8_t expected[10] = {69, 102, 55, 49, 60, 76, 102, 102, 25, 103};
    for (int i = 0; i < 10; ++i) {
        settextcolorvga(1, i, 7);
        EXPECT_EQ(TextSlots[0].color, expected[i]);
        EXPECT_EQ(TextSlots[0].back, 7);
    }
    settextcolorvga(1, 0, 0);
    textcolorvga(1, 115, 105);
    BackCol();
    EXPECT_EQ(TextSlots[0].color, 69);
    EXPECT_EQ(TextSlots[0].back, 0);
    // An index outside the table leaves the colour as it was.
    settextcolorvga(1, 1, 105);
    settextcolorvga(1, 10, 0);
    settextcolorvga(1, -1, 0);
    EXPECT_EQ(TextSlots[0].color, 102);
    EXPECT_EQ(TextSlots[0].back, 105);
}

TEST_F(Text, EveryStringDrawnIsRecordedWithItsColours) {
    hl::clearDrawnTexts();
    settextcolorvga(1, 1, 105);
    _textvga(1, 11, 71, "Yes");
    _textvga(1, 11, 80, "");
    settextcolorvga(1, 0, 0);
    textvga(1, 40, 138, "E4");
    const auto& texts = hl::drawnTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Yes");
    EXPECT_EQ(texts[0].x, 11);
    EXPECT_EQ(texts[0].y, 71);
    EXPECT_EQ(texts[0].color, 102);
    EXPECT_EQ(texts[0].background, 105);
    EXPECT_EQ(texts[1].text, "E4");
    EXPECT_EQ(texts[1].color, 69);
}

TEST_F(Text, TextvgaCopiesEightRowsAroundTheLine) {
    std::memset(PixlaneBuffer, 9, 64000);
    int w = textvga(1, 40, 138, "E4");
    ASSERT_EQ(w, 10);
    const uint8_t* v = platform::videoContents();
    auto shown = [&](int x, int y) { return v[y * 320 + x] == PixlaneBuffer[y * 320 + x]; };
    EXPECT_TRUE(shown(40, 130));
    EXPECT_TRUE(shown(40 + w + 4, 146));
    EXPECT_TRUE(shown(41, 139));
    EXPECT_FALSE(shown(39, 138));
    EXPECT_FALSE(shown(40 + w + 5, 138));
    EXPECT_FALSE(shown(40, 129));
    EXPECT_FALSE(shown(40, 147));
}

TEST_F(Text, LongLinesRunOnWithoutLeavingTheBuffer) {
    // Past x = 319 a line goes on in the next buffer row.
    std::memset(PixlaneBuffer, 77, kBufferBytes + kBufferMargin);
    EXPECT_EQ(_textvga(1, 316, 0, "  "), 16);
    for (int x = 316; x < 320; ++x) EXPECT_EQ(at(x, 0), 0);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(at(x, 1), 0);
    EXPECT_EQ(at(12, 1), 77);
    // At the foot of the buffer the offsets wrap to its start instead of running past its end;
    // 300 characters are cut to 255.
    std::string longLine(300, ' ');
    EXPECT_EQ(_textvga(1, 0, 199, longLine.c_str()), 255 * 8);
    for (size_t i = kBufferBytes; i < kBufferBytes + kBufferMargin; ++i)
        ASSERT_EQ(PixlaneBuffer[i], 77) << i;
    EXPECT_EQ(PixlaneBuffer[0], 0);
}

TEST_F(Text, EmptySlotsPrintBlanks) {
    // A slot without a font prints blanks.
    textgraf_init();
    donetext();
    EXPECT_EQ(_textvga(1, 0, 40, "ab"), 16);
}

struct LoadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    int result;
};

TEST_F(Text, LoadingChecksTheHeaderAndTheLength) {
    std::vector<uint8_t> full = fontFile(kMaxGlyphs, testWidths());
    std::vector<uint8_t> shortFile(full.begin(), full.end() - 10);
    std::vector<uint8_t> noWidths(full.begin(), full.end() - kMaxGlyphs);
    std::vector<uint8_t> zeroWide = testWidths(), nineWide = testWidths();
    zeroWide[70] = 0;
    nineWide[kMaxGlyphs - 1] = 9;
    std::vector<LoadCase> cases = {
        {"every glyph of the map", full, 0},
        {"a glyph more than the map has",
         fontFile(kMaxGlyphs + 1, std::vector<uint8_t>(kMaxGlyphs + 1, 5)), -1},
        {"a glyph 0 wide", fontFile(kMaxGlyphs, zeroWide), -1},
        {"a glyph 9 wide", fontFile(kMaxGlyphs, nineWide), -1},
        {"7 rows", fontFile(kMaxGlyphs, testWidths(), 7), -1},
        {"9 bytes a row", fontFile(kMaxGlyphs, testWidths(), 8, 9), -1},
        {"one glyph fewer than the map uses", fontFile(GlyphsUsed() - 1, testWidths()), -1},
        {"no glyphs", fontFile(0, {}), -1},
        {"widths cut short", shortFile, -1},
        {"no header", {8, 8}, -1},
    };
    for (const LoadCase& c : cases) {
        textgraf_init();
        EXPECT_EQ(loadtextfont(1, writeTemp("case.chv", c.bytes).c_str(), 1), c.result) << c.name;
        donetext();
    }
    // Without the width table the same file is whole.
    EXPECT_EQ(loadtextfont(1, writeTemp("fixed.chv", noWidths).c_str(), 0), 0);
    EXPECT_EQ(_textvga(1, 0, 0, "iW"), 16);  // a fixed slot: every glyph 8 wide
    EXPECT_EQ(loadtextfont(1, "/nonexistent/font8.chv", 1), -1);
    EXPECT_EQ(loadtextfont(0, writeTemp("ok.chv", full).c_str(), 1), -1);
    EXPECT_EQ(loadtextfont(4, writeTemp("ok.chv", full).c_str(), 1), -1);
    // A refused file leaves no half-read glyphs: the slot keeps the font it had.
    ASSERT_EQ(loadtextfont(1, writeTemp("short.chv", shortFile).c_str(), 1), -1);
    EXPECT_EQ(TextSlots[0].prop, 0);
    EXPECT_EQ(_textvga(1, 0, 0, "iW"), 16);
}

TEST(TextInit, LoadsTheGeneratedFontAndStartsOnColourIndexZero) {
    std::string font = std::string(VELDARO_TEST_DATA) + "/font8.chv";
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no generated font at " << font;
    setenv("VELDARO_DATA", VELDARO_TEST_DATA, 0);
    if (platform::dataPath("font8.chv") != font) GTEST_SKIP() << "data directory is elsewhere";
    hl::start();
    ASSERT_EQ(NInitGraph(), 0);
    ASSERT_EQ(InitTextVga(), 0);
    EXPECT_EQ(TextSlots[0].color, 69);
    EXPECT_EQ(TextSlots[0].back, 0);
    EXPECT_EQ(TextSlots[0].prop, 1);
    ASSERT_EQ(TextSlots[0].numchar, kMaxGlyphs);
    for (int g = 0; g < kMaxGlyphs; ++g) {
        EXPECT_GE(TextSlots[0].prop8[g], 1) << g;
        EXPECT_LE(TextSlots[0].prop8[g], 8) << g;
    }
    // Text paints its box: a narrow "i" is narrower than a wide "W", a space is 8.
    EXPECT_LT(_textvga(1, 0, 0, "i"), _textvga(1, 0, 0, "W"));
    EXPECT_EQ(_textvga(1, 0, 0, " "), 8);
    donetext();
    NOffGraph();
}

}  // namespace
