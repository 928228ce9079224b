// Key names of replay scripts and recordings: each line gives the BIOS codes the program would
// get, and a recording writes back a line that gives the same codes.
#include "platform/keynames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::keyCodes;
using platform::keyLine;

TEST(KeyNames, LinesGiveTheProgramsCodes) {
    struct Case {
        const char* modifier;
        const char* name;
        std::vector<int> codes;
    };
    // An ordinary key gives one character code, while a key without a character gives 0 followed
    // by its scan code, as F1 does with 0 and 0x3B.
    const Case cases[] = {
        {"key", "g", {'g'}},         {"key", "G", {'G'}},          {"key", "?", {'?'}},
        {"key", "Return", {13}},     {"key", "Space", {32}},       {"key", "BackSpace", {8}},
        {"ctrl", "Return", {10}},    {"ctrl", "BackSpace", {127}}, {"key", "Escape", {27}},
        {"key", "Up", {0, 0x48}},    {"key", "Insert", {0, 0x52}}, {"key", "End", {0, 0x4F}},
        {"key", "F1", {0, 0x3B}},    {"key", "F7", {0, 0x41}},     {"key", "F10", {0, 0x44}},
        {"key", "F12", {0, 0x86}},   {"ctrl", "Left", {0, 0x73}},  {"ctrl", "Right", {0, 0x74}},
        {"alt", "m", {0, 0x32}},     {"alt", "q", {0, 0x10}},      {"alt", "0", {0, 0x81}},
        {"shift", "Tab", {0, 0x0F}}, {"shift", "F1", {0, 0x54}},   {"ctrl", "a", {1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyCodes(c.modifier, c.name), c.codes) << c.modifier << " " << c.name;
        // Only the codes are compared, not the wording, so keyLine may spell a key differently
        // from the table as long as keyCodes reads it back alike.
        std::string line = keyLine(c.codes);
        auto space = line.find(' ');
        // Stops the test here because npos + 1 wraps to 0, and the whole line would then be passed
        // on as the key's name.
        ASSERT_NE(space, std::string::npos) << line;
        EXPECT_EQ(keyCodes(line.substr(0, space), line.substr(space + 1)), c.codes) << line;
    }
}

// Refusal is an empty result in both directions: no codes from keyCodes, no text from keyLine.
TEST(KeyNames, WhatIsNoKeyIsRefused) {
    EXPECT_TRUE(keyCodes("key", "Enter").empty());
    // F0 and F13 lie just outside the accepted F1 to F12.
    EXPECT_TRUE(keyCodes("key", "F0").empty());
    EXPECT_TRUE(keyCodes("key", "F13").empty());
    EXPECT_TRUE(keyCodes("alt", "?").empty());
    EXPECT_TRUE(keyCodes("meta", "a").empty());
    // The space bar goes by the word "Space"; a literal blank is no name.
    EXPECT_TRUE(keyCodes("key", " ").empty());
    EXPECT_TRUE(keyCodes("ctrl", "").empty());
    EXPECT_EQ(keyLine({0, 0x01}), "");
    EXPECT_EQ(keyLine({200}), "");
}
