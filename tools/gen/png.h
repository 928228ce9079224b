// The generator's pictures (contact sheets, mock-ups, the icon) go through the program's one PNG
// writer; a file that cannot be written stops the generator.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/png.h"

namespace gen {

// Writes an 8-bit RGB picture of w x h pixels (rgb holds w * h * 3 bytes), or with alpha an
// RGBA one (w * h * 4 bytes).
inline void writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb,
                     bool alpha = false) {
    if (!platform::writePngPixels(path, w, h, rgb.data(), alpha))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace gen
