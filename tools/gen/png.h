// A minimal PNG writer (stored deflate blocks) for contact sheets, mock-ups and the icon.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

// Writes an 8-bit RGB picture of w x h pixels (rgb holds w * h * 3 bytes), or with alpha an
// RGBA one (w * h * 4 bytes).
void writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb,
              bool alpha = false);

}  // namespace gen
