// The lesson each main-menu entry runs. An entry without a lesson (the blank entry 22, and
// lessons still to come) runs nothing. The lessons module, above the shell, fills the table
// (lessons/lessons.cpp); the menu loop only runs it.
#pragma once

#include <string>

using LessonProc = void (*)();
extern const LessonProc LessonTable[24];

// ---- The learner's progress kept between runs (the lessons module keeps it too:
// lessons/progress.h) ----------------------------------------------------------------------

// $XDG_DATA_HOME/veldaro/progress, else ~/.local/share/veldaro/progress; empty when neither
// variable is set (the start-up then says that no progress is kept).
std::string UserProgressPath();

// Keeps the progress in path from now on (none when empty); when load is set, first takes the
// progress the file holds. A file that is not there yet is a first run and says nothing; an
// unreadable, damaged or newer file costs one line on standard error: a damaged line leaves
// its table as it is and the other lines are taken; a newer file is neither read nor written
// over. The progress is kept by one copy of the program at a time (a lock on path.lock): a
// second copy says so once and keeps none.
void StartProgress(const std::string& path, bool load);
// The path StartProgress was given: the learner's other files (the games) sit beside it.
const std::string& ProgressPath();

// Writes the file when the progress differs from what was last read or written. The first
// failure to write costs one line on standard error; the program goes on.
void ProgressChanged();

// Starts the course afresh, as --fresh does for a run: every exercise open again, every score
// and the menu's ticks and percentages gone, the free game dropped, the games' level back to
// its first value; the language stays. The file is written at once.
void StartAfresh();
