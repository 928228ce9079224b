// Lesson 11's exercises for veldaro-lessons: the en passant capture after black's double step
// (with its en-passant square), the moves, the castling questions (with black's castling right
// of the side asked about), the capture question, and the double attack's capture sequences.
#include <iterator>

#include "board/board.h"
#include "lessons/l11.h"
#include "lessons/lessondump.h"
#include "lessons/movedump.h"

void DumpL11(ExerciseWriter& out) {
    struct Item {
        const char* kind;
        char side;
        const char* castling;
    } items[10] = {
        {"move", 'w', "-"},     {"move", 'w', "-"},  {"yesno", 'b', "k"}, {"yesno", 'b', "q"},
        {"move", 'w', "-"},     {"yesno", 'b', "-"}, {"move", 'w', "-"},  {"move", 'w', "-"},
        {"captures", 'b', "-"}, {"move", 'w', "-"},
    };
    for (int e = 0; e < 10; ++e) {
        const Item& it = items[e];
        ExerciseDump d;
        d.lesson = "11";
        d.exercise = e + 1;
        d.kind = it.kind;
        if (d.kind == "captures") {
            const auto& ex = *static_cast<const ExAttackRec*>(ExSer11[e].ex);
            d.fen = CnfFen(ex.cnf, ex.nCnf, it.side);
            d.answer = AttackAnswers(ex);
            out.write(d);
            continue;
        }
        const auto& ex = *static_cast<const ExRec*>(ExSer11[e].ex);
        if (e == 0) {  // the position after the double step, the capture that lands behind it
            int16_t board[64];
            for (int16_t& piece : board) piece = kNoPiece;
            for (int16_t k = 0; k < ex.nCnf; ++k)
                board[NameToSquare(ex.cnf[k].square)] = ex.cnf[k].piece;
            board[NameToSquare(L11StepTo)] = board[NameToSquare(L11StepFrom)];
            board[NameToSquare(L11StepFrom)] = kNoPiece;
            d.fen = BoardFen(board, it.side, "-", SquareText(ex.sol[0]).c_str());
        } else {
            d.fen = CnfFen(ex.cnf, ex.nCnf, it.side, it.castling);
        }
        if (d.kind == "yesno")
            d.answer = {ex.nSol == 1 ? "yes" : "no"};
        else
            d.answer = {SquareText(ex.cnf[0].square) + SquareText(ex.sol[0])};
        out.write(d);
    }
}
