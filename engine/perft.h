// Counting the legal move paths of the current position (perft), for the position tool, the
// benchmark and the tests of the move generator.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/board.h"

namespace engine {

// Legal moves are the pseudo-legal moves of generatemoves that, made with perform, leave no
// attack of opponent on the mover's king. The position is the one after the move of ply depth
// with player to move; it is left as it was. With bulk set, the last ply is counted without
// making the moves where that cannot change the answer (while the king is not in check, a move
// that is not the king's, not en passant and not by a pinned piece); otherwise every move is
// made. At most maxply - depth plies can be counted; more gives 0.
uint64_t perft(int plies, bool bulk = true);

struct DivideEntry {
    MoveRec move;
    uint64_t nodes;
};
// perft below each legal move of the position, in generation order.
std::vector<DivideEntry> divide(int plies, bool bulk = true);

}  // namespace engine
