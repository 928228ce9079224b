// A lesson board for tests: a data directory of its own holding the real lesson picture file
// when the build has made it, or else a small stand-in, and a fixture that sets the board up the
// way a lesson does (board captured, lesson file loaded and painted, screen copied).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "support/sprfile.h"
#include "textvga/textvga.h"

namespace boardtest {

namespace fs = std::filesystem;

// The stand-in lesson file: picture 1 is the lesson screen, whose board has a different colour
// at nearly every pixel (128..191) so that a misplaced restore shows; pictures 2..13 are pieces
// of 224 opaque pixels (the most a square's record was ever meant to hold) in colour 200 + code
// with a top row of 230; 14..18 icons, 19 and 20 the pointer.
inline std::vector<uint8_t> standInBoardFile() {
    using testsupport::Pic;
    std::array<uint8_t, 768> palette;
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) palette[3 * i + c] = static_cast<uint8_t>((i * (c + 2)) % 64);
    std::vector<std::vector<uint8_t>> streams;
    Pic screen = testsupport::solid(320, 200, 1);
    for (int y = 10; y <= 186; ++y)
        for (int x = 134; x <= 310; ++x) screen.px[y * 320 + x] = 128 + (x + 3 * y) % 64;
    streams.push_back(testsupport::runStream(screen));
    for (int code = 2; code <= 13; ++code) {
        Pic piece{22, 22, std::vector<int>(22 * 22, -1)};
        for (int y = 3; y <= 18; ++y)
            for (int x = 4; x <= 17; ++x) piece.px[y * 22 + x] = y == 3 ? 230 : 200 + code;
        streams.push_back(testsupport::runStream(piece));
    }
    for (int i = 14; i <= 18; ++i)
        streams.push_back(testsupport::runStream(testsupport::solid(10, 10, 40)));
    for (int i = 19; i <= 20; ++i)
        streams.push_back(testsupport::runStream(testsupport::solid(9, 9, 250)));
    return testsupport::sprFile(palette, streams);
}

struct DataDir {
    fs::path dir;
    bool real = false;
    DataDir() {
        dir = fs::temp_directory_path() / ("veldaro-board-" + std::to_string(getpid()));
        fs::create_directories(dir / "spr");
        fs::path data = VELDARO_TEST_DATA;
        std::error_code ec;
        // VELDARO_BOARD_STANDIN=1 runs the tests on the stand-in even when the real file exists.
        const char* standIn = std::getenv("VELDARO_BOARD_STANDIN");
        if (!(standIn && *standIn == '1') && fs::exists(data / "spr" / "_board.spr")) {
            fs::copy_file(data / "spr" / "_board.spr", dir / "spr" / "_board.spr",
                          fs::copy_options::overwrite_existing, ec);
            real = !ec;
        }
        if (!real) {
            std::vector<uint8_t> bytes = standInBoardFile();
            std::FILE* f = std::fopen((dir / "spr" / "_board.spr").c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        if (fs::exists(data / "font8.chv"))
            fs::copy_file(data / "font8.chv", dir / "font8.chv",
                          fs::copy_options::overwrite_existing, ec);
        // Read once, at the first file the program opens, which is after this.
        setenv("VELDARO_DATA", dir.c_str(), 1);
    }
    fs::path boardFile() const { return dir / "spr" / "_board.spr"; }
};

inline DataDir dataDir;

// Bytes of the rectangle (x1, y1)-(x2, y2) of the picture buffer, or of video memory.
inline std::vector<uint8_t> window(int x1, int y1, int x2, int y2, const uint8_t* from = nullptr) {
    if (!from) from = PixlaneBuffer;
    std::vector<uint8_t> v;
    for (int y = y1; y <= y2; ++y) v.insert(v.end(), from + y * 320 + x1, from + y * 320 + x2 + 1);
    return v;
}
inline std::vector<uint8_t> squareWindow(int16_t s, const uint8_t* from = nullptr) {
    return window(getX(s), getY(s), getX(s) + 22, getY(s) + 22, from);
}
inline std::vector<uint8_t> boardWindow() {
    return window(134, 10, 310, 186);
}
inline std::vector<uint8_t> wholeBuffer() {
    return window(0, 0, 319, 199);
}
inline std::vector<uint8_t> wholeScreen() {
    return window(0, 0, 319, 199, platform::videoContents());
}
// The bare picture of a square as captured by InitDrawBoard.
inline std::vector<uint8_t> bareSquare(int16_t s) {
    return {BrdIniCnf[s] + 8, BrdIniCnf[s] + 8 + 23 * 23};
}

// The board set up as a lesson has it: captured, the lesson file loaded and painted, copied.
class Board : public testing::Test {
  protected:
    bool mouse = false;
    void SetUp() override {
        platform::headless::start(mouse);
        ASSERT_EQ(NInitGraph(), 0);
        StartMouse();
        InitTextVga();
        InitDrawBoard();
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        NPlotBlob(0, 0, 1);
        NRefreshScreen();
    }
    void TearDown() override {
        _DLightSq();
        for (int16_t s = 0; s < 64; ++s) DHotSq(s);
        MovingPlay = 0;
        NoInitDrawBoard();
        NUMyLoadGraph();
        donetext();
        if (PixlaneBuffer) NOffGraph();
    }
};

}  // namespace boardtest
