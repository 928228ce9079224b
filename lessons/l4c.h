// Lesson 4c: checkmate. A presentation of two mates, then ten exercises in which the learner
// gives checkmate in one move.
#pragma once

#include <cstdint>

#include "lessons/lutil.h"

// The exercises: the piece to move first; the first solution square is its target.
extern const ExCnfItem E4c_1[6], E4c_2[6], E4c_3[5], E4c_4[3], E4c_5[4], E4c_6[7], E4c_7[4],
    E4c_8[4], E4c_9[7], E4c_10[6];
extern SeriesOf<ExSerItem, 10> ExSer4c;
// Whose move it is in each exercise, and the help: a mate shown by its move.
extern const LangText* const L4cMoves[10];
extern const ExSerItem Help4c;
extern Score Score4c;
extern int16_t &ScoreTot4c, &ScoreLost4c, &ScorePerCent4c;

// The lesson, from the menu.
Result L4c();
void PresentScaccoMatto();
