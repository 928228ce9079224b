// The main menu: kLessonSlots entries (app/lessons.h) in two columns of twelve under the title
// picture, each the lesson the registry puts there.
#pragma once

#include <cstdint>

#include "app/lessons.h"
#include "app/testi.h"

// Entry i's title in the current language and its number; both empty for an entry without a
// lesson.
const char* MenuTitle(int16_t i);
const char* MenuNumber(int16_t i);
// 1 for the entry whose lesson ran last.
extern int16_t LessSelected[kLessonSlots];

// What the menu shows beside each entry, kept in the progress file: nothing for a lesson never
// scored; the percentage its series last scored (LessonPercent, 0..100); a tick once the
// lesson reached its end.
enum : int16_t {
    kLessonNone = 0,
    kLessonScored = 1,          // a percentage, the lesson not finished
    kLessonFinished = 2,        // finished, a lesson without a score
    kLessonFinishedScored = 3,  // finished, with its final percentage
};
extern int16_t LessonState[kLessonSlots];
extern int16_t LessonPercent[kLessonSlots];
// The right end of the percentages of entry i's column.
int16_t PercentColumn(int16_t i);

// The menu's own text (in the catalogues): the question of the Delete key, which starts the
// course afresh.
extern const LangText tmAfresh;

// Opens with entry n highlighted; returns the chosen entry, never one without a lesson. Delete
// asks whether to start the course afresh.
int16_t menu(int16_t n);
void WrLine(int16_t i, uint8_t color);
void SelectLine(int16_t i);
void DeSelectLine(int16_t i);
int16_t getLine(int16_t x, int16_t y);
