// The program's single exit path and the picture-file wrappers every screen uses, kept below
// the input services and the board so that both can end the program on a failure.
#pragma once

#include <cstdint>

// Path of the picture file last loaded through MyLoadGraph, and the pointer picture then.
extern char SprName[26];
extern int16_t OldMsi;
// Frame and background colours of the pop-up boxes: 172/204 over the menu, 102/105 elsewhere.
extern int16_t prcolare;
extern int16_t prcolbke;

// The question myexit(0) asks before the program ends; false when the learner declines. The
// shell puts its quit box there at start-up (AskToQuit); while it is empty, myexit(0) ends at
// once.
extern bool (*QuitRequest)();

// Status 0 asks to quit: returns 0 when the learner declines, else ends with status 0. Any other
// status gives the display back, prints its message on standard error (with the data file a
// failure was about, when one was) and ends with that status.
int myexit(int16_t status);
// Releases the picture file, the picture buffer (back to text mode) and the font.
void _myexit();
// The message printed for a fatal status (empty for 0).
const char* ExitMessageFormat(int16_t status);

int MyLoadGraph(const char* path);
void NUMyLoadGraph();
int MyReload();

// Ends the program as for a picture file that is not found, naming path: the file lacks a
// picture the program draws (the picture files' NPictureMissing).
void PictureMissing(const char* path);

// Loads a picture file through MyLoadGraph and ends the program with its status on failure.
void LoadGraphOrExit(const char* path);
