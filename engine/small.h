// Game control: keeping the game record in movtab consistent while moves are made, taken back,
// replayed and searched, and the hint the engine keeps for the player.
//
// Between moves depth is -1 and the game's moves are the movtab entries of plies -1 (the latest)
// and below, back to an empty sentinel. Moves taken back stay in their entries above depth so
// that they can be replayed. The history keeps at most the last 103 plies above an empty entry at
// ply -104.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace engine {

// depth + 1, moveno + 1, the move made on the board, and the sides swapped (programcolor takes
// the new side to move). The caller has stored the move at the new ply.
void makemove(const MoveRec& move);
// The sides swapped back, the move unmade, moveno - 1, depth - 1.
void takebackmove(const MoveRec& move);
// Moves the history so that the move of ply depth becomes the move of ply -1 and sets depth to
// -1; moves taken back (above depth) are dropped.
void adjustmoves();
// After a move made at ply 0: depth back to -1 and the whole history one ply down, the oldest
// ply dropped and ply -104 empty.
void storemoves();
// depth -1, movtab cleared, ply -1 the empty move.
void resetmoves();
void clearhint();
// 1 when the move of player would leave player's king attacked (made, tested, unmade).
int illegalmove(const MoveRec& move);

}  // namespace engine
