// Lesson 2a's exercises for veldaro-lessons: each placement exercise starts on an empty board,
// and its pieces go, one after the other, on their starting squares (either of a pair, in any
// order), which are the answer.
#include "board/board.h"
#include "lessons/l2a.h"
#include "lessons/lessondump.h"

void DumpL2a(ExerciseWriter& out) {
    int16_t empty[64];
    for (int16_t& piece : empty) piece = kNoPiece;
    const PosExItem* series[] = {Ess1, Ess2};
    for (int s = 0; s < 2; ++s)
        for (int e = 0; e < 5; ++e) {
            const PosExItem& ex = series[s][e];
            ExerciseDump d;
            d.lesson = "2a";
            d.series = s + 1;
            d.exercise = e + 1;
            d.kind = "place";
            d.fen = BoardFen(empty, SideOf(ex.table[0].piece));
            // Every starting square of each piece asked for, in the order they are asked.
            for (int16_t k = 0; k < ex.count; ++k) {
                int16_t piece = ex.table[k].piece;
                bool asked = false;
                for (int16_t j = 0; j < k; ++j) asked = asked || ex.table[j].piece == piece;
                if (asked) continue;
                for (int16_t sq = 0; sq < 64; ++sq)
                    if (InitPos[sq] == piece) d.answer.push_back(SquareText(sq));
            }
            d.help = English(ta2004);
            out.write(d);
        }
}
