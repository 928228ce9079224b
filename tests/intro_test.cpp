// The introduction, the title presentations and the credits on the headless machine.
#include "app/intro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/credits.h"
#include "app/testi.h"
#include "app/panel.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/shell.h"
#include "support/sprfile.h"
#include "textvga/textvga.h"

namespace hl = platform::headless;
using testsupport::Shell;

namespace {

constexpr double kTick = 65536.0 / 1193182;  // seconds

double seconds() {
    return hl::nowMicros() / 1e6;
}

// The picture buffer after drawing picture n of each file at its place, in order.
std::vector<uint8_t> composed(std::vector<std::function<void()>> steps) {
    NFillWind(0, 0, 319, 199, 0);
    for (auto& step : steps) step();
    NUnLoadGraph();
    return {PixlaneBuffer, PixlaneBuffer + platform::kVideoBytes};
}

std::function<void()> blob(std::string file, int x, int y, int n) {
    return [=] {
        NUnLoadGraph();
        ASSERT_EQ(NLoadGraph(file.c_str()), 0) << file;
        NPlotBlob(x, y, n);
    };
}

int brightest() {
    const uint8_t* dac = platform::dacPalette();
    return *std::max_element(dac, dac + 768);
}

// A key or a click during the introduction ends it after the frame on screen, and is taken:
// nothing is left for the language screen.
TEST_F(Shell, IntroEndsAfterTheFrameOnScreenAtAKeyOrClick) {
    for (bool byKey : {true, false}) {
        restart();
        double cut = 0;
        hl::wait(5000);
        hl::checkpoint([&] { cut = seconds(); });
        if (byKey)
            hl::key('x');
        else
            testsupport::clickHot(200, 100);
        Intro();
        EXPECT_FALSE(platform::kbhit()) << byKey;
        EXPECT_EQ(MousePress(), 0);
        EXPECT_EQ(EndPresent, 0);
        EXPECT_EQ(NSpriteDef, nullptr);
        EXPECT_LT(seconds() - cut, 3.0) << "only the fade-out (2.3 s) follows the cut";
        EXPECT_LE(brightest(), 1) << "faded out";
        // The last frame loaded is the one on screen, over the title picture.
        std::string last = SprName;
        EXPECT_NE(last, ".\\spr\\_intr01.spr");
        EXPECT_EQ(screen(), composed({blob(".\\spr\\_titolo.spr", 0, 0, 1), blob(last, 80, 84, 1)}))
            << last;
    }
}

// Left alone, the introduction runs six turns of its 38 frames, at least 3 ticks each.
TEST_F(Shell, IntroRunsSixTurnsOfItsFrames) {
    double start = seconds();
    Intro();
    EXPECT_STREQ(SprName, ".\\spr\\_intr038.spr");
    EXPECT_GE(seconds() - start, 6 * 38 * 3 * kTick);
    // Every frame covers what the first, drawn for good under them, covers.
    EXPECT_EQ(screen(), composed({blob(".\\spr\\_titolo.spr", 0, 0, 1),
                                  blob(".\\spr\\_intr038.spr", 80, 84, 1)}));
}

// A stall of the machine across the wrap of the 16-bit tick counter (the clock reads 11:00
// 3,595.5 s after the headless machine's start) does not make a frame wait for the counter to
// come round again, an hour later: the introduction goes on and a key ends it.
TEST_F(Shell, IntroGoesOnAfterAStallAcrossTheTickWrap) {
    hl::setIdleLimit(3600000);
    platform::delayMs(3590000);
    const uint16_t before = *NClock;
    hl::wait(4500);  // into the frames, one second before the wrap
    hl::checkpoint([] { platform::delayMs(3000); });
    hl::wait(500);
    hl::key(' ');
    hl::setIdleLimit(20000);
    Intro();
    EXPECT_LT(*NClock, before) << "the counter wrapped";
    EXPECT_LT(seconds(), 3590 + 15.0);
    EXPECT_FALSE(platform::kbhit());
}

// The rotating board: a key early in a turn ends the presentation only after the turn's 16th
// frame. The title stands centred over it, and the board display is set up again afterwards.
TEST_F(Shell, PresentBoardEndsOnlyAfterTheTurnOfSixteenFrames) {
    std::vector<uint8_t> atKey;
    double cut = 0;
    hl::wait(3500);  // into the second turn
    hl::checkpoint([&] {
        cut = seconds();
        atKey = screen();
    });
    hl::key(' ');
    NoInitDrawBoard();
    PresentBoard("THE CHESSBOARD");
    EXPECT_FALSE(platform::kbhit());
    EXPECT_EQ(EndPresent, 1);
    EXPECT_NE(BrdIniCnf[0], nullptr);
    EXPECT_NE(BrdCnf, nullptr);
    std::vector<uint8_t> last = screen();
    auto title = [] {
        textcolorvga(1, 150, 0);
        int w = TestLen("THE CHESSBOARD");
        _textvga(1, 160 - w / 2, 36, "THE CHESSBOARD");
        settextcolorvga(1, 0, 0);
    };
    EXPECT_EQ(last, composed({blob(".\\spr\\_present.spr", 0, 0, 1), title,
                              blob(".\\spr\\_rot.spr", 0, 0, 16)}));
    EXPECT_NE(atKey, last) << "the key came before the turn's end";
    EXPECT_LT(seconds() - cut, 16 * 3 * kTick + 2.5) << "no second turn after the key";
    bool titled = false;
    for (const auto& t : hl::drawnTexts())
        titled |= t.text == "THE CHESSBOARD" && t.y == 36 && t.color == 150;
    EXPECT_TRUE(titled);
}

// A key during the title animation stops it; the screen still fades out in steps of 8 and
// the board display is back for the lesson. Without a key all six turns play.
TEST_F(Shell, PresentFadesOutAfterAnEarlyKeyAndSetsTheBoardUpAgain) {
    for (bool cut : {true, false}) {
        restart();
        InitDrawBoard();
        if (cut) {
            hl::wait(4000);
            hl::key(' ');
        }
        hl::logDac(true);
        double start = seconds();
        Present(".\\spr\\_bish.spr", "THE BISHOP");
        double took = seconds() - start;
        EXPECT_FALSE(platform::kbhit());
        EXPECT_EQ(EndPresent, cut ? 1 : 0);
        if (cut)
            EXPECT_LT(took, 8.0);
        else
            EXPECT_GT(took, 6 * 32 * 2 * kTick);
        // Black, 43 fade-in levels (0..252 by 6) and 32 fade-out levels (255..7 by 8), each
        // level in five chunks.
        EXPECT_EQ(hl::dacLog().size(), 1u + 43 * 5 + 32 * 5) << cut;
        EXPECT_LE(brightest(), 1);
        EXPECT_NE(BrdIniCnf[63], nullptr);
        // The emblems stay in the corners.
        std::vector<uint8_t> emblems = composed({blob(".\\spr\\_bish.spr", 3, 3, 33)});
        EXPECT_EQ(screen()[20 * 320 + 20], emblems[20 * 320 + 20]);
    }
    // A key before the presentation starts is not taken for a cut by a stale flag.
    EndPresent = 1;
    hl::wait(100);
    hl::checkpoint([] { EXPECT_EQ(EndPresent, 0); });
    hl::key(' ');
    Present(".\\spr\\_rook.spr", "THE ROOK");
}

// An animation file whose frame would not fit the frames' 20,000-byte area beside the four
// emblems is refused like a failed allocation, before anything is written past the area.
TEST_F(Shell, AFrameTooLargeForTheAnimationAreaEndsWithInsufficientMemory) {
    using testsupport::solid;
    std::vector<std::vector<uint8_t>> streams(33, testsupport::runStream(solid(2, 2, 9)));
    streams[0] = testsupport::runStream(solid(200, 100, 9));  // 20,000 bytes
    std::array<uint8_t, 768> palette{};
    std::string file = testsupport::writeTemp("huge.spr", testsupport::sprFile(palette, streams));
    InitDrawBoard();
    testing::internal::CaptureStderr();
    int status = 0;
    try {
        Present(file.c_str(), "THE BISHOP");
    } catch (const platform::Terminated& t) {
        status = t.status;
    }
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, -1);
    EXPECT_EQ(printed.rfind("\n\tInsufficient Memory -1\n\t" + file + ": missing or unusable", 0),
              0u)
        << printed;
}

