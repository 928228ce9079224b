// Lesson 1's texts in the five languages.
#pragma once

#include "app/testi.h"

// "LESSON 1" and the lesson's title "THE CHESSBOARD".
extern const LangText t01000, t01001;
// The presentation's five pages: the two players, the 64 squares, a letter and a number for
// every square, files and ranks, and the name of a square.
extern const LangText t01002, t01003, t01004, t01005, t01006;
// The labels of the file and rank demonstrations.
extern const LangText t01007, t01008;
// The help heading, the exercises' instruction and the two steps of the answer.
extern const LangText t01009, t01010, t01011, t01012;
