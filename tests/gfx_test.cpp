// The picture buffer, palette fades and picture files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "gfx/gfx.h"
#include "platform/headless/headless.h"
#include "support/sprfile.h"

using namespace testsupport;
namespace hl = platform::headless;

namespace {

std::array<uint8_t, 768> flatPalette(uint8_t v) {
    std::array<uint8_t, 768> p;
    p.fill(v);
    return p;
}

class Gfx : public testing::Test {
protected:
    void SetUp() override {
        hl::start();
        ASSERT_EQ(NInitGraph(), 0);
    }
    void TearDown() override {
        NUnLoadGraph();
        NOffGraph();
    }
    // Loads a file of the given streams with a palette of 63s.
    void load(const std::vector<std::vector<uint8_t>>& streams) {
        ASSERT_EQ(NLoadGraph(writeTemp("pics.spr", sprFile(flatPalette(63), streams)).c_str()), 0);
    }
    std::vector<uint8_t> buffer() { return {PixlaneBuffer, PixlaneBuffer + kBufferBytes}; }
};

TEST_F(Gfx, InitFillsPictureWith255AndRefreshShowsIt) {
    NRefreshScreen();
    const uint8_t* v = platform::videoContents();
    EXPECT_TRUE(std::all_of(v, v + 64000, [](uint8_t b) { return b == 255; }));
    EXPECT_TRUE(platform::inGraphicsMode());
}

TEST_F(Gfx, RefreshWindOfOnePixelCopiesOnlyIt) {
    PixlaneBuffer[10 * 320 + 7] = 3;
    PixlaneBuffer[10 * 320 + 8] = 3;
    NRefreshWind(7, 10, 7, 10);
    EXPECT_EQ(platform::videoContents()[10 * 320 + 7], 3);
    EXPECT_EQ(platform::videoContents()[10 * 320 + 8], 0);
}

// The level of each fade step as seen from the bytes a palette of 63s gives, and the chunks.
struct FadeCase {
    bool in;
    int step;
    std::vector<int> levels;
};

TEST_F(Gfx, FadesWriteTheirLevelsInChunksOf52) {
    load({});
    for (const FadeCase& c : std::vector<FadeCase>{
             {true, 20, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240}},
             {false, 20, {255, 235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35, 15}},
             {false, 8, {}},
             {true, 256, {0}},
             {false, 300, {255}}}) {
        hl::logDac(true);
        if (c.in) NFadePaletteIn(0, 255, c.step); else NFadePaletteOut(0, 255, c.step);
        const auto& log = hl::dacLog();
        if (c.step == 8) {  // 255, 247, ..., 7: 32 levels
            EXPECT_EQ(log.size(), 32u * 5);
            EXPECT_EQ(log.back().bytes[0], (63 * 7) >> 8);
            continue;
        }
        ASSERT_EQ(log.size(), c.levels.size() * 5) << c.step;
        for (size_t i = 0; i < log.size(); ++i) {
            static const int firsts[5] = {0, 52, 104, 156, 208};
            EXPECT_EQ(log[i].index, firsts[i % 5]);
            EXPECT_EQ(log[i].bytes.size(), i % 5 == 4 ? 48u * 3 : 52u * 3);
            EXPECT_EQ(log[i].bytes[0], (63 * c.levels[i / 5]) >> 8);
        }
    }
}

// Each chunk of a fade waits for a retrace of its own, as on the card, whose retrace pulse is
// too short for two chunks: every level reaches the screen, and a fade of step 20 lasts 65
// frames (0.93 s), of step 8 160 frames (2.29 s), of step 6 215 frames (3.07 s). The mouse
// moves all the while, and the input wakes the waits for the retrace before it comes.
TEST_F(Gfx, EveryChunkOfAFadeGoesToTheScreenInAFrameOfItsOwn) {
    load({});
    constexpr uint64_t kFrame = 1000000 / 70;
    for (int k = 0; k < 2500; ++k) {
        hl::wait(3);
        hl::mouseMove(k % 320, 100);
    }
    for (auto [step, frames] : {std::pair{20, 65u}, {8, 160u}, {6, 215u}}) {
        hl::logDac(true);
        const uint64_t start = hl::nowMicros();
        NFadePaletteOut(0, 255, step);
        const auto& log = hl::dacLog();
        ASSERT_EQ(log.size(), frames) << step;
        for (size_t i = 1; i < log.size(); ++i)
            EXPECT_EQ(log[i].micros / kFrame, log[i - 1].micros / kFrame + 1) << step << " " << i;
        EXPECT_NEAR(double(hl::nowMicros() - start), double(frames * kFrame), double(kFrame))
            << step;
        hl::logDac(false);
    }
}

