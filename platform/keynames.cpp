/*
 * Translates between key names, as a modifier and a name, and the BIOS codes a key press delivers.
 * keyCodes goes from name to codes and keyLine back to a line of text; both try the table first,
 * then compute function keys, characters, Ctrl letters and Alt keys by rule. A result that is
 * empty means there is no such key.
 */
#include "platform/keynames.h"

#include <cstring>

namespace platform {

namespace {

// One key of the table: its modifier and name, and its codes (scan > 0: an extended key,
// 0 then the scan code; else the character).
struct KeyName {
    const char* modifier;
    const char* name;
    int character;
    int scan;
};

// Where two lines give the same codes, the first is the one a recording writes.
constexpr KeyName kKeys[] = {
    {"key", "Return", 13, 0},      {"key", "Space", 32, 0},       {"key", "Tab", 9, 0},
    {"key", "Escape", 27, 0},      {"key", "BackSpace", 8, 0},    {"ctrl", "Return", 10, 0},
    {"ctrl", "BackSpace", 127, 0}, {"key", "Up", 0, 0x48},        {"key", "Down", 0, 0x50},
    {"key", "Left", 0, 0x4B},      {"key", "Right", 0, 0x4D},     {"key", "Home", 0, 0x47},
    {"key", "End", 0, 0x4F},       {"key", "PageUp", 0, 0x49},    {"key", "PageDown", 0, 0x51},
    {"key", "Insert", 0, 0x52},    {"key", "Delete", 0, 0x53},    {"key", "F11", 0, 0x85},
    {"key", "F12", 0, 0x86},       {"ctrl", "Left", 0, 0x73},     {"ctrl", "Right", 0, 0x74},
    {"ctrl", "End", 0, 0x75},      {"ctrl", "PageDown", 0, 0x76}, {"ctrl", "Home", 0, 0x77},
    {"ctrl", "PageUp", 0, 0x84},   {"ctrl", "Up", 0, 0x8D},       {"ctrl", "Down", 0, 0x91},
    {"shift", "Tab", 0, 0x0F},
};

// Scan codes of the letter keys, for Alt with a letter.
constexpr const char* kLetterRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
// The code of each row's first letter; the others follow in steps of one, so s is 0x1E + 1 = 0x1F.
constexpr int kLetterRowScan[] = {0x10, 0x1E, 0x2C};

int letterScan(char c) {
    // strchr also finds the terminating zero, so c itself must be tested or a zero character would
    // count as a letter.
    for (int row = 0; row < 3; ++row)
        if (const char* p = std::strchr(kLetterRows[row], c); p && c)
            return kLetterRowScan[row] + static_cast<int>(p - kLetterRows[row]);
    return 0;
}

std::vector<int> extended(int scan) {
    return {0, scan};
}

// F1..F10 under each modifier start at these scan codes.
int functionBase(const std::string& modifier) {
    if (modifier == "key") return 0x3B;
    if (modifier == "shift") return 0x54;
    if (modifier == "ctrl") return 0x5E;
    if (modifier == "alt") return 0x68;
    return 0;
}

// 1..10 for "F1".."F10", else 0.
int functionNumber(const std::string& name) {
    // Three characters allow F10, but F11 and F12 end as 0 here, since their codes do not continue
    // the F1 to F10 run; the table holds them.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return 0;
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n >= 1 && n <= 10 ? n : 0;
}

}  // namespace

std::vector<int> keyCodes(const std::string& modifier, const std::string& name) {
    for (const KeyName& k : kKeys)
        if (modifier == k.modifier && name == k.name)
            return k.scan ? extended(k.scan) : std::vector<int>{k.character};
    // For example shift F3 gives 0x54 + 3 - 1 = 0x56.
    if (int f = functionNumber(name); f && functionBase(modifier))
        return extended(functionBase(modifier) + f - 1);
    if (name.size() != 1) return {};
    char c = name[0];
    if (modifier == "key" && c > 32 && c < 127) return {c};
    // Ctrl m gives 13, the code of Return, so keyLine writes it back as "key Return": the codes
    // survive the round trip, not always the name.
    if (modifier == "ctrl" && c >= 'a' && c <= 'z') return {c - 'a' + 1};
    if (modifier == "alt" && letterScan(c)) return extended(letterScan(c));
    // The digits run as on the keyboard, 1 to 9 from 0x78 to 0x80, with 0 last at 0x81.
    if (modifier == "alt" && c >= '1' && c <= '9') return extended(0x78 + c - '1');
    if (modifier == "alt" && c == '0') return extended(0x81);
    return {};
}

std::string keyLine(const std::vector<int>& codes) {
    // Two codes starting with 0 are an extended key, a single code is a character; other shapes
    // have no name.
    const bool ext = codes.size() == 2 && codes[0] == 0;
    if (!ext && codes.size() != 1) return "";
    for (const KeyName& k : kKeys)
        if (ext ? k.scan == codes[1] : (k.scan == 0 && k.character == codes[0]))
            return std::string(k.modifier) + " " + k.name;
    if (!ext) {
        int c = codes[0];
        if (c > 32 && c < 127) return "key " + std::string(1, static_cast<char>(c));
        if (c >= 1 && c <= 26) return "ctrl " + std::string(1, static_cast<char>('a' + c - 1));
        return "";
    }
    const int scan = codes[1];
    // The four ranges of ten do not overlap each other or the letter codes, so the order of these
    // tests does not matter: 0x56 fits only shift, as F3.
    for (const char* modifier : {"key", "shift", "ctrl", "alt"}) {
        int base = functionBase(modifier);
        if (scan >= base && scan < base + 10)
            return std::string(modifier) + " F" + std::to_string(scan - base + 1);
    }
    for (char c = 'a'; c <= 'z'; ++c)
        if (letterScan(c) == scan) return "alt " + std::string(1, c);
    if (scan >= 0x78 && scan <= 0x81)
        return "alt " + std::string(1, scan == 0x81 ? '0' : static_cast<char>('1' + scan - 0x78));
    return "";
}

}  // namespace platform
