// Lesson 4b: castling. A presentation of short and long castling and of two castlings that are
// not allowed, then three unscored exercises: two yes/no questions whether castling is legal,
// and one in which the learner shows where king and rook go.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "lessons/lutil.h"

namespace l4b {
// 1 when a wrong square was picked in the latest run of the third exercise.
extern int16_t err;
}  // namespace l4b

// The positions of the three exercises: may black castle short (no, into the bishop's line),
// may it here (yes), and where king and rook go in white's long castling (c1, d1).
extern const ExCnfItem ExCnfArr0[6], ExCnfArr1[6], ExCnfArr2[5];

// The lesson, from the menu.
Result L4b();
void PresentArr();
// Why black may not castle short: "It is illegal to castle..." on the cleared panel, the
// castling played, the squares of the line that attacks the king's path marked, until a key;
// then panel and board as they were. Answers the wait's outcome.
Result ShowCastlingIntoCheck(std::initializer_list<const char*> line);
// The answer to a castling question on a placement list, for the verdict: the rule that
// forbids the castling of the king on its square towards the rook in its corner, or that it
// is allowed.
rules::Reason CastlingAnswer(const ExCnfItem* cnf, int16_t n);
// The exercises: Ok solved, Back or Forward an arrow, Menu the menu request.
Result ExreArr0();
Result ExreArr1();
Result ExreArr2();
// The three exercises until all are solved (or Menu); then the advice, after a wrong square in
// the third.
Result ExerArr();
