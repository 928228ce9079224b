// The one PNG writer: captures of the palette picture, and the generator's icons, contact sheets
// and mock-ups. The pixels are compressed with zlib.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Writes an 8-bit picture of w x h pixels, 3 bytes a pixel (r, g, b) or with alpha 4 (r, g, b,
// a), rows from the top. Returns false when the file cannot be written.
bool writePngPixels(const std::string& path, int w, int h, const uint8_t* pixels,
                    bool alpha = false);

// Writes a w x h picture of palette indices through a palette of 256 x (r, g, b) 6-bit
// components, each pixel scaled up by `scale`.
bool writePng(const std::string& path, int w, int h, const uint8_t* indices,
              const uint8_t* palette, int scale = 1);

// The current video memory through the DAC.
bool captureScreen(const std::string& path, int scale = 2);

}  // namespace platform
