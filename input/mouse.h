// The mouse: a polled wrapper over the mouse driver. It keeps its own copy of the pointer
// position, confines the pointer to a rectangle set by the current screen, draws the pointer
// itself as a picture of the current picture file, and turns the driver's press and release
// counts into single presses: a press is reported once, and no further press is reported until
// the driver has counted a release.
//
// Positions handed out and bounds taken are hot-spot positions, the centre of the 9 x 9 pointer
// picture; inside, the top-left corner is kept (4 pixels up and left of the hot spot).
// Without a mouse every operation returns at once and polls report no press.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/gfx.h"  // MSi, the pointer's picture number in the current file

// -1 without a mouse driver; anything else (the driver's button count) means a mouse.
extern int16_t MousePresent;
// Top-left corner of the pointer picture. Starts at (100, 50).
extern int16_t MxL, MyL;
// 1 while the pointer is drawn in the picture buffer, -1 while not.
extern int16_t MAct;
// The sprite save record of the pointer picture, sized for the picture when it is drawn.
extern std::vector<uint8_t> MBuff;
// The allowed range of the pointer's top-left corner, inclusive.
extern int16_t xLb, xRb, yTb, yBb;
// 1 when a release has been seen since the last press reported, 0 after a press was reported.
extern uint8_t Release;

// Resets the driver and the wrapper: position (100, 50), pointer hidden, no pointer picture,
// bounds the whole screen. Returns MousePresent.
int16_t StartMouse();
// Puts the driver's pointer at (x, y) when there is a mouse.
void SetMousePos(int16_t x, int16_t y);
// Bounds in hot-spot coordinates: the corner's range becomes left - 4 (at least 0) to
// right - 4 (at most 311), top - 4 (at least 0) to bottom - 4 (at most 191).
void SetMouseXBound(int16_t left, int16_t right);
void SetMouseYBound(int16_t top, int16_t bottom);
void SetMouseBound(int16_t left, int16_t right, int16_t top, int16_t bottom);

// Shows the pointer (picture MSi at MxL, MyL, copied to the screen) when there is a mouse, a
// pointer picture, and it is not shown; then waits 20 ms.
void ActMs();
// Hides the pointer when it is shown: waits 20 ms, puts back what was under it, copies it.
void StopMs();

// One poll of a button (0 = left): moves the pointer, keeps it inside the bounds, and reports
// the button state, the presses (at most one reported press per click) and the hot spot.
// Without a mouse: presses 0, status 1, x and y left as they are.
void GetMousePress(int16_t button, int16_t& status, int16_t& presses, int16_t& x, int16_t& y);
// The left button's presses since the last query (0 without a mouse); draws nothing.
int16_t MousePress();
// Whether a left-button press waits, leaving it for the next query of the presses.
bool MousePressWaiting();
