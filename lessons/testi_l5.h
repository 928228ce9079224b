// The texts of Lesson 5, advantageous exchanges.
#pragma once

#include "app/testi.h"

// Title and subtitle; the presentation's three texts; the two instructions and the general help
// of the yes/no questions.
extern const LangText L5000, L5001, L52, L53, L54, L5e0, L5e20, L5Help;
// What the answer icon explains for each yes/no question.
extern const LangText L5es1, L5es2, L5es3, L5es4, L5es5;
// The texts of the move exercises' help (exercise 1's help has none).
extern const LangText L5h_2, L5h_3, L5h_4, L5h_5, L5h_6, L5h_7, L5h_8;
