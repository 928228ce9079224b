// Lesson 3a's exercises for veldaro-lessons: the capturing piece is the first of each position,
// and the answer is every square of a piece it can take, all of which the learner marks.
#include "lessons/l3a.h"
#include "lessons/lessondump.h"

void DumpL3a(ExerciseWriter& out) {
    for (int e = 0; e < 10; ++e) {
        const auto& ex = ExSer3b[e].rec<ExMarkRec>();
        ExerciseDump d;
        d.lesson = "3a";
        d.exercise = e + 1;
        d.kind = ExSer3b[e].dumpWord();
        d.fen = CnfFen(ex.cnf, ex.nCnf, SideOf(ex.cnf[0].piece));
        for (int16_t k = 0; k < ex.nSol; ++k) d.answer.push_back(SquareText(ex.sol[k]));
        out.write(d);
    }
}
