// Lesson 9's exercises for veldaro-lessons: each double attack with every capture sequence it
// accepts, the side to move the exercise's own.
#include "lessons/l9.h"
#include "lessons/lessondump.h"
#include "lessons/movedump.h"

void DumpL9(ExerciseWriter& out) {
    for (int i = 0; i < 8; ++i) {
        const auto& ex = ExSer9[i].rec<const ExAttackRec>();
        ExerciseDump d;
        d.lesson = "9";
        d.exercise = i + 1;
        d.kind = ExSer9[i].dumpWord();
        d.fen = CnfFen(ex.cnf, ex.nCnf, L9WhoMoves[i] == &Lmb ? 'w' : 'b');
        d.answer = AttackAnswers(ex);
        d.help = English(*L9Helps[i]);
        out.write(d);
    }
}
