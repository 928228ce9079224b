// The opening book compiler: reads the readable book source (one line of moves from the
// initial position a row, in algebraic or coordinate notation, "#" starting a comment) and
// compiles it into the bytes of OPENING.LIB, naming every move by its ordinal in the engine's
// own move generator.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "engine/board.h"

namespace gen {

struct BookLine {
    int row;                             // row of the source, from 1
    std::vector<engine::MoveRec> moves;  // from the initial position
    std::vector<uint8_t> ordinals;       // of each move in the list generated before it
};

// Reads every line of the source. Throws std::runtime_error naming the row on a move that is
// not exactly one legal move, on a line that repeats or continues another one, and on a line
// that leaves the lines sharing its first moves (lines that begin alike stay together, so the
// book reads in the order of the source).
std::vector<BookLine> readBook(std::istream& in, const std::string& name);

// The book file: byte 0 unused, the tree of the lines from byte 1, every group in the order its
// moves first appear in the lines. Throws when it does not fit the book's 32,000 bytes.
std::vector<uint8_t> compileBook(const std::vector<BookLine>& lines);

}  // namespace gen
