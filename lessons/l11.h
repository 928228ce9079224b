// Lesson 11: review exercises. Ten scored exercises, one of each kind met in Lessons 3 to 9 (en
// passant, a check, castling twice, mates, a favourable capture, defences, a double attack),
// each a procedure of its own, on a small runner of the lesson's own. The lesson starts afresh
// when it is entered with every exercise finished, never at its end.
#pragma once

#include <cstdint>

#include "lessons/lutil.h"

// The ten exercises in the order they are run. Each entry's record: for exercise 1 (en passant)
// an ExRec whose first piece is the capturing pawn and whose solution is where it lands; for
// the castling questions (3, 4) and the capture question (6) an ExRec whose nSol is the answer
// (1 yes, 0 no); for exercise 9 the double attack's ExAttackRec; for the others an ExRec whose
// first piece moves to the first solution square. Points are 0 in the program image, so the
// first entry of a run finds every exercise finished and starts all ten.
extern SeriesOf<ExSerItem, 10> ExSer11;
// Exercise 1's double step, played on the board before the question.
extern const char L11StepFrom[3], L11StepTo[3];

extern Score Score11;
extern int16_t &ScoreTot11, &ScoreLost11, &ScorePerCent11;

// The lesson, from menu entry 11.
Result L11();
// The runner: -1 when every exercise is finished, else 110 on the menu request.
Result Ex11();
// Exercise n (0..9) once: 64 right, 100 wrong, 65 or 66 an arrow, 67 help (only exercise 9),
// 68 the solution was shown, 110 the menu request. Any other n gives 66.
Result ExL11(int16_t n);
Result L11_0();
Result L11_1();
Result L11_2();
Result L11_3();
Result L11_4();
Result L11_5();
Result L11_6();
Result L11_7();
Result L11_8();
Result L11_9();
// One move exercise on the board as it stands: 64, 100, 65, 66, 68 or 110; OK and help do
// nothing.
Result MakeExL11(ExSerItem* entry, WhyWrong why = rules::WhyIllegal);
// The yes/no question about the outlined piece's capture: 64, 100, 65, 66 or 110.
Result MakeExL11_6(ExSerItem* entry);
// The en passant question: 64 when target is shown (the pawn on from takes, the pawn on
// captured goes), 100 another square, 65 or 66 an arrow, 110 the menu request.
Result ExPassant11(int16_t target, int16_t from, int16_t captured);
// The first exercise with points left from start on, wrapping around; -1 when none is left.
int16_t SelNumR11(int16_t start, int16_t count);
void ScoreUtil11();
