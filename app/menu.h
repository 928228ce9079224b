// The main menu: 24 entries in two columns of twelve under the title picture.
#pragma once

#include <cstdint>

#include "app/testi.h"

extern const LangText* const menus[24];
extern const char* const* const nums[24];
// 1 for the entry whose lesson ran last.
extern int16_t LessSelected[24];

// What the menu shows beside each entry, kept in the progress file: nothing for a lesson never
// scored; the percentage its series last scored (LessonPercent, 0..100); a tick once the
// lesson reached its end.
enum : int16_t {
    kLessonNone = 0,
    kLessonScored = 1,          // a percentage, the lesson not finished
    kLessonFinished = 2,        // finished, a lesson without a score
    kLessonFinishedScored = 3,  // finished, with its final percentage
};
extern int16_t LessonState[24];
extern int16_t LessonPercent[24];
// The right end of the percentages of entry i's column.
int16_t PercentColumn(int16_t i);

// The menu's own text (in the catalogues): the question of the Delete key, which starts the
// course afresh.
extern const LangText tmAfresh;

// Opens with entry n highlighted; returns the chosen entry 0..23, never the blank 22. Delete
// asks whether to start the course afresh.
int16_t menu(int16_t n);
void WrLine(int16_t i, uint8_t color);
void SelectLine(int16_t i);
void DeSelectLine(int16_t i);
int16_t getLine(int16_t x, int16_t y);
