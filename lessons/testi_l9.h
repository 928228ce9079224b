// The texts of Lessons 9 (attacks) and 10 (stalemate, perpetual check, draw).
#pragma once

#include "app/testi.h"

// Lesson 9: title and subtitle; the presentation's pages; the exercises' instruction.
extern const LangText L9000, L9001, L901, L902, L903, L904, L905, L906, L910;
// The help of each exercise (exercises 4 and 7 share theirs).
extern const LangText L9h_1, L9h_2, L9h_3, L9h_4, L9h_5, L9h_6, L9h_8;

// Lesson 10: title and subtitle; the stalemate's and the perpetual check's pages.
extern const LangText L10_00, L10_01, L10_11, L10_12, L10_13, L10_14, L10_15, L10_22;
// "White moves" before the stalemating move: the text every lesson shares.
extern const LangText& L10_21;
