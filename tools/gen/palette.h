// The master palette shared by every picture file, read from art/palette.txt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "canvas.h"

namespace gen {

struct Palette {
public:
    std::array<uint8_t, 768> rgb{};     // 6-bit components, as stored in the files
    std::array<bool, 256> artwork{};    // may the pictures use this entry?
    std::array<Color, 256> full{};      // the same colours widened to 8 bits

    // The artwork entry nearest to a colour (ties go to the lower index).
    uint8_t nearest(Color c) const;
    // The 8-bit colour of an entry.
    Color color(int index) const { return full[index]; }

private:
    mutable std::unordered_map<uint32_t, uint8_t> cache_;
};

// Loads the palette definition; throws std::runtime_error on a malformed file.
Palette loadPalette(const std::string& path);

// 6-bit component to 8 bits.
inline int widen(int v) { return (v << 2) | (v >> 4); }

}  // namespace gen
