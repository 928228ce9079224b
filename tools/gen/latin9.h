// UTF-8 sources (the font's and the text catalogues) to the font's ISO 8859-15 bytes.
#pragma once

#include <string>
#include <vector>

namespace gen {

// One character of a UTF-8 line: its code point and its column (1-based, in characters).
struct Utf8Char {
    char32_t code;
    int column;
};

// Decodes a UTF-8 line; false (and the column of the bad byte in `badColumn`) on a malformed
// sequence.
bool decodeUtf8(const std::string& line, std::vector<Utf8Char>& out, int& badColumn);

// The ISO 8859-15 byte of a code point, or -1 when the set has none.
int latin9Byte(char32_t code);

}  // namespace gen
