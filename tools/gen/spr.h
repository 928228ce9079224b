// Picture files: a palette and numbered pictures stored as run streams for 320-pixel rows.
//
// Each picture entry starts with 4 bytes that drawing skips; we store there the width and the
// height of the picture's box (16 bits each, little-endian), measured from the corner it is
// drawn at. The run stream follows: records of a 16-bit skip, an 8-bit count and count pixels.
// A stream ends with the skip 65,535, which carries the offset past 65,535 wherever the
// picture is drawn, because every stream first moves the offset off its origin: a picture
// without any visible pixel is stored as one empty run one pixel on (skip 1, count 0).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace gen {

constexpr uint16_t kEndSkip = 0xFFFF;

// The entry of a picture: the 4 leading bytes and the run stream.
std::vector<uint8_t> encodePicture(const Image& img);

struct SprFile {
    std::vector<std::vector<uint8_t>> pictures;  // picture n is pictures[n - 1]
    // Sets picture n (1-based); pictures in between stay empty.
    void put(int n, const Image& img);
};

std::vector<uint8_t> fileBytes(const std::array<uint8_t, 768>& palette, const SprFile& f);

// Draws a picture entry into a 320 x 200 buffer of 65,536 bytes plus a margin, as the program
// does; used for the mock-ups.
void plotEntry(std::vector<uint8_t>& buffer, int x, int y, const std::vector<uint8_t>& entry);

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace gen
