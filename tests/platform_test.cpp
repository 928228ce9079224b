// The emulated machine: DAC ports, retrace, ticks, clocks, mouse driver counts, key codes,
// paths, and the headless backend's guarantees.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "gfx/gfx.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/sdl/keymap.h"

namespace hl = platform::headless;
using namespace platform;

namespace {

TEST(Platform, DacIndexesAutoIncrementOverComponentsAndKeepSixBits) {
    hl::start();
    outp(kDacWriteIndex, 255);
    for (uint8_t v : {1, 2, 0xFF, 4, 5, 6}) outp(kDacData, v);  // entry 255, then on to entry 0
    EXPECT_EQ(dacPalette()[255 * 3 + 2], 63);
    EXPECT_EQ(dacPalette()[0], 4);
    outp(kDacReadIndex, 255);
    EXPECT_EQ(inp(kDacData), 1);
    EXPECT_EQ(inp(kDacData), 2);
    EXPECT_EQ(inp(kDacData), 63);
    EXPECT_EQ(inp(kDacData), 4);
}

TEST(Platform, RetraceBitIsSetAtTheStartOfEverySeventiethOfASecond) {
    hl::start();
    int frames = 0;
    uint64_t start = hl::nowMicros();
    for (int i = 0; i < 70; ++i) {
        NRaster();
        ++frames;
        delayMs(3);  // past this frame's retrace
    }
    uint64_t elapsed = hl::nowMicros() - start;
    EXPECT_EQ(frames, 70);
    EXPECT_NEAR(static_cast<double>(elapsed), 1e6, 1e6 / 70 + 3000);
}

TEST(Platform, TicksAndTimeOfDay) {
    hl::start();
    uint16_t t0 = biosTicks();
    TimeOfDay d0 = timeOfDay();
    EXPECT_EQ(d0.hour, 10);
    EXPECT_EQ(d0.minute, 0);
    delayMs(10000);
    EXPECT_EQ(static_cast<uint16_t>(biosTicks() - t0), 182);  // 18.2065 a second
    TimeOfDay d1 = timeOfDay();
    EXPECT_EQ(d1.second, 10);
    EXPECT_EQ(calendarTime() >= 1798761610, true);
    // A loop polling the counter waits for it instead of spinning.
    uint16_t t = biosTicks();
    uint64_t before = hl::nowMicros();
    while (biosTicks() == t) {
    }
    EXPECT_LE(hl::nowMicros() - before, 55000u + 2000u);
    // So does one that looks at the keyboard and the counter in turn.
    t = biosTicks();
    before = hl::nowMicros();
    while (biosTicks() == t) kbhit();
    EXPECT_LE(hl::nowMicros() - before, 55000u + 2000u);
    // A pass that sleeps (as the mouse poll does) and then looks at the keyboard and the counter
    // once is no spin: neither look waits, so the screen is never left for a tick without what
    // the pass takes away and draws again (the pointer).
    for (int pass = 0; pass < 4; ++pass) {
        delayMs(40);
        before = hl::nowMicros();
        kbhit();
        biosTicks();
        EXPECT_EQ(hl::nowMicros() - before, 0u) << pass;
    }
}

TEST(Platform, MouseDriverCountsPressesAndReleasesUntilAsked) {
    hl::start();
    int buttons = 0;
    ASSERT_TRUE(mouseReset(buttons));
    EXPECT_EQ(buttons, 2);
    hl::click(10, 20);
    hl::click(30, 40);
    hl::press(1);
    int x = 0, y = 0, b = 0;
    for (int i = 0; i < 8; ++i) mouseStatus(x, y, b);  // let the script arrive
    EXPECT_EQ(mousePressCount(0, x, y), 2);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(mousePressCount(0, x, y), 0);
    EXPECT_EQ(mouseReleaseCount(0, x, y), 2);
    EXPECT_EQ(mousePressCount(1, x, y), 1);
    mouseStatus(x, y, b);
    EXPECT_EQ(b, 2);  // right button held
    mouseSetPosition(400, -5);
    mouseStatus(x, y, b);
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 0);

    hl::start(false);
    EXPECT_FALSE(mouseReset(buttons));
}

// A press or release moves the pointer first; a click by place asks for its place only when it
// is due (a board may have turned since the script was written).
TEST(Platform, ScriptedPressesAtAPlaceAndClicksAskedForWhenDue) {
    hl::start();
    int where = 10;
    hl::pressAt(5, 6);
    hl::releaseAt(7, 8);
    hl::checkpoint([&] { where = 50; });
    hl::clickWhere([&] { return std::pair<int, int>{where, 20}; });
    int x = 0, y = 0, b = 0;
    for (int i = 0; i < 2; ++i) mouseStatus(x, y, b);
    EXPECT_EQ(mousePressCount(0, x, y), 1);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(mouseReleaseCount(0, x, y), 1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    for (int i = 0; i < 4; ++i) mouseStatus(x, y, b);
    EXPECT_EQ(mousePressCount(0, x, y), 1);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 20);
}

