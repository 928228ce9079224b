// Lesson 1's exercises for veldaro-lessons: a square is marked on the empty board and its name
// is the answer.
#include "board/board.h"
#include "lessons/less1.h"
#include "lessons/lessondump.h"
#include "lessons/testi_less1.h"

void DumpLess1(ExerciseWriter& out) {
    int16_t empty[64];
    for (int16_t& piece : empty) piece = kNoPiece;
    const ExNameItem* series[] = {ex11, ex12};
    for (int s = 0; s < 2; ++s)
        for (int e = 0; e < 5; ++e) {
            const ExNameItem& ex = series[s][e];
            const char name[3] = {ex.name[0], ex.name[1], 0};
            ExerciseDump d;
            d.lesson = "1";
            d.series = s + 1;
            d.exercise = e + 1;
            d.kind = "name";
            d.fen = BoardFen(empty, 'w');
            d.answer = {SquareText(name)};
            d.help = English(t01009);
            out.write(d);
        }
}
