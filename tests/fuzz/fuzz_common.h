// What every fuzz target shares: the headless machine, a file holding the input (the loaders
// read files), and a hard stop that names the broken rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/headless/headless.h"

namespace fuzz {

// A fresh headless machine, once per input.
inline void machine() { platform::headless::start(); }

// The input written to a file of this process's own; answers its path.
inline std::string asFile(const uint8_t* data, size_t size, const char* suffix) {
    static const std::string path =
        "/tmp/veldaro-fuzz-" + std::to_string(getpid()) + suffix;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

// A broken rule is a crash the fuzzer keeps.
inline void require(bool ok, const char* rule) {
    if (ok) return;
    std::fprintf(stderr, "fuzz: %s\n", rule);
    std::abort();
}

}  // namespace fuzz
