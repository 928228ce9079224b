// Lesson 4c's exercises for veldaro-lessons: the first piece of each position gives checkmate
// on the first solution square; the side to move is the lesson's own.
#include "app/testi.h"
#include "lessons/l4c.h"
#include "lessons/lessondump.h"

void DumpL4c(ExerciseWriter& out) {
    for (int e = 0; e < 10; ++e) {
        const auto& ex = ExSer4c[e].rec<const ExRec>();
        ExerciseDump d;
        d.lesson = "4c";
        d.exercise = e + 1;
        d.kind = ExSer4c[e].dumpWord();
        d.fen = CnfFen(ex.cnf, ex.nCnf, L4cMoves[e] == &Lmb ? 'w' : 'b');
        d.answer.push_back(SquareText(ex.cnf[0].square) + SquareText(ex.sol[0]));
        out.write(d);
    }
}
