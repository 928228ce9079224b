#include "latin9.h"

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
            code = code << 6 | (c & 0x3F);
        }
        out.push_back({code, column});
        i += extra + 1;
        ++column;
    }
    return true;
}

int latin9Byte(char32_t code) {
    switch (code) {
        case 0x20AC: return 0xA4;
        case 0x0160: return 0xA6;
        case 0x0161: return 0xA8;
        case 0x017D: return 0xB4;
        case 0x017E: return 0xB8;
        case 0x0152: return 0xBC;
        case 0x0153: return 0xBD;
        case 0x0178: return 0xBE;
        case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE:
            return -1;  // the places 8859-15 gave to the letters above
        default: return code < 0x100 ? static_cast<int>(code) : -1;
    }
}

}  // namespace gen
