#include "engine/small.h"

#include "engine/movgen.h"

namespace engine {

namespace {

inline void swapthroughprogramcolor() {
    state.programcolor = state.opponent;
    state.opponent = state.player;
    state.player = state.programcolor;
}

}  // namespace

void makemove(const MoveRec& move) {
    ++state.depth;
    ++state.moveno;
    perform(move, 0);
    swapthroughprogramcolor();
}

void takebackmove(const MoveRec& move) {
    swapthroughprogramcolor();
    perform(move, 1);
    --state.moveno;
    --state.depth;
}

void adjustmoves() {
    const int shift = state.depth + 1;  // entry of ply i goes to ply i - shift
    if (shift > 0) {
        // Older plies fall off the bottom; the oldest kept entry stays the empty sentinel.
        for (int i = minply; i <= minply + shift; ++i) forgetmove(plymove(i));
        for (int i = minply + shift; i <= state.depth; ++i) plymove(i - shift) = plymove(i);
        plymove(minply) = zeromove;
    } else if (shift < 0) {
        for (int i = state.depth; i >= minply; --i) plymove(i - shift) = plymove(i);
        // Nothing is left below the sentinel, so whatever falls off the bottom later was played.
        for (int i = minply; i < minply - shift; ++i) plymove(i) = zeromove;
    }
    state.depth = -1;
}

void storemoves() {
    --state.depth;
    const int top = state.depth < maxply - 1 ? state.depth : maxply - 1;
    for (int i = minply; i <= top; ++i) plymove(i) = plymove(i + 1);
    forgetmove(plymove(minply));
    plymove(minply) = zeromove;
}

void resetmoves() {
    state.depth = -1;
    clearmovtab();
    plymove(-1) = zeromove;
}

void clearhint() {
    state.hintline[0] = zeromove;
    state.hintevalu = 0;
}

int illegalmove(const MoveRec& move) {
    perform(move, 0);
    const int attacked = attacks(state.opponent, state.piecetab[state.player][0].isquare);
    perform(move, 1);
    return attacked;
}

}  // namespace engine
