// Lesson 4b's exercises for veldaro-lessons: two questions whether black may castle short, and
// white's long castling written as the king's move.
#include <iterator>

#include "lessons/l4b.h"
#include "lessons/lessondump.h"

void DumpL4b(ExerciseWriter& out) {
    struct Item {
        const ExCnfItem* cnf;
        size_t n;
        char side;
        const char* castling;
        const char* kind;
        const char* answer;
    } items[] = {
        {ExCnfArr0, std::size(ExCnfArr0), 'b', "k", "yesno", "no"},
        {ExCnfArr1, std::size(ExCnfArr1), 'b', "k", "yesno", "yes"},
        {ExCnfArr2, std::size(ExCnfArr2), 'w', "Q", "move", "e1c1"},
    };
    for (int e = 0; e < 3; ++e) {
        const Item& it = items[e];
        ExerciseDump d;
        d.lesson = "4b";
        d.exercise = e + 1;
        d.kind = it.kind;
        d.fen = CnfFen(it.cnf, static_cast<int16_t>(it.n), it.side, it.castling);
        d.answer.push_back(it.answer);
        out.write(d);
    }
}
