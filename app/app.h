// Start-up, the menu loop and the program's single exit path, with the picture-file wrappers
// every screen uses.
#pragma once

#include <cstdint>

// The current main-menu entry, 0..23: where the menu opens and the lesson chosen last.
extern int16_t NLess;
// Path of the picture file last loaded through MyLoadGraph, and the pointer picture then.
extern char SprName[26];
extern int16_t OldMsi;
// Frame and background colours of the pop-up boxes: 172/204 over the menu, 102/105 elsewhere.
extern int16_t prcolare;
extern int16_t prcolbke;

// Status 0 asks to quit: returns 0 when the learner declines, else ends with status 0. Any other
// status gives the display back, prints its message and ends with that status.
int myexit(int16_t status);
// Releases the picture file, the picture buffer (back to text mode) and the font.
void _myexit();
// Out of a lesson: black buffer, fade-out in steps of 20, picture file freed.
void ExitLess();

int MyLoadGraph(const char* path);
void NUMyLoadGraph();
int MyReload();

// Loads a picture file through MyLoadGraph and ends the program with its status on failure.
void LoadGraphOrExit(const char* path);

// Start-up and the menu loop; never returns.
[[noreturn]] void VeldaroMain();

// The message printed for a fatal status (empty for 0).
const char* ExitMessageFormat(int16_t status);
