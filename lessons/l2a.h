// Lesson 2a: where every piece stands at the start of a game. A presentation puts the pieces
// on the board group by group, then two series of five exercises have the learner set them up:
// a piece is shown beside the board and must go on one of its starting squares.
#pragma once

#include <cstdint>
#include <memory>

#include "app/testi.h"
#include "input/input.h"  // Result
#include "lessons/series.h"

// One piece to place: its code, whether it is placed (-1 not yet, 1 placed) and where.
struct PosItem {
    int16_t piece;
    int16_t placed;
    int16_t square;
};

// One exercise: the pieces to place, the points still to be won (0: done), the title and the
// number of pieces.
struct PosExItem {
    PosItem* table;
    int16_t points;
    const LangText* title;
    int16_t count;
};

// The placement tables, in the order the pieces are asked for.
extern PosItem T1[4], T2[4], CC1[4], CC2[4], A1[4], A2[4], R1[4], R2[4], ALL[32], P[16];
// A series of placements: its reset takes every piece off again.
class PlaceSeries final : public SeriesOf<PosExItem, 5> {
  public:
    using SeriesOf::SeriesOf;

  private:
    void resetEntry(int16_t i) override;
};
// The two series.
extern PlaceSeries Ess1, Ess2;
// Points won, lost and the percentage of each series.
extern Score Score2_a, Score2_aa;
extern int16_t &ScoreTot2_a, &ScoreLost2_a, &ScorePerCent2_a;
extern int16_t &ScoreTot2_aa, &ScoreLost2_aa, &ScorePerCent2_aa;

// The lesson, from the menu: returns the code that ended it (110 for the menu request, -1 when
// nothing was left to do).
Result Less2_a();
void Less2_aPresent();
// The presentation's groups: each blinks its pieces on and its name onto the panel.
void PresentRook();
void PresentKnight();
void PresentBishop();
void PresentKing();
void PresentPawn();

// One series: -1 when no exercise is left open, 110 on the menu request.
Result ExerLess2_a(PosExItem* series, int16_t& won, int16_t& lost, int16_t& percent);
// The next open exercise of a series of five from start on, wrapping; -1 when all are done.
int16_t SelNum(const PosExItem* series, int16_t start);
// One attempt at an exercise: 64 all placed, 100 a wrong square, 65, 66, 67, or 110.
Result Pos(PosExItem& ex);
// Shows the piece to place left of the board; returns the saved panel window under it.
std::unique_ptr<uint8_t[]> PosPiece(int16_t piece);
// 1 when the piece may go on the square: a starting square of that piece not yet taken.
int16_t TestPos(int16_t square, int16_t piece, const PosExItem& ex);
