// Lesson 4a: check. A presentation of checks by a rook, a bishop and a queen, then ten
// exercises in which the learner shows where the outlined piece must go to give check; the
// move is played and its line of attack flashed up to the king.
#pragma once

#include <cstdint>

#include "lessons/lutil.h"

// The exercises: the piece to move first, the king to check second; the checking squares.
extern const ExCnfItem E4_1[2], E4_2[2], E4_3[8], E4_4[4], E4_5[7], E4_6[6], E4_7[4], E4_8[13],
    E4_9[13], E4_10[13];
extern const SquareName ES4_1[2], ES4_2[1], ES4_3[1], ES4_4[1], ES4_5[1], ES4_6[1], ES4_7[1],
    ES4_8[1], ES4_9[1], ES4_10[1];
extern SeriesOf<ExSerItem, 10> ExSer4a;
// The name of each exercise's piece.
extern const LangText* const L4aPieces[10];
extern Score Score4a;
extern int16_t &ScoreTot4a, &ScoreLost4a, &ScorePerCent4a;

// The lesson, from the menu.
Result L4a();
void PresentScacco();
// The exercises; returns Done when none is left open, Menu on the menu request.
Result ExerR3(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count);
// One pick of a checking square: Ok (the check then played and shown), Wrong, an arrow, help,
// answer or Menu.

Result MakeExL3(ExSerItem* entry);
// The piece goes from -> to and its line of attack up to the king flashes.
void ViewSol3(int16_t from, int16_t to, int16_t king);
// ViewSol3, then the line stays marked until a key (its outcome).
Result ShowSol3(int16_t from, int16_t to, int16_t king);
// The squares ViewSol3 flashes, the king's last; returns how many (at most seven).
int16_t LineOfAttack(int16_t piece, int16_t to, int16_t king, int16_t* line);
void ResetL4a();
