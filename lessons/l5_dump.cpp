// Lesson 5's exercises for veldaro-lessons: the yes/no questions (is the outlined piece's
// capture favourable?) with the general hint as help, and the move exercises with every
// accepted move.
#include "lessons/l5.h"
#include "lessons/lessondump.h"
#include "lessons/movedump.h"
#include "lessons/testi_l5.h"

void DumpL5(ExerciseWriter& out) {
    for (int i = 0; i < 5; ++i) {
        const auto& ex = ExSer5A[i].rec<const ExQuestion>();
        ExerciseDump d;
        d.lesson = "5";
        d.exercise = i + 1;
        d.kind = ExSer5A[i].dumpWord();
        d.fen = CnfFen(ex.cnf, ex.nCnf, SideOf(ex.cnf[0].piece));
        d.answer = {ex.yes == 1 ? "yes" : "no"};
        d.help = English(L5Help);
        out.write(d);
    }
    DumpMoveSeries(out, "5", 2, ExSer5B, 8, L5WhoMoves,
                   [](int i) { return L5Helps[i].text ? English(*L5Helps[i].text) : ""; });
}
