// Lesson 3b: the en passant capture. A presentation, then two unscored exercises in which the
// learner shows where the capturing pawn lands; a closing word of praise after at most one
// wrong click.
#pragma once

#include <cstdint>

#include "app/testi.h"
#include "input/input.h"  // Result

// Wrong squares picked since the exercises last began.
extern int16_t NCorr;

// An exercise: the starting position without one pawn, that pawn on the fifth rank instead,
// the opponent's double step beside it; the question; where the capturing pawn lands.
struct EnPassantEx {
    const char* removed;
    int16_t pawn;
    const char* placed;
    const char* stepFrom;
    const char* stepTo;
    const LangText* question;
    const char* target;
};
extern const EnPassantEx EnPassant3b[2];

// The lesson, from the menu.
Result L3b();
void PresentL3b();
// One question: the learner shows target, where the pawn on from lands when it takes the pawn
// on captured. Ok solved, Back or Forward an arrow, Menu the menu request (also asked for at
// the pause after a right answer).

Result ExPassant(int16_t target, int16_t from, int16_t captured);
// The two exercises: the position played up to the double step, then the question.
Result ExerEnP0();
Result ExerEnP1();
// Both exercises, alternating, until both are solved or the menu is asked for.
Result ExerLess3_b();
