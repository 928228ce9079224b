// The learner's picks on the lesson board: a square, with the mouse or with the square cursor
// (arrow keys, Insert to pick), and a move as a piece and its target. They are built on the
// input services (keys, icons, the mouse poll) and on the board's hit test and frames.
#pragma once

#include <cstdint>

#include "input/input.h"  // Result

// The square cursor, a square or 70, kept between calls; and the square its frame is drawn on
// (70: none). Both start at 70; start-up puts them on 0 (A1) when there is no mouse.
extern int16_t Sq_Hot, OldSq_Hot;

// The square cursor of a pick, for pickers of their own (the play screen's): StartCursor draws
// its frame where it stands; CursorKey moves it with an arrow key (true) and ignores any other
// key (false); CursorPointer polls the mouse once, lets the cursor follow the pointer when it
// moves or clicks, and answers the presses with the hot spot. The picker takes the frame off
// OldSq_Hot when it is done.
void StartCursor();
bool CursorKey(int16_t k);
int16_t CursorPointer(int16_t& x, int16_t& y);

// Lets the learner pick a board square, with the mouse or with the cursor (arrow keys, Insert
// to pick): a square (SquareResult), an icon code 64..68, 110, or 70 (Insert while the cursor is
// on no square).
Result getMouseSquare();
// Lets the learner enter a move: a square with a piece, then a target. 120 with from and to
// set, or an icon code 64..68 or 110. Picking the selected piece again drops the selection.
Result getMove(int16_t& from, int16_t& to);
