// An opening book read, every line decoded through the engine's tree walks from the initial
// position, and a game played by the book alone as the engine's turn plays it: whatever the
// bytes, the walks stay on the array and every move decoded or played is legal in its position.
// Only the first kBookBytes of an input are the book (a longer one, the generated book say, is
// cut there), so each run takes milliseconds.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/openlib.h"
#include "engine/perft.h"
#include "engine/search.h"
#include "engine/small.h"
#include "fuzz_common.h"

namespace {

constexpr size_t kBookBytes = 1024;
std::string bookpath;

// The move is one of the legal moves of the side to move.
bool legal(const engine::MoveRec& move) {
    const std::string name = engine::movename(move);
    for (const engine::DivideEntry& e : engine::divide(1))
        if (engine::movename(e.move) == name) return true;
    return false;
}

void newgame() {
    if (!engine::setupfen(engine::startfen)) std::abort();
    engine::state.programcolor = engine::state.player;
    engine::state.moveno = 0;
    engine::state.uselib = 200;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::machine();
    bookpath = fuzz::asFile(data, std::min(size, kBookBytes), ".lib");
    engine::hooks = engine::EngineHooks{};
    engine::hooks.filepath = [](const char*, bool) { return bookpath; };
    engine::resetopening();

    newgame();
    for (const auto& line : engine::booklines()) {
        fuzz::require(line.size() <= engine::maxply + 1, "a decoded line ends at ply 23");
        for (const engine::MoveRec& m : line) {
            fuzz::require(legal(m), "every decoded move is legal in its position");
            engine::adjustmoves();
            engine::plymove(engine::state.depth + 1) = m;
            engine::makemove(m);
            engine::storemoves();
        }
        newgame();
    }

    // The engine's turn, again and again, while the book has a move.
    for (int ply = 0; ply < 40; ++ply) {
        engine::adjustmoves();
        engine::calclibno();
        if (engine::state.libno == 0) break;
        engine::state.depth = 0;
        engine::findopeningmove();
        engine::state.depth = -1;
        const engine::MoveRec m = engine::state.mainline[0];
        fuzz::require(legal(m), "every book move played is legal");
        engine::plymove(engine::state.depth + 1) = m;
        engine::makemove(m);
        engine::storemoves();
    }
    return 0;
}
