// Moving pieces on the lesson board: a piece glides from square to square in pixel steps paced
// by the tick counter, knights along one slanted line; the promotion chooser; the castlings.
// Every operation copies what it changed to the screen itself.
#pragma once

#include <cstdint>

// While not 0, every MovePiece takes 2-pixel steps. Play mode sets it around its moves.
extern int16_t MovingPlay;
// Clock ticks per animation frame.
extern int16_t MoveTime;

// Animated move; a key or click during it makes the remaining frames run without waiting.
void MovePiece(int16_t from, int16_t to);
// Animated move at 1 pixel per axis per frame, whatever the piece or the distance.
void MovePieceSpecial(int16_t from, int16_t to);

// The promotion chooser on the text panel: returns the code of the piece chosen for a pawn
// promoting on the square (white above square 48, black otherwise).
int16_t SelPromotePawn(int16_t square);
// Redraws the chooser's cells: the old one unselected, the new one selected, the four pieces.
void HighPrBackGrd(int16_t newCell, int16_t oldCell, int16_t p0, int16_t p1, int16_t p2,
                   int16_t p3);
// The chooser cell 0..3 under a screen point.
int16_t getCode(int16_t x, int16_t y);
// Copies the chooser panel (7, 80)-(99, 182) to the screen.
void RefPromote();

// Castlings, king first, then rook.
void ArrOOW();
void ArrOOB();
void ArrOOOW();
void ArrOOOB();
