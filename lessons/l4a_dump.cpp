// Lesson 4a's exercises for veldaro-lessons: the first piece of each position moves to give
// check to the second, the king; every checking move the lesson accepts is an answer.
#include "lessons/l4a.h"
#include "lessons/lessondump.h"

void DumpL4a(ExerciseWriter& out) {
    for (int e = 0; e < 10; ++e) {
        const auto& ex = ExSer4a[e].rec<const ExRec>();
        ExerciseDump d;
        d.lesson = "4a";
        d.exercise = e + 1;
        d.kind = ExSer4a[e].dumpWord();
        d.fen = CnfFen(ex.cnf, ex.nCnf, SideOf(ex.cnf[0].piece));
        for (int16_t k = 0; k < ex.nSol; ++k)
            d.answer.push_back(SquareText(ex.cnf[0].square) + SquareText(ex.sol[k]));
        out.write(d);
    }
}
