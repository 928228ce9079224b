// Lesson 9: attacks. A presentation of a piece attacked twice and defended once, then eight
// exercises in which the learner takes that piece with the right attacker, watches the defender
// take back, and takes again with the other attacker.
// Lesson 10: stalemate, perpetual check and the draw, a presentation without exercises.
#pragma once

#include <cstdint>

#include "app/testi.h"
#include "lessons/lutil.h"

// The double attacks, one ExAttackRec each.
extern SeriesOf<ExSerItem, 8> ExSer9;
// Whose move each exercise is, and its help.
extern const LangText* const L9WhoMoves[8];
extern const LangText* const L9Helps[8];

extern Score Score9;
extern int16_t &ScoreTot9, &ScoreLost9, &ScorePerCent9;

// The lessons, from menu entries 9 and 10.
Result L9();
Result L10();
void PresentL9();
// Lesson 10 is its presentation: Menu when the learner leaves it for the menu.
Result PresentL10();
// The series: -1 when no exercise is left open, 110 on the menu request.
Result ExerR9(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
              const LangText* const* helps, const LangText* const* whoMoves);
int16_t SelNumR9(const ExSerItem* series, int16_t start, int16_t count);
