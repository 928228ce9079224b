// Lesson 3b's exercises for veldaro-lessons: the position after the double step, with its
// en-passant square, and the capture that lands there.
#include "board/board.h"
#include "lessons/l3b.h"
#include "lessons/lessondump.h"

void DumpL3b(ExerciseWriter& out) {
    for (int e = 0; e < 2; ++e) {
        const EnPassantEx& ex = EnPassant3b[e];
        int16_t board[64];
        for (int16_t s = 0; s < 64; ++s) board[s] = InitPos[s];
        board[NameToSquare(ex.removed)] = kNoPiece;
        board[NameToSquare(ex.placed)] = ex.pawn;
        board[NameToSquare(ex.stepTo)] = board[NameToSquare(ex.stepFrom)];
        board[NameToSquare(ex.stepFrom)] = kNoPiece;
        ExerciseDump d;
        d.lesson = "3b";
        d.exercise = e + 1;
        d.kind = "move";
        d.fen = BoardFen(board, SideOf(ex.pawn), "KQkq", SquareText(ex.target).c_str());
        d.answer.push_back(SquareText(ex.placed) + SquareText(ex.target));
        out.write(d);
    }
}
