// Lesson 7: checks. First five exercises give check without losing material; then a
// presentation of the three ways out of check (escape, interpose, capture) and ten exercises
// that get out of check.
#pragma once

#include <cstdint>

#include "app/testi.h"
#include "lessons/lutil.h"

extern SeriesOf<ExSerItem, 5> ExSer7A;
extern SeriesOf<ExSerItem, 10> ExSer7B;
// Whose move each exercise is, and its help.
extern const LangText* const L7WhoMovesA[5];
extern const LangText* const L7HelpA[5];
extern const LangText* const L7WhoMovesB[10];
extern const LangText* const L7HelpB[10];

extern Score Score7a;
extern int16_t &ScoreTot7a, &ScoreLost7a, &ScorePerCent7a;
extern Score Score7b;
extern int16_t &ScoreTot7b, &ScoreLost7b, &ScorePerCent7b;

// The lesson, from menu entry 7.
Result L7();
// The three ways out of check.
void PresentL7();