// Input during a fade (NFadeCut answers true) makes the next level the fade's last one: the
// picture shows complete at once; a fade that is never cut asks before every level but its last.
TEST_F(Gfx, InputDuringAFadeJumpsToItsLastLevel) {
    load({});
    struct Case {
        bool in;
        int step, cutAfter;  // levels written before the input comes
        std::vector<int> levels;
    } cases[] = {
        {true, 20, 3, {0, 20, 40, 240}},
        {false, 8, 2, {255, 247, 7}},
        {true, 6, 0, {252}},
        {false, 20, 99, {255, 235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35, 15}},
    };
    static int asked, cutAfter;
    NFadeCut = [] { return asked++ >= cutAfter; };
    for (const Case& c : cases) {
        asked = 0;
        cutAfter = c.cutAfter;
        hl::logDac(true);
        c.in ? NFadePaletteIn(0, 255, c.step) : NFadePaletteOut(0, 255, c.step);
        const auto& log = hl::dacLog();
        ASSERT_EQ(log.size(), c.levels.size() * 5) << c.step;
        for (size_t i = 0; i < log.size(); i += 5)
            EXPECT_EQ(log[i].bytes[0], (63 * c.levels[i / 5]) >> 8) << c.step << " " << i / 5;
        if (c.cutAfter == 99) EXPECT_EQ(asked, 12);
        hl::logDac(false);
    }
    NFadeCut = nullptr;
}

TEST_F(Gfx, FadeOfAPartialRangeEndsOnItsLastEntry) {
    load({});
    hl::logDac(true);
    NFadePaletteIn(10, 60, 256);
    ASSERT_EQ(hl::dacLog().size(), 1u);
    EXPECT_EQ(hl::dacLog()[0].index, 10);
    EXPECT_EQ(hl::dacLog()[0].bytes.size(), 51u * 3);
}

TEST_F(Gfx, ScalePaletteTruncatesAndLeavesOtherEntries) {
    std::array<uint8_t, 768> pal{};
    for (int i = 0; i < 768; ++i) pal[i] = i % 64;
    ASSERT_EQ(NLoadGraph(writeTemp("pal.spr", sprFile(pal, {})).c_str()), 0);
    NBlackPalette();
    NScalePalette(128, 1, 2);
    uint8_t r, g, b;
    NReadPalette(1, &r, &g, &b);
    EXPECT_EQ(r, 1);  // 3 * 128 >> 8
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 2);  // 5 * 128 >> 8
    NReadPalette(3, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
    NSetPalette();
    NReadPalette(21, &r, &g, &b);
    EXPECT_EQ(r, 63);
    EXPECT_EQ(g, 0);
}

TEST_F(Gfx, BlobDrawsAtItsCornerAndKeepsTransparentPixels) {
    Pic p{3, 2, {1, -1, 2, -1, 4, -1}};
    load({runStream(p)});
    std::memset(PixlaneBuffer, 9, 64000);
    NPlotBlob(5, 7, 1);
    const uint8_t* row = PixlaneBuffer + 7 * 320 + 5;
    EXPECT_EQ(row[0], 1);
    EXPECT_EQ(row[1], 9);
    EXPECT_EQ(row[2], 2);
    EXPECT_EQ(row[320], 9);
    EXPECT_EQ(row[321], 4);
    NClrBlob(5, 7, 1, 0);
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[1], 9);
    EXPECT_EQ(row[321], 0);
}

TEST_F(Gfx, RunStreamRules) {
    // A count-0 run still advances by its skip; a first skip of 65535 draws at (0, 0) only.
    std::vector<uint8_t> zeroRun = {10, 0, 0, 5, 0, 1, 7, 0xFF, 0xFF};
    std::vector<uint8_t> bigSkip = {0xFF, 0xFF, 1, 6, 0xFF, 0xFF};
    load({zeroRun, bigSkip});
    std::memset(PixlaneBuffer, 0, kBufferBytes);
    NPlotBlob(0, 1, 1);
    EXPECT_EQ(PixlaneBuffer[320 + 15], 7);
    EXPECT_EQ(std::count(PixlaneBuffer, PixlaneBuffer + kBufferBytes, 0), kBufferBytes - 1);

    std::memset(PixlaneBuffer, 0, kBufferBytes);
    NPlotBlob(1, 0, 2);
    EXPECT_EQ(std::count(PixlaneBuffer, PixlaneBuffer + kBufferBytes, 0), kBufferBytes);
    NPlotBlob(0, 0, 2);
    EXPECT_EQ(PixlaneBuffer[65535], 6);
}

TEST_F(Gfx, PictureDrawnTooLowStopsInsideTheBuffer) {
    load({runStream(solid(20, 20, 5))});
    std::memset(PixlaneBuffer, 0, kBufferBytes + kBufferMargin);
    NPlotBlob(300, 199, 1);  // goes on below the picture and stops at the end of the offsets
    EXPECT_EQ(PixlaneBuffer[199 * 320 + 300], 5);
    EXPECT_EQ(PixlaneBuffer[203 * 320 + 319], 5);
    EXPECT_EQ(std::count(PixlaneBuffer, PixlaneBuffer + kBufferBytes + kBufferMargin, 5), 5 * 20);
}

