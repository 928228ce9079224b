// How long the play screen leaves the learner's input unread while the engine thinks on its own
// time at level 9: the engine searches a middle-game position on the headless machine with the
// play screen's hooks, and every question the search asks (ThinkingStopKey) is timed on the
// real clock. The screen reads the keyboard and the mouse on every kPollSteps-th question, so
// the longest time any kPollSteps questions in a row took bounds the gap between two reads.
//
//   veldaro-pollgap [--seconds=N] [benchmark options]      (VELDARO_DATA: the data directory)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/exit.h"
#include "board/board.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/search.h"
#include "engine/timelib.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "play/talk.h"
#include "textvga/textvga.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds = 10;
std::vector<Clock::time_point> asked;  // the last kPollSteps questions, a ring
size_t questions = 0;
double longestGap = 0;   // seconds over kPollSteps questions in a row
double longestStep = 0;  // seconds between two questions
Clock::time_point started;

bool timedStopKey() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point& previous = questions ? asked[(questions - 1) % kPollSteps] : started;
    longestStep = std::max(longestStep, std::chrono::duration<double>(now - previous).count());
    // The first read comes after kPollSteps questions, counted from the search's start.
    const Clock::time_point& windowStart =
        questions >= kPollSteps ? asked[questions % kPollSteps] : started;
    longestGap = std::max(longestGap, std::chrono::duration<double>(now - windowStart).count());
    asked[questions++ % kPollSteps] = now;
    if (std::chrono::duration<double>(now - started).count() >= seconds)
        engine::state.skipsearch = 1;
    return ThinkingStopKey();
}

void LevelNineSearch(benchmark::State& state) {
    platform::headless::start(true);
    if (NInitGraph() != 0 || InitTextVga() != 0) {
        state.SkipWithError("no picture buffer or font (set VELDARO_DATA)");
        return;
    }
    StartMouse();
    InitDrawBoard();
    MSi = 20;
    LoadGraphOrExit(".\\spr\\_board.spr");
    NPlotBlob(0, 0, 1);
    PlayHooks();
    engine::hooks.stopkey = timedStopKey;
    platform::headless::setIdleLimit(24u * 3600 * 1000);
    for (auto _ : state) {
        engine::setupfen("r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 0 9");
        engine::state.programcolor = engine::state.player;
        engine::state.MyLevel = 9;
        engine::state.level = 0;
        engine::state.averagetime = engine::AverageTimeTab[9];
        engine::state.moveno = 16;
        engine::initchesstime();
        engine::startanalysis();
        asked.assign(kPollSteps, Clock::time_point{});
        questions = 0;
        longestGap = longestStep = 0;
        started = Clock::now();
        engine::state.depth = 0;
        engine::findmove(engine::state.maxlevel);
        engine::state.depth = -1;
        const double took = std::chrono::duration<double>(Clock::now() - started).count();
        state.counters["longest_gap_ms"] = longestGap * 1000;
        state.counters["longest_step_ms"] = longestStep * 1000;
        state.counters["questions"] = static_cast<double>(questions);
        state.counters["depth"] = engine::state.maxdepth;
        state.counters["nodes_per_s"] = engine::nodecount() / took;
    }
}
BENCHMARK(LevelNineSearch)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            seconds = std::stod(argv[i] + 10);
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
