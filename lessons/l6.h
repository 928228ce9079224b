// Lesson 6: defence. Two series of move exercises: eight in which a threatened piece is
// defended by moving another piece, and six in which the threat is met by capturing, moving
// away or defending. Every right move waits for a key before the next exercise.
#pragma once

#include <cstdint>

#include "app/testi.h"
#include "lessons/lutil.h"

extern SeriesOf<ExSerItem, 8> ExSer6A;
extern SeriesOf<ExSerItem, 6> ExSer6B;
// Whose move each exercise is, and its help.
extern const LangText* const L6WhoMovesA[8];
extern const LangText* const L6HelpA[8];
extern const LangText* const L6WhoMovesB[6];
extern const LangText* const L6HelpB[6];

extern Score Score6a;
extern int16_t &ScoreTot6a, &ScoreLost6a, &ScorePerCent6a;
extern Score Score6b;
extern int16_t &ScoreTot6b, &ScoreLost6b, &ScorePerCent6b;

// The lesson, from menu entry 6.
Result L6();
