// Lesson 13: a free game against the engine from the initial position, at the level last chosen
// on the play screen. The game in progress is resumed on the next visit unless a lesson-12 game
// was played in between, and on the first visit of the next run unless it had ended.
#pragma once

#include <array>
#include <cstdint>

#include "input/input.h"

Result L13a();

// The position Lesson 13's next new game starts from, and its tables.
extern std::array<int8_t, 64> L13Pos;
extern const uint8_t L13Input[10], L13Output[11];
