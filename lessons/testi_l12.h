// Lesson 12's texts: the titles of its two parts, the presentations of the mates with king and
// two rooks and with king and rook, the exercise's instruction and the repeat question.
#pragma once

#include "app/testi.h"

extern const LangText L_12, L_12_00, L_12b;
extern const LangText L12_02, L12_03, L12_04, L12_05, L12_06, L12_09, L12_10, L12_11;
// The repeat question of a lesson-12 game.
extern const LangText L12_12;
extern const LangText L12_13, L12_14, L12_15, L12_16, L12_17, L12_18;
