// The lessons as the shell sees them: the registry every lesson declares itself in (its menu
// entry, title, entry point, reset and exercise dump). The lessons module, above the shell,
// fills it (each lesson in its own file, the list in lessons/lessons.cpp); the menu draws and
// runs what it finds there.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/texts.h"
#include "input/input.h"

// The menu's entries: two columns of twelve.
constexpr int16_t kLessonSlots = 24;

class ExerciseWriter;  // lessons/lessondump.h
class Kept;            // lessons/series.h

// One lesson of the course.
struct LessonEntry {
    int16_t slot;           // its menu entry, 0 .. kLessonSlots - 1
    const char* number;     // the entry's number, the same in every language: "2.a"
    const LangText* title;  // the entry's title
    Result (*run)();        // the lesson, from the menu: Menu when the learner left it for the menu

    // Its exercises for veldaro-lessons, in series and exercise order; none when it has none.
    void (*dump)(ExerciseWriter& out) = nullptr;
    // What the progress file keeps of it, its series, their scores and any counter of its own,
    // in the file's order; the lesson's reset puts them back to their start.
    std::span<Kept* const> kept = {};
};

// Every lesson, in the order of the progress file's tables (the list in lessons/lessons.cpp).
extern const LessonEntry* const Lessons[];
extern const int16_t LessonCount;
// The lesson of a menu entry; nullptr for an entry without one (the blank entry 22).
const LessonEntry* LessonAt(int16_t slot);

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
