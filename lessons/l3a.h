// Lesson 3a: capturing. Ten exercises in which the learner marks every opponent piece the
// outlined piece can take in one move; help shows how that kind of piece moves.
#pragma once

#include <cstdint>

#include "lessons/lutil.h"

// The exercises: placement lists (the capturing piece first), solutions (the pieces it can
// take) and the marking records.
extern const ExCnfItem E3_1[5], E3_2[6], E3_3[5], E3_4[9], E3_5[4], E3_6[7], E3_7[4], E3_8[8],
    E3_9[7], E3_10[6];
extern const SquareName ES3_1[1], ES3_2[2], ES3_3[1], ES3_4[3], ES3_5[1], ES3_6[2], ES3_7[1],
    ES3_8[1], ES3_9[3], ES3_10[2];
extern ExMarkRec ES3_1B, ES3_2B, ES3_3B, ES3_4B, ES3_5B, ES3_6B, ES3_7B, ES3_8B, ES3_9B, ES3_10B;
// The series, the name of each exercise's capturing piece, and each exercise's help: the help
// entry of its piece's movement lesson.
extern MarkSeries<10> ExSer3b;
extern const LangText* const L3aPieces[10];
extern const ExSerItem* const Help3a[10];
// Points won, lost, and the percentage.
extern Score Score3a;
extern int16_t &ScoreTot3a, &ScoreLost3a, &ScorePerCent3a;

// The lesson, from the menu.
Result L3a();
// The exercises; returns -1 when none is left open, 110 on the menu request.
Result Exer3_a(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count);