TEST(Platform, EveryKeyArrivesWithItsBiosCode) {
    using sdl::translateKey;
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        std::vector<int> codes;
    } cases[] = {
        {SDLK_RETURN, 0, {13}},          {SDLK_RETURN, KMOD_LCTRL, {10}},
        {SDLK_KP_ENTER, 0, {13}},        {SDLK_BACKSPACE, 0, {8}},
        {SDLK_BACKSPACE, KMOD_RCTRL, {127}}, {SDLK_ESCAPE, 0, {27}},
        {SDLK_UP, 0, {0, 0x48}},         {SDLK_DOWN, 0, {0, 0x50}},
        {SDLK_LEFT, 0, {0, 0x4B}},       {SDLK_RIGHT, 0, {0, 0x4D}},
        {SDLK_INSERT, 0, {0, 0x52}},     {SDLK_DELETE, 0, {0, 0x53}},
        {SDLK_END, 0, {0, 0x4F}},        {SDLK_m, KMOD_LALT, {0, 0x32}},
        {SDLK_LEFT, KMOD_LCTRL, {0, 0x73}}, {SDLK_RIGHT, KMOD_RCTRL, {0, 0x74}},
        {SDLK_F1, 0, {0, 0x3B}},         {SDLK_F2, 0, {0, 0x3C}},
        {SDLK_F5, 0, {0, 0x3F}},         {SDLK_F7, 0, {0, 0x41}},
        {SDLK_F8, 0, {0, 0x42}},         {SDLK_a, 0, {}},
    };
    for (const Case& c : cases) {
        sdl::KeyPress k = translateKey(c.sym, c.mod);
        EXPECT_EQ(std::vector<int>(k.codes, k.codes + k.count), c.codes) << SDL_GetKeyName(c.sym);
    }
    EXPECT_FALSE(translateKey(SDLK_a, 0).swallowText);  // printable: through the text event
    EXPECT_TRUE(translateKey(SDLK_a, KMOD_LCTRL).swallowText);
    EXPECT_TRUE(translateKey(SDLK_m, KMOD_LALT).swallowText);
    EXPECT_TRUE(translateKey(SDLK_RETURN, KMOD_LALT).fullScreen);
}

TEST(Platform, DosPathsResolve) {
    EXPECT_EQ(dataPath(".\\spr\\_board.spr"), dataDirectory() + "/spr/_board.spr");
    EXPECT_EQ(dataPath("font8.chv"), dataDirectory() + "/font8.chv");
    EXPECT_EQ(dataPath("/tmp/x.spr"), "/tmp/x.spr");
    EXPECT_EQ(userPath("CHESS.SAV"), "CHESS.SAV");
    EXPECT_EQ(userPath(".\\CHESS.SAV"), "CHESS.SAV");
}

TEST(Platform, HeadlessRunsEndInsteadOfHanging) {
    hl::start();
    hl::setIdleLimit(1000);
    hl::key('a');
    EXPECT_EQ(getch(), 'a');
    EXPECT_THROW(getch(), hl::ScriptExhausted);
    hl::start();
    try {
        terminate(-2);
        FAIL();
    } catch (const Terminated& t) {
        EXPECT_EQ(t.status, -2);
    }
}

// A capture is a compressed PNG that inflates to the palette colours, each pixel scaled up.
TEST(Platform, CapturesArePngFilesOfThePaletteColours) {
    const uint8_t indices[] = {0, 1, 2, 2, 1, 0};  // 3 x 2
    uint8_t palette[768] = {};
    const uint8_t colours[] = {0, 0, 0, 63, 0, 0, 10, 20, 63};
    std::copy(std::begin(colours), std::end(colours), palette);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("veldaro-png-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(writePng(path, 3, 2, indices, palette, 2));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    ASSERT_GT(png.size(), 41u);
    auto be32 = [&](size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 |
               png[at + 3];
    };
    EXPECT_EQ(be32(16), 6u);
    EXPECT_EQ(be32(20), 4u);
    EXPECT_EQ(png[25], 2);  // RGB
    ASSERT_EQ(std::string(png.begin() + 37, png.begin() + 41), "IDAT");
    // The chunk's checksum covers its type and data.
    const uint32_t packed = be32(33);
    ASSERT_LE(41 + packed + 4, png.size());
    EXPECT_EQ(be32(41 + packed), crc32(0, png.data() + 37, packed + 4));
    std::vector<uint8_t> raw(4 * (1 + 6 * 3) + 1);
    uLongf n = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &n, png.data() + 41, packed), Z_OK);
    ASSERT_EQ(n, 4u * (1 + 6 * 3));
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(raw[y * 19], 0);  // no filter
        for (int x = 0; x < 6; ++x)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(raw[y * 19 + 1 + x * 3 + k],
                          dacTo8(colours[indices[(y / 2) * 3 + x / 2] * 3 + k]))
                    << x << "," << y;
    }
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

}  // namespace
