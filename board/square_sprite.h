// Drawing a piece picture as a sprite into a square's save record (shared by the board and
// its movement).
#pragma once

#include <cstdint>

// Plots the picture at (x, y) with the record; a picture whose record would not fit a square's
// record is not drawn, and the record then erases nothing.
void plotSquareSprite(int x, int y, int16_t piece, uint8_t* record);
