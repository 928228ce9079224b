// The play loop's way with a move the learner enters, for the tests of the free game and its
// PGN: moves taken back give way to it, it is made and kept in the game's list, and the step
// between two commands follows.
#pragma once

#include <string>

#include "engine/board.h"
#include "engine/small.h"
#include "play/freeplay.h"
#include "support/engine_helpers.h"

namespace freeplaytest {

inline void enter(const std::string& name) {
    engine::adjustmoves();
    const engine::MoveRec m = enginetest::findmove(name);
    engine::plymove(0) = m;
    engine::makemove(m);
    engine::storemoves();
    FreePlayStep();
}

}  // namespace freeplaytest
