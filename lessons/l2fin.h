// Lesson 2h: the review of the six pieces. One series of ten marking exercises that mix the
// pieces, each under the piece's name and helped by the example of the piece's own lesson; two of
// them end with a pawn promoting to the piece the learner chooses. The percentage is graded in
// words at the end.
#pragma once

#include <cstdint>

#include "app/testi.h"
#include "lessons/lutil.h"

extern MarkSeries<10> ExSer1B;
// The title of each exercise, and the help example of its piece.
extern const LangText* const TitlesFin[10];
extern const ExSerItem* const HelpFin[10];
// Points won, lost and the percentage of the series.
extern Score ScoreFin;
extern int16_t &ScoreTotFin, &ScoreLostFin, &ScorePerCentFin;

// The lesson, from the menu: 110 on the menu request, otherwise the code that ended its last
// pause.
Result L2fin();
// The series: -1 when no exercise is left open, 110 on the menu request.
Result Exerl(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count);
// The grade of a percentage on the cleared panel: OUTSTANDING! above 80, EXCELLENT above 60, FAIR
// with the advice to review above 30, the advice alone at 30 or less.
void GradeFin(int16_t percent);
// Every exercise open again with 2 points and nothing found, the counters at 0.
void Reset2fin();
