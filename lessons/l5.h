// Lesson 5: advantageous exchanges. A presentation shows a good and a bad capture; then five
// yes/no questions ask whether the outlined piece's capture pays, and eight move exercises ask
// for a move that attacks an undefended piece without putting the moved piece en prise.
#pragma once

#include <cstdint>

#include "app/testi.h"
#include "lessons/lutil.h"

// The yes/no questions: each question's yes is the answer (1 yes, the capture pays; 0 no).

extern SeriesOf<ExSerItem, 5> ExSer5A;
// The move exercises: the solution list holds every accepted target of the first piece.
extern SeriesOf<ExSerItem, 8> ExSer5B;
// The outlined piece of each question, and what the answer icon explains.
extern const LangText* const L5PieceNames[5];
extern const LangText* const L5Explain[5];
// Whose move each move exercise is.
extern const LangText* const L5WhoMoves[8];
// The help of each move exercise: the squares it marks and its text (null for none).
struct L5HelpItem {
    const char* marks;  // square names one after another ("b2a3d2"), empty for none
    const LangText* text;
};
extern const L5HelpItem L5Helps[8];

extern Score Score5a;
extern int16_t &ScoreTot5a, &ScoreLost5a, &ScorePerCent5a;
extern Score Score5b;
extern int16_t &ScoreTot5b, &ScoreLost5b, &ScorePerCent5b;

// The lesson, from menu entry 5.
Result L5();
void PresentL5();
// The yes/no series: Done when no question is left open, Menu on the menu request.
Result ExerR5(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
              const LangText* const* names, const LangText* const* explain);
// One question: 64 right, 100 wrong, 65..68, 110. OK does nothing.
Result MakeExL5(ExSerItem* entry);
int16_t SelNumR5(const ExSerItem* series, int16_t start, int16_t count);
// The move series: Done when no exercise is left open, Menu on the menu request.
Result ExerR52(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const LangText* const* whoMoves, const L5HelpItem* helps);
// One move: 64 right (and played), 100 wrong, 65..68, 110. OK does nothing.
Result MakeExL52(ExSerItem* entry);
