#include "engine/small.h"

#include "engine/movgen.h"

namespace engine {

int16_t moveno = 0;
MoveRec hintline[linelength];
int16_t hintevalu = 0;

namespace {

inline void swapthroughprogramcolor() {
    programcolor = opponent;
    opponent = player;
    player = programcolor;
}

}  // namespace

void makemove(const MoveRec& move) {
    ++depth;
    ++moveno;
    perform(move, 0);
    swapthroughprogramcolor();
}

void takebackmove(const MoveRec& move) {
    swapthroughprogramcolor();
    perform(move, 1);
    --moveno;
    --depth;
}

void adjustmoves() {
    const int shift = depth + 1;  // entry of ply i goes to ply i - shift
    if (shift > 0) {
        // Older plies fall off the bottom; the oldest kept entry stays the empty sentinel.
        for (int i = minply; i <= minply + shift; ++i) forgetmove(plymove(i));
        for (int i = minply + shift; i <= depth; ++i) plymove(i - shift) = plymove(i);
        plymove(minply) = zeromove;
    } else if (shift < 0) {
        for (int i = depth; i >= minply; --i) plymove(i - shift) = plymove(i);
        // Nothing is left below the sentinel, so whatever falls off the bottom later was played.
        for (int i = minply; i < minply - shift; ++i) plymove(i) = zeromove;
    }
    depth = -1;
}

void storemoves() {
    --depth;
    const int top = depth < maxply - 1 ? depth : maxply - 1;
    for (int i = minply; i <= top; ++i) plymove(i) = plymove(i + 1);
    forgetmove(plymove(minply));
    plymove(minply) = zeromove;
}

void resetmoves() {
    depth = -1;
    clearmovtab();
    plymove(-1) = zeromove;
}

void clearhint() {
    hintline[0] = zeromove;
    hintevalu = 0;
}

int illegalmove(const MoveRec& move) {
    perform(move, 0);
    const int attacked = attacks(opponent, piecetab[player][0].isquare);
    perform(move, 1);
    return attacked;
}

}  // namespace engine