TEST_F(Gfx, SpritesRestoreTheBufferInReverseOrder) {
    Pic a{4, 3, {1, 1, 1, 1, 1, -1, -1, 1, 1, 1, 1, 1}};
    load({runStream(a), runStream(solid(5, 5, 2))});
    for (size_t i = 0; i < 64000; ++i) PixlaneBuffer[i] = static_cast<uint8_t>(i * 7);
    auto before = buffer();
    std::vector<uint8_t> save(NSpriteRecLen(1) + NSpriteRecLen(2));
    uint8_t* second = NPlotSprite(10, 10, 1, save.data());
    EXPECT_EQ(second, save.data() + NSpriteRecLen(1));
    uint8_t* end = NPlotSprite(12, 11, 2, second);
    EXPECT_EQ(end, save.data() + save.size());
    EXPECT_EQ(PixlaneBuffer[11 * 320 + 12], 2);
    EXPECT_NE(buffer(), before);
    NClrSprite(second);
    NClrSprite(save.data());
    EXPECT_EQ(buffer(), before);
}

TEST_F(Gfx, SpriteComesOffAfterItsFileWasLoadedAgain) {
    std::string path = writeTemp("again.spr", sprFile(flatPalette(63), {runStream(solid(6, 6, 4))}));
    ASSERT_EQ(NLoadGraph(path.c_str()), 0);
    std::memset(PixlaneBuffer, 7, 64000);
    auto before = buffer();
    std::vector<uint8_t> save(NSpriteRecLen(1));
    NPlotSprite(50, 60, 1, save.data());
    NUnLoadGraph();
    std::vector<uint8_t> elsewhere(1 << 20);  // the file comes back at another address
    ASSERT_EQ(NLoadGraph(path.c_str()), 0);
    NClrSprite(save.data());
    EXPECT_EQ(buffer(), before);
}

TEST_F(Gfx, ARunPastTheLastOffsetEndsThePictureWhereverItIsDrawn) {
    // One run ends exactly at 65,535 when drawn at (0, 0); drawn one pixel further on it would
    // carry past the top of the buffer, and a further run of 200 would follow it there.
    ASSERT_EQ(NLoadGraph(VELDARO_TEST_FIXTURES "/wrapping_run.spr"), 0);
    const size_t len = NSpriteRecLen(1);
    EXPECT_EQ(len, kSpriteRecHeader + 255);
    for (int x : {0, 1, 200}) {
        std::memset(PixlaneBuffer, 3, kBufferBytes + kBufferMargin);
        auto before = buffer();
        std::vector<uint8_t> save(len + 64, 0xAB);  // the bytes past the record must stay
        uint8_t* end = NPlotSprite(x, 0, 1, save.data());
        EXPECT_LE(end, save.data() + len) << x;
        EXPECT_TRUE(std::all_of(save.begin() + len, save.end(), [](uint8_t b) { return b == 0xAB; }));
        EXPECT_EQ(std::count(PixlaneBuffer, PixlaneBuffer + 64000, 9), 0) << x;  // nothing at the top
        NClrSprite(save.data());
        EXPECT_EQ(buffer(), before) << x;
    }
}

TEST_F(Gfx, FillsAndWindows) {
    std::memset(PixlaneBuffer, 0, 64000);
    EXPECT_EQ(NSaveLen(3, 3, 3, 3), 9);
    EXPECT_EQ(NSaveLen(0, 0, 319, 199), static_cast<uint16_t>(64008));
    NFillWind(2, 2, 4, 3, 8);
    std::vector<uint8_t> save(NSaveLen(0, 0, 9, 9));
    EXPECT_EQ(NSaveWind(0, 0, 9, 9, save.data()), save.data() + save.size());
    auto before = buffer();
    NFillArea(0, 63999, 1);
    EXPECT_EQ(platform::videoContents()[0], 0);  // nothing shown before a refresh
    NBackWind(save.data());
    EXPECT_EQ(PixlaneBuffer[2 * 320 + 2], 8);
    EXPECT_EQ(PixlaneBuffer[3 * 320 + 5], 0);
    EXPECT_EQ(PixlaneBuffer[10 * 320], 1);
}

TEST(GfxLoader, StatusesOfMissingShortDamagedAndUnreadableFiles) {
    hl::start();
    auto good = sprFile(flatPalette(1), {runStream(solid(4, 4, 3))});
    auto shortFile = std::vector<uint8_t>(good.begin(), good.end() - 3);  // stream cut off
    auto badTable = good;
    badTable[2 + 4] = 0xF0;  // picture 1 beyond the end
    auto noPalette = std::vector<uint8_t>(good.begin(), good.begin() + 200);
    std::vector<uint8_t> empty;
    struct Case {
        std::string path;
        int status;
    } cases[] = {
        {"/nonexistent/veldaro/x.spr", -2},
        {writeTemp("good.spr", good), 0},
        {writeTemp("short.spr", shortFile), -2},
        {writeTemp("table.spr", badTable), -2},
        {writeTemp("nopal.spr", noPalette), -2},
        {writeTemp("empty.spr", empty), -2},
        {std::filesystem::temp_directory_path().string(), -3},  // a directory cannot be read
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NLoadGraph(c.path.c_str()), c.status) << c.path;
        EXPECT_EQ(NSpriteDef != nullptr, c.status == 0) << c.path;
        NUnLoadGraph();
    }
}

}  // namespace
