// veldaro-engine: the engine as a UCI program, for chess GUIs and engine matches.
//
//   veldaro-engine              a UCI session on standard input and output
//   veldaro-engine bench [N]    the benchmark search to depth N (default 6): node count and speed
//   veldaro-engine --help       the usage text, with every option of the UCI session
//   veldaro-engine --version    the version
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>

#include "engine/hooks.h"
#include "engine/movgen.h"
#include "engine/strength.h"
#include "engine/uci.h"

namespace {

const auto programstart = std::chrono::steady_clock::now();

// The time since the program started, as a time of day (it wraps at 24 hours, which the clocks
// read as midnight).
void timeofday(engine::TimeOfDay& now) {
    const auto elapsed = std::chrono::steady_clock::now() - programstart;
    const long long centis =
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10;
    now.hundredth = static_cast<uint16_t>(centis % 100);
    now.second = static_cast<uint16_t>(centis / 100 % 60);
    now.minute = static_cast<uint16_t>(centis / 6000 % 60);
    now.hour = static_cast<uint16_t>(centis / 360000 % 24);
}

uint32_t calendartime() {
    return static_cast<uint32_t>(std::time(nullptr));
}

void usage(std::FILE* to) {
    std::fprintf(
        to,
        "Usage: veldaro-engine [bench [DEPTH]]\n"
        "       veldaro-engine --help | --version\n"
        "Veldaro's chess engine as a UCI program: it reads UCI commands on standard input and\n"
        "answers on standard output. Its options, by their UCI names\n"
        "(setoption name NAME value VALUE):\n"
        "\n"
        "  Level              0 to 9, default 5: how long it thinks\n"
        "  Strength           0 beginner to %d full, default %d: how well it plays\n"
        "  UCI_LimitStrength  true or false, default false: play at the rating UCI_Elo\n"
        "  UCI_Elo            %d to %d, default %d: that rating (it picks the nearest strength)\n"
        "\n"
        "  bench [DEPTH]  search the benchmark positions to DEPTH (default 6) and print the\n"
        "                 node count and speed\n"
        "  --help         show this help and exit\n"
        "  --version      show the version and exit\n",
        int{engine::fullstrength}, int{engine::fullstrength}, engine::strengthelo[0],
        engine::strengthelo[engine::fullstrength], engine::strengthelo[engine::fullstrength]);
}

// An option or argument the engine does not take: its usage on standard error, status 2.
int refuse(const std::string& why) {
    std::fprintf(stderr, "veldaro-engine: %s\n", why.c_str());
    usage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::hooks.timeofday = timeofday;
    engine::hooks.calendartime = calendartime;
    // A weaker strength taking its time sleeps between its looks at the input.
    engine::hooks.pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    const std::string first = argc >= 2 ? argv[1] : "";
    if (first == "--help" || first == "--version") {
        if (first == "--help")
            usage(stdout);
        else
            std::printf("veldaro-engine %s\n", VELDARO_VERSION);
        return 0;
    }
    if (first == "bench") {
        int depth = 6;
        if (argc > 3) return refuse(std::string("unexpected argument ") + argv[3]);
        if (argc == 3) {
            char* end = nullptr;
            const long n = std::strtol(argv[2], &end, 10);
            if (end == argv[2] || *end != '\0' || n < 1 || n > engine::maxply)
                return refuse("bench takes a depth of 1 to " + std::to_string(engine::maxply) +
                              ", not " + argv[2]);
            depth = static_cast<int>(n);
        }
        const auto start = std::chrono::steady_clock::now();
        const uint64_t nodes = engine::benchsearch(depth, std::cout);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("Nodes searched: %llu\nTime: %.3f s\nNodes/second: %.0f\n",
                    static_cast<unsigned long long>(nodes), seconds,
                    seconds > 0 ? nodes / seconds : 0.0);
        return 0;
    }
    if (argc >= 2)
        return refuse((first.size() > 1 && first[0] == '-' ? "unknown option " : "unknown command ") +
                      first);
    std::ios::sync_with_stdio(false);
    engine::uciLoop(std::cin, std::cout);
    return 0;
}
