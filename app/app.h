// Start-up and the menu loop. The exit path and the picture-file wrappers every screen uses
// live one floor down, in base/exit.h.
#pragma once

#include <cstdint>

#include "base/exit.h"

// The current main-menu entry, 0..23: where the menu opens and the lesson chosen last.
extern int16_t NLess;

// Out of a lesson: black buffer, fade-out in steps of 20, picture file freed.
void ExitLess();

// The quit question (QuitRequest) start-up installs: "Are you sure?" in a box, and on yes the
// credits; false when the learner declines.
bool AskToQuit();

// Start-up and the menu loop; never returns.
[[noreturn]] void VeldaroMain();
