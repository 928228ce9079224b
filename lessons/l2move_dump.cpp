// The exercises of the piece lessons 2b to 2g and of the review 2h for veldaro-lessons: each
// marks every square its first piece reaches, and those squares are the answer.
#include "lessons/l2fin.h"
#include "lessons/l2move.h"
#include "lessons/lessondump.h"

namespace {

void dumpSeries(ExerciseWriter& out, const char* lesson, int series, const ExSerItem* entries,
                int16_t count) {
    for (int16_t e = 0; e < count; ++e) {
        const auto& ex = entries[e].rec<ExMarkRec>();
        ExerciseDump d;
        d.lesson = lesson;
        d.series = series;
        d.exercise = e + 1;
        d.kind = entries[e].dumpWord();
        d.fen = CnfFen(ex.cnf, ex.nCnf, SideOf(ex.cnf[0].piece));
        for (int16_t k = 0; k < ex.nSol; ++k) d.answer.push_back(SquareText(ex.sol[k]));
        out.write(d);
    }
}

}  // namespace

void DumpPieceLesson(ExerciseWriter& out, const char* lesson, const PieceLesson& l) {
    dumpSeries(out, lesson, 1, l.series1, l.count);
    dumpSeries(out, lesson, 2, l.series2, l.count);
}

void DumpL2fin(ExerciseWriter& out) {
    dumpSeries(out, "2h", 1, ExSer1B, 10);
}
