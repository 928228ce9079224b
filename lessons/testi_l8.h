// The texts of Lesson 8, checkmates.
#pragma once

#include "app/testi.h"

// Title and subtitle, the instruction of the mating moves and of the queen placements.
extern const LangText L8000, L8001, L8e0, L8e02;
// The helps of the first mates, of the queen placements and of the second mates.
extern const LangText L8h_1, L8h_2, L8h_3, L8h_4, L8h_5, L8h_6, L8h_7, L8h_9, L8h_10;
extern const LangText L8h_21, L8h_22, L8h_23, L8h_24, L8h_25, L8h_26;
extern const LangText L8h_31, L8h_32, L8h_33, L8h_37, L8h_38;
