// A UCI session fed the input as command lines. Searches are bounded: the GUI side answers
// "stop" once a search has asked a few hundred times what came in, and the clock of the
// headless machine moves a millisecond at every reading, so timed searches end too.
#include <sstream>
#include <string>

#include "engine/uci.h"
#include "fuzz_common.h"

namespace {

int polls = 0;

bool stopSoon(void*, std::string& line, int mode) {
    if (mode != engine::UciSession::pollwait && ++polls < 300) return false;
    line = "stop";
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    fuzz::machine();
    std::ostringstream out;
    engine::UciSession session(out);
    session.poll = stopSoon;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (int n = 0; n < 64 && std::getline(in, line); ++n) {
        if (line.find("bench") != std::string::npos) continue;  // minutes of searching
        polls = 0;
        if (!session.command(line)) break;
    }
    return 0;
}
