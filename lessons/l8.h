// Lesson 8: checkmates. Ten mating moves, six positions in which the learner shows where a
// white queen must stand to mate, and eight more mating moves; the three series share one set
// of totals, so every closing score shows the lesson so far.
#pragma once

#include <cstdint>

#include "app/testi.h"
#include "lessons/lutil.h"

// The mating moves, the queen placements (the position holds no white queen; the solution is
// the queen's square) and the second mating moves.
extern SeriesOf<ExSerItem, 10> ExSer8A;
extern SeriesOf<ExSerItem, 6> ExSer8B;
extern SeriesOf<ExSerItem, 8> ExSer8C;
// Whose move each mating exercise is, and every exercise's help.
extern const LangText* const L8WhoMovesA[10];
extern const LangText* const L8HelpA[10];
extern const LangText* const L8HelpB[6];
extern const LangText* const L8WhoMovesC[8];
extern const LangText* const L8HelpC[8];

// The totals of the whole lesson.
extern Score Score8;
extern int16_t &ScoreTot8, &ScoreLost8, &ScorePerCent8;

// The lesson, from menu entry 8.
Result L8();
