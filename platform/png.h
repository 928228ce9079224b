// A small PNG writer for captures of the palette picture (uncompressed deflate blocks).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Writes a w x h picture of palette indices through a palette of 256 x (r, g, b) 6-bit
// components, each pixel scaled up by `scale`. Returns false when the file cannot be written.
bool writePng(const std::string& path, int w, int h, const uint8_t* indices,
              const uint8_t* palette, int scale = 1);

// The current video memory through the DAC.
bool captureScreen(const std::string& path, int scale = 2);

}  // namespace platform
