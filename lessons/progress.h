// The learner's progress kept between runs: the points still open on every exercise, the found
// marks, every series' score counters, the level and strength of the games, the sound setting
// and free play's game in progress, in a small versioned text file (one line a table,
// "NAME VALUE ..."), rewritten whole each time it changes.
//
// The tables follow from what the registered lessons keep (lessons/series.h): a lesson lists its
// series, scores and counters in its registration, and nothing else names them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/lessons.h"  // UserProgressPath, StartProgress, ProgressChanged

// One table of the progress file: its values, each from low to its limit; every value the
// program can give them, so that whatever is written is read back. Flag tables (0 to 1) are
// written as one string of digits.
struct ProgressTable {
    using Value = std::variant<int16_t*, uint8_t*>;
    const char* name;
    std::vector<Value> values;
    std::vector<int16_t> limits;
    int16_t low = 0;
};

// Every table of the progress file, in the file's order.
const std::vector<ProgressTable>& ProgressTables();

// A line of the progress file whose words its owner writes and reads itself, after the tables.
// text: the words, or empty for no line. take: the words the file holds (empty when it has no
// such line); false when they are damaged, and the owner then keeps nothing of them.
struct ProgressLine {
    const char* name;
    std::string (*text)();
    bool (*take)(const std::string& words);
};
const std::vector<ProgressLine>& ProgressLines();

// The file's text for the progress as it is now.
std::string ProgressText();
// Takes the progress a file's text holds; an empty answer when all was taken, else the
// complaint (one line, without the file's name).
std::string ReadProgress(const std::string& text);
