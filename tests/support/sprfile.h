// Small picture files for tests, built in memory from rectangles of pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A w x h picture; pixel value -1 is transparent.
struct Pic {
    int w, h;
    std::vector<int> px;
};

Pic solid(int w, int h, int color);

// The run stream of a picture laid out for 320-pixel rows, ended by endSkip.
std::vector<uint8_t> runStream(const Pic& pic, uint16_t endSkip = 0xFFFF);

// A picture file: the palette, then one entry per stream (4 leading bytes, then the stream).
std::vector<uint8_t> sprFile(const std::array<uint8_t, 768>& palette,
                             const std::vector<std::vector<uint8_t>>& streams);

// Writes bytes to a fresh file in the test's temporary directory; returns its absolute path.
std::string writeTemp(const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace testsupport
