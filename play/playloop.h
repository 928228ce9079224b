// The play loop behind MainPlay: set-up of a game, then reading the learner's command,
// carrying it out and letting the engine play, until the learner leaves or, in an exercise,
// the game ends. While the learner thinks the engine searches on, assuming the reply it
// expects; the learner's input interrupts that search.
#pragma once

#include <cstdint>

#include "lessons/playmode.h"

// Phase of the engine's turn: 0 think, 1 play the move found, 2 think on the learner's time.
extern int16_t movecontrol;
// The engine's last move came from the opening book.
extern int16_t inlibrary;
// The back rank from a to h, as engine piece types.
extern const int16_t pieces[8];

void initplay(uint8_t level);
void boardLoad(int16_t colour, int16_t notturned, const int8_t* position);
// A new game from the initial position, drawn when draw is set.
void initgame(int16_t draw);
void readcommand();
void executecommand();
void engineturn();
// The hint: the stored one, the book's move, or a full-strength search of hinttime seconds
// (an iteration begun by then may run to 1.5 times as long), whatever the level.
constexpr double hinttime = 1.0;
void findhintmove();
