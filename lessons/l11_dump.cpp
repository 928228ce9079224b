// Lesson 11's exercises for veldaro-lessons: the en passant capture after black's double step
// (with its en-passant square), the moves, the castling questions (with black's castling right
// of the side asked about), the capture question, and the double attack's capture sequences.
#include <iterator>
#include <variant>

#include "board/board.h"
#include "lessons/l11.h"
#include "lessons/lessondump.h"
#include "lessons/movedump.h"

void DumpL11(ExerciseWriter& out) {
    // The side to move and the castling right of each exercise; the kind is its record's.
    const struct {
        char side;
        const char* castling;
    } items[10] = {{'w', "-"}, {'w', "-"}, {'b', "k"}, {'b', "q"}, {'w', "-"},
                   {'b', "-"}, {'w', "-"}, {'w', "-"}, {'b', "-"}, {'w', "-"}};
    for (int e = 0; e < 10; ++e) {
        const auto& it = items[e];
        const ExSerItem& entry = ExSer11[e];
        ExerciseDump d;
        d.lesson = "11";
        d.exercise = e + 1;
        d.kind = entry.dumpWord();
        if (const auto* attack = std::get_if<const ExAttackRec*>(&entry.ex)) {
            d.fen = CnfFen((*attack)->cnf, (*attack)->nCnf, it.side);
            d.answer = AttackAnswers(**attack);
        } else if (const auto* question = std::get_if<const ExQuestion*>(&entry.ex)) {
            d.fen = CnfFen((*question)->cnf, (*question)->nCnf, it.side, it.castling);
            d.answer = {(*question)->yes == 1 ? "yes" : "no"};
        } else {
            const auto& ex = entry.rec<const ExRec>();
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
            d.answer = {SquareText(ex.cnf[0].square) + SquareText(ex.sol[0])};
        }
        out.write(d);
    }
}
