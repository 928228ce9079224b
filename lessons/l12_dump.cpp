// Lessons 12 and 13 for veldaro-lessons: the positions their games start from, White to move;
// the learner mates from 12a's and 12b's and plays a whole game from 13's.
#include "lessons/l12.h"
#include "lessons/l13a.h"
#include "lessons/lessondump.h"
#include "lessons/testi_l12.h"

namespace {

void writePosition(ExerciseWriter& out, const char* lesson, const int8_t* position,
                   const char* castling, const std::string& help) {
    int16_t board[64];
    for (int s = 0; s < 64; ++s) board[s] = position[s];
    ExerciseDump d;
    d.lesson = lesson;
    d.kind = "position";
    d.fen = BoardFen(board, 'w', castling);
    d.help = help;
    out.write(d);
}

}  // namespace

void DumpL12(ExerciseWriter& out) {
    writePosition(out, "12a", L12Pos.data(), "-", English(L12_11));
    writePosition(out, "12b", L12bPos.data(), "-", English(L12_11));
}

void DumpL13a(ExerciseWriter& out) {
    writePosition(out, "13", L13Pos.data(), "KQkq", "");
}
