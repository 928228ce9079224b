/*
 * Converts between UTF-8 text and single-byte characters: one function decodes a line into code
 * points with columns, the other finds the byte for a code point.
 */
#include "latin9.h"

#include "textvga/charmap.h"

namespace gen {

bool decodeUtf8(const std::string& line, std::vector<Utf8Char>& out, int& badColumn) {
    out.clear();
    size_t i = 0;
    int column = 1;
    while (i < line.size()) {
        const unsigned char b = static_cast<unsigned char>(line[i]);
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2
                  : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t code = extra == 0 ? b : extra == 1 ? b & 0x1F : extra == 2 ? b & 0x0F : b & 0x07;
        // A sequence cut off by the end of the line is reported at its lead byte; out keeps the
        // characters before it.
        if (extra < 0 || i + extra > line.size() - 1) {
            badColumn = column;
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = static_cast<unsigned char>(line[i + k]);
            if ((c & 0xC0) != 0x80) {
                badColumn = column;
                return false;
            }
            // Bytes C3 A9 give 3, then 3 * 64 + 41 = 233.
            code = code << 6 | (c & 0x3F);
        }
        out.push_back({code, column});
        i += extra + 1;
        ++column;
    }
    return true;
}

int latin9Byte(char32_t code) {
    // Searching the byte-to-Unicode mapping backwards avoids a second table.
    for (int b = 0; b < 256; ++b)
        if (latin9Unicode(static_cast<uint8_t>(b)) == code) return b;
    return -1;
}

}  // namespace gen