// The credits show without a fade and wait for a key or a click.
TEST_F(Shell, CreditsEndAtAKeyOrAClick) {
    {
        double shown = 0;
        hl::checkpoint([&] { shown = seconds(); });
        hl::wait(1500);
        testsupport::clickHot(100, 100);
        Credits();
        EXPECT_GE(seconds() - shown, 1.5);
        EXPECT_LT(seconds() - shown, 1.7);
    }
    restart();
    hl::logDac(true);
    hl::clearDrawnTexts();
    double typed = 0;
    testsupport::settle();
    hl::checkpoint([&] { typed = seconds(); });
    hl::key(' ');
    Credits();
    EXPECT_LT(seconds() - typed, 0.2);
    EXPECT_EQ(hl::dacLog().size(), 2u);  // black, then the palette at once
    EXPECT_EQ(std::vector<uint8_t>(platform::dacPalette(), platform::dacPalette() + 768),
              std::vector<uint8_t>(NFilePalette(), NFilePalette() + 768));
    struct Line {
        int y;
        const char* role;
    } lines[] = {{0, "Veldaro - CREDITS"},      {20, "Chess contents by"},    {40, "Coding by"},
                 {50, "Graphics by"},           {60, "Additional coding"},    {70, "Testing by"},
                 {80, "Additional testing by"}, {90, "Code GPL 3.0 or later"}, {110, "Produced by"}};
    const auto& drawn = hl::drawnTexts();
    ASSERT_EQ(drawn.size(), std::size(lines));
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].x, 0);
        EXPECT_EQ(drawn[i].y, lines[i].y);
        EXPECT_EQ(drawn[i].text.rfind(lines[i].role, 0), 0u) << drawn[i].text;
        EXPECT_EQ(drawn[i].color, 0);
    }
}

