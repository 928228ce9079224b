// The program's icon for the desktop: a white king on four board squares with rounded corners,
// at every size the desktops ask for, as RGBA PNG files; and the same king for the window's own
// icon, a data file of the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art.h"

namespace gen {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
// The window icon (the data file veldaro.icon): 64 x 64 pixels of r, g, b, alpha bytes, rows
// from the top, nothing else (the program takes a file of exactly that length only).
constexpr int kWindowIconSize = 64;

// The icon of size x size pixels, with its transparency.
Canvas icon(const Art& a, int size);
// Writes <dir>/<size>x<size>/apps/veldaro.png for every size, as the icon theme lays them out.
void writeIcons(const Art& a, const std::string& dir);
// The bytes of veldaro.icon.
std::vector<uint8_t> windowIconBytes(const Art& a);

}  // namespace gen
