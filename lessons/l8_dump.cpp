// Lesson 8's exercises for veldaro-lessons: the mating moves, and between them the queen
// placements, whose answer is the square where a white queen mates (the position shows no
// white queen; White is the side that places it).
#include "lessons/l8.h"
#include "lessons/lessondump.h"
#include "lessons/movedump.h"

void DumpL8(ExerciseWriter& out) {
    DumpMoveSeries(out, "8", 1, ExSer8A, 10, L8WhoMovesA, HelpTexts(L8HelpA));
    for (int i = 0; i < 6; ++i) {
        const auto& ex = ExSer8B[i].rec<const ExRec>();
        ExerciseDump d;
        d.lesson = "8";
        d.series = 2;
        d.exercise = i + 1;
        d.kind = "queen";
        d.fen = CnfFen(ex.cnf, ex.nCnf, 'w');
        d.answer = {SquareText(ex.sol[0])};
        d.help = English(*L8HelpB[i]);
        out.write(d);
    }
    DumpMoveSeries(out, "8", 3, ExSer8C, 8, L8WhoMovesC, HelpTexts(L8HelpC));
}
