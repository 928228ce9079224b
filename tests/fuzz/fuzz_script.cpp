// A replay script read line by line: any text is either taken or refused with its line number,
// never a crash, and what it queued can be thrown away with a fresh machine.
#include <sstream>
#include <string>

#include "fuzz_common.h"
#include "tools/replay/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    fuzz::machine();
    replay::Parser parser("fuzz");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    int number = 0;
    for (std::string text; std::getline(in, text);) parser.line(++number, text);
    fuzz::machine();
    return 0;
}
