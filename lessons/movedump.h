// What the dumpers of the move-exercise lessons share: a series of ExRec move exercises, each
// the move of its first piece to any square of its solution list, written with its side to
// move and its help.
#pragma once

#include <string>
#include <vector>

#include "lessons/lessondump.h"

// One record per exercise of a series; whoMoves (Lmb or Lmn per exercise) gives the side,
// helpOf(i) the English help of exercise i.
template <typename Help>
void DumpMoveSeries(ExerciseWriter& out, const char* lesson, int seriesNo, const ExSerItem* series,
                    int count, const LangText* const* whoMoves, Help helpOf) {
    for (int i = 0; i < count; ++i) {
        const auto& ex = series[i].rec<const ExRec>();
        ExerciseDump d;
        d.lesson = lesson;
        d.series = seriesNo;
        d.exercise = i + 1;
        d.kind = series[i].dumpWord();
        d.fen = CnfFen(ex.cnf, ex.nCnf, whoMoves[i] == &Lmb ? 'w' : 'b');
        for (int16_t k = 0; k < ex.nSol; ++k)
            d.answer.push_back(SquareText(ex.cnf[0].square) + SquareText(ex.sol[k]));
        d.help = helpOf(i);
        out.write(d);
    }
}

// The help of an exercise from a table of help texts.
inline auto HelpTexts(const LangText* const* helps) {
    return [helps](int i) { return English(*helps[i]); };
}

// The capture sequences a double attack accepts, each its three moves one after another
// ("c4d6 h6d6 d1d6": the first capture, the defender's, the second), the first attacker's
// first; with orders 2 the other attacker's too.
inline std::vector<std::string> AttackAnswers(const ExAttackRec& ex) {
    const std::string target = SquareText(ex.target),
                      recapture = " " + SquareText(ex.defender) + target + " ";
    auto sequence = [&](const char* a, const char* b) {
        return SquareText(a) + target + recapture + SquareText(b) + target;
    };
    std::vector<std::string> out = {sequence(ex.first, ex.second)};
    if (ex.orders == 2) out.push_back(sequence(ex.second, ex.first));
    return out;
}
