// The program's icon for the desktop: a white king on four board squares with rounded corners,
// at every size the desktops ask for, as RGBA PNG files.
#pragma once

#include <string>

#include "art.h"

namespace gen {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The icon of size x size pixels, with its transparency.
Canvas icon(const Art& a, int size);
// Writes <dir>/<size>x<size>/apps/veldaro.png for every size, as the icon theme lays them out.
void writeIcons(const Art& a, const std::string& dir);

}  // namespace gen
