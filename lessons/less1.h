// Lesson 1: the chessboard. A presentation shows the two sides, the 64 squares, the files with
// their letters and the ranks with their numbers and the names of the squares; then two series
// of five exercises have the learner type the name of a marked square.
#pragma once

#include <cstdint>

#include "input/input.h"  // Result
#include "lessons/series.h"

// One naming exercise: the square, its name (two characters, upper case, no terminator) and
// the points still to be won (0: done).
struct ExNameItem {
    int16_t square;
    char name[2];
    int16_t points;
};

// The two series.
extern SeriesOf<ExNameItem, 5> ex11, ex12;
// The exercise of the running series, 0..4, or -1 when none is open; kept between calls.
extern int16_t NumEx;
// Points won, lost and the percentage of each series.
extern Score Score1, Score2;
extern int16_t &ScoreTot1, &ScoreLost1, &ScorePerCent1;
extern int16_t &ScoreTot2, &ScoreLost2, &ScorePerCent2;

// The lesson, from the menu: the code that ended it (110 for the menu request, -1 when nothing
// was left to do).
Result Less1();
void Less1Present();
// One series: -1 when no exercise is left open, 110 on the menu request.
Result ExerciseLess1(ExNameItem* series, int16_t& won, int16_t& lost, int16_t& percent);
// The next open exercise from NumEx on, wrapping; NumEx becomes it, or -1.
int16_t SelectNumEx(const ExNameItem* series);
// The board with every square's name.
Result ViewHelpLess1();
// The answer: arrows up the square's file to it and along its rank to it, with the letter and
// then the whole name written into the field.
Result DrawRipEsattaLess1(int16_t square);
