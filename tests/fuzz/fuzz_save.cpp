// A saved game read and, when the position is accepted, its moves generated: the one-ply counts
// with and without bulk counting agree, so the position is one the engine can play from.
#include <string>

#include "engine/hooks.h"
#include "engine/loadsave.h"
#include "engine/perft.h"
#include "fuzz_common.h"

namespace {
std::string savepath;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    fuzz::machine();
    savepath = fuzz::asFile(data, size, ".sav");
    engine::hooks = engine::EngineHooks{};
    engine::hooks.filepath = [](const char*, bool) { return savepath; };
    int16_t turned = 0;
    if (engine::loadit(turned) != 1 || !engine::correctBoard()) return 0;
    fuzz::require(engine::perft(1, true) == engine::perft(1, false),
                  "an accepted position counts its moves alike both ways");
    return 0;
}
