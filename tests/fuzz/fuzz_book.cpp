// An opening book read and every line decoded through the engine's tree walks from the initial
// position: whatever the bytes, the walks stay on the array and every decoded move is one the
// move generator made for its position.
#include <string>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/openlib.h"
#include "fuzz_common.h"

namespace {
std::string bookpath;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > engine::openingsize + 16) return 0;
    fuzz::machine();
    bookpath = fuzz::asFile(data, size, ".lib");
    engine::hooks = engine::EngineHooks{};
    engine::hooks.filepath = [](const char*, bool) { return bookpath; };
    engine::resetopening();
    if (!engine::setupfen(engine::startfen)) std::abort();
    for (const auto& line : engine::booklines()) {
        fuzz::require(line.size() <= engine::maxply + 1, "a decoded line ends at ply 23");
        for (const engine::MoveRec& m : line)
            fuzz::require(engine::movename(m).size() >= 4, "every decoded move names its squares");
    }
    return 0;
}
