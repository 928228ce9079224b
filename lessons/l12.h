// Lesson 12: the elementary mates. Part 12a presents the mate with king and two rooks against
// king, part 12b the mate with king and rook; after each presentation the learner carries the
// mate out against the engine from a set position, and may start again from it or leave.
#pragma once

#include <array>
#include <cstdint>

#include "input/input.h"

Result L12();
void PresentL12();
void PresentL12b();
Result L12Exer1();
Result L12Exer1b();

// The set positions (board piece codes a1..h8, -1 empty) and the lesson-12 input table: every
// command but moving disabled (the answer icon and the right arrow act in lesson-12 mode).
extern const std::array<int8_t, 64> L12Pos, L12bPos;
extern const uint8_t L12Input[10];
