// veldaro-soak [--seed N] [--events N | --minutes M] [--trace FILE]
//
// Runs the whole program on the headless machine, from start-up to its exit and again, fed a
// seeded random stream of what a restless learner does: keys of every kind the program reads,
// clicks on the board, the icons, the menu and anywhere, pointer moves and pauses. A run ends
// when the program quits (status 0); any other status, an exception, a sanitizer report or a
// hang (no poll for a minute of real time) fails the soak. The same seed gives the same soak.
// With --trace, the current run's input is kept as a replay script, for veldaro-replay.
//
// Prints the figures at the end: runs, events, virtual hours, peak memory, and the heap in use
// after the first and the last run (it must not grow).
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/app.h"
#include "app/lessons.h"
#include "base/texts.h"
#include "platform/headless/headless.h"
#include "platform/keynames.h"
#include "platform/platform.h"

namespace hl = platform::headless;
namespace key = platform::key;

namespace {

// A small generator of our own, so that a seed means the same stream everywhere.
struct Random {
    uint64_t state;
    uint32_t next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

Random rng{1};
uint64_t events = 0, eventLimit = 0;
uint32_t entriesRun = 0;  // the lessons entered, one bit a menu entry
static_assert(kLessonSlots <= 32, "a bit for each menu entry");
std::chrono::steady_clock::time_point deadline;
std::atomic<int64_t> heartbeat{0};
std::ofstream trace;
std::string tracePath;

int64_t wallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void note(const std::string& line) {
    if (trace.is_open()) trace << line << '\n' << std::flush;
}

void keyEvent(const std::vector<int>& codes) {
    if (codes.size() == 2 && codes[0] == 0)
        hl::extended(codes[1]);
    else
        hl::key(codes[0]);
    note(platform::keyLine(codes));
}

void clickEvent(int x, int y) {
    hl::click(x - 4, y - 4);  // the driver reports the pointer's corner, 4 up and left
    note("click " + std::to_string(x) + " " + std::to_string(y));
}

// One thing the learner does, then a pause.
void nextEvent() {
    static const std::vector<std::vector<int>> keys = {{13},
                                                       {' '},
                                                       {10},
                                                       {27},
                                                       {8},
                                                       {'?'},
                                                       {'!'},
                                                       {'y'},
                                                       {'n'},
                                                       {'g'},
                                                       {'e'},
                                                       {'a'},
                                                       {'h'},
                                                       {'4'},
                                                       {'1'},
                                                       {'8'},
                                                       {0, key::Up},
                                                       {0, key::Down},
                                                       {0, key::Left},
                                                       {0, key::Right},
                                                       {0, key::Insert},
                                                       {0, key::CtrlLeft},
                                                       {0, key::CtrlRight},
                                                       {0, key::F1},
                                                       {0, key::F2},
                                                       {0, key::F5},
                                                       {0, key::F7},
                                                       {0, key::F8},
                                                       {0, key::AltM},
                                                       {0, key::Delete}};
    const int roll = rng.below(100);
    if (roll < 30) {  // a board square
        clickEvent(134 + 22 * rng.below(8) + 11, 10 + 22 * rng.below(8) + 11);
    } else if (roll < 40) {  // the icon panel and the yes/no box
        clickEvent(5 + rng.below(100), 11 + rng.below(70));
    } else if (roll < 48) {  // the menu's rows, or anywhere
        clickEvent(rng.below(320), rng.below(200));
    } else if (roll < 52) {
        hl::mouseMove(rng.below(316), rng.below(196));
        note("move " + std::to_string(rng.below(320)) + " 0");
    } else if (roll < 53) {  // End: the quit box, answered at once more often than not
        keyEvent({0, key::End});
        if (rng.below(3)) {
            hl::wait(400);
            note("wait 400");
            const char* answer = rng.below(4) ? NL[Lang] : YL[Lang];
            keyEvent({std::tolower(static_cast<unsigned char>(answer[0]))});
        }
    } else {
        keyEvent(keys[rng.below(static_cast<int>(keys.size()))]);
    }
    const int pause = rng.below(10) == 0 ? 1500 + rng.below(4000) : rng.below(600);
    hl::wait(static_cast<unsigned>(pause));
    note("wait " + std::to_string(pause));
    ++events;
}

bool done() {
    if (eventLimit) return events >= eventLimit;
    return std::chrono::steady_clock::now() >= deadline;
}

long peakKilobytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

size_t heapInUse() {
    return mallinfo2().uordblks;
}

int usage() {
    std::fprintf(stderr,
                 "usage: veldaro-soak [--seed N] [--events N | --minutes M] [--trace FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    double minutes = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i], v = argv[i + 1];
        if (a == "--seed")
            seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--events")
            eventLimit = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--minutes")
            minutes = std::strtod(v.c_str(), nullptr);
        else if (a == "--trace")
            tracePath = v;
        else
            return usage();
    }
    if (argc % 2 == 0) return usage();
    if (!eventLimit && minutes <= 0) eventLimit = 20000;
    rng.state = seed * 2654435761u + 1;
    deadline = std::chrono::steady_clock::now() +
               std::chrono::milliseconds(static_cast<int64_t>(minutes * 60000));

    // The saved game lands in a directory of the soak's own.
    std::string dir = (std::filesystem::temp_directory_path() / "veldaro-soak-XXXXXX").string();
    if (!mkdtemp(dir.data()) || chdir(dir.c_str()) != 0) {
        std::perror("veldaro-soak: no working directory");
        return 1;
    }

    heartbeat = wallSeconds();
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            if (wallSeconds() - heartbeat > 60) {
                std::fprintf(stderr,
                             "veldaro-soak: the program has not polled for a minute "
                             "(event %" PRIu64 ")\n",
                             events);
                std::abort();
            }
        }
    }).detach();

    uint64_t runs = 0, virtualMicros = 0;
    size_t firstHeap = 0, lastHeap = 0;
    while (!done()) {
        hl::start(true);
        if (!tracePath.empty()) trace = std::ofstream(tracePath, std::ios::trunc);
        hl::feed([] {
            heartbeat = wallSeconds();
            if (LessonAt(NLess)) entriesRun |= 1u << NLess;
            hl::clearDrawnTexts();  // the machine keeps every text drawn: nobody reads them here
            // Past the budget the learner quits: End, yes (in the language chosen), and a key
            // on the credits.
            if (done()) {
                keyEvent({0, key::End});
                hl::wait(500);
                keyEvent({std::tolower(static_cast<unsigned char>(YL[Lang][0]))});
                hl::wait(1500);
                keyEvent({' '});
                hl::wait(500);
            } else {
                nextEvent();
            }
        });
        try {
            VeldaroMain();
        } catch (const platform::Terminated& t) {
            if (t.status != 0) {
                std::fprintf(stderr, "veldaro-soak: run %" PRIu64 " ended with status %d\n",
                             runs + 1, t.status);
                return 1;
            }
        }
        virtualMicros += hl::nowMicros();
        ++runs;
        lastHeap = heapInUse();
        if (runs == 1) firstHeap = lastHeap;
    }
    hl::feed(nullptr);
    std::printf("soak: seed %" PRIu64 ", %" PRIu64 " runs, %" PRIu64
                " events, %.2f virtual "
                "hours, %d of the %d lessons entered, peak memory %ld KB",
                seed, runs, events, virtualMicros / 3.6e9, __builtin_popcount(entriesRun),
                LessonCount, peakKilobytes());
    // A sanitizer's allocator keeps no such count.
    if (firstHeap)
        std::printf(", heap in use after the first run %zu bytes, after the last %zu", firstHeap,
                    lastHeap);
    std::printf("\n");
    std::filesystem::remove_all(dir);
    return 0;
}
