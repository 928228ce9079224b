// The texts of Lesson 6, defence.
#pragma once

#include "app/testi.h"

// Title and subtitle, and the instructions of the two series.
extern const LangText L6000, L6001, L6e20, L6e201;
// The help of each exercise: series A, then series B.
extern const LangText L6h_1, L6h_2, L6h_3, L6h_4, L6h_5, L6h_6, L6h_7, L6h_8;
extern const LangText L6h_21, L6h_22, L6h_23, L6h_24, L6h_25, L6h_26;
