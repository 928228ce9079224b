// Lesson 13: a free game against the engine from the initial position, at the level last chosen
// on the play screen. The game in progress is resumed on the next visit unless a lesson-12 game
// was played in between.
#pragma once

#include <cstdint>

void L13a();

// The position Lesson 13's next new game starts from, and its tables.
extern int8_t L13Pos[64];
extern const uint8_t L13Input[10], L13Output[11];