// A missing frame ends the program when that frame is reached, after the frames before it
// have played, with the file-not-found message and -2. The data directory is fixed for the
// life of a process, so the run happens in a child started with a copy that lacks frame 17.
TEST(IntroMissingFrame, EndsWithFileNotFoundWhenTheFrameIsReached) {
    namespace fs = std::filesystem;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path dir =
        fs::path(testing::TempDir()) /
        ("veldaro-no-frame17-" + std::to_string(std::hash<std::string>{}(VELDARO_TEST_DATA)));
    auto run = [&] {
        fs::create_directories(dir / "spr");
        fs::copy(VELDARO_TEST_DATA, dir,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(dir / "spr" / "_intr017.spr");
        setenv("VELDARO_DATA", dir.c_str(), 1);
        hl::start(false);
        NInitGraph();
        InitTextVga();
        StartMouse();
        testing::internal::CaptureStderr();
        int status = 0;
        try {
            Intro();
        } catch (const platform::Terminated& t) {
            status = t.status;
        }
        std::string printed = testing::internal::GetCapturedStderr();
        // Sixteen frames of at least 3 ticks each came before.
        std::fprintf(stderr, "status %d at %s, %s, in text mode: %d\n%s", status, SprName,
                     seconds() >= 16 * 3 * kTick ? "frames 1 to 16 played" : "too early",
                     !platform::inGraphicsMode(), printed.c_str());
        std::_Exit(status == -2 ? 0 : 1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0),
                "status -2 at .\\\\spr\\\\_intr017.spr, frames 1 to 16 played, in text mode: 1\n"
                "\n\tFile not found -2\n");
}

}  // namespace
