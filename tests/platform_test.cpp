// The emulated machine: DAC ports, retrace, ticks, clocks, mouse driver counts, key codes,
// paths, and the headless backend's guarantees.
#include <gtest/gtest.h>

#include "gfx/gfx.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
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

}  // namespace
