// The texts of Lesson 7, checks and the defence from check.
#pragma once

#include "app/testi.h"

// Title, the subtitles of the two parts, and the instructions of the two series.
extern const LangText L7000, L7001, L7002, L7e0, L7e02;
// The presentation of the three ways out of check.
extern const LangText L7p01, L7p02, L7p03, L7p04, L7p05, L7p06, L7p08, L7p09, L7p10, L7p11;
// The helps of the checks, then of the ways out of check.
extern const LangText L7h_1, L7h_3, L7h_4, L7h_5;
extern const LangText L7h_21, L7h_22, L7h_23, L7h_24, L7h_25, L7h_26, L7h_27, L7h_28, L7h_29,
    L7h_30;
