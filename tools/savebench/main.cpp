// veldaro-savebench [DIR [COUNT]]: saves the initial position to DIR/CHESS.SAV and rewrites the
// progress file DIR/progress COUNT times each (default: the current directory, 200 times), and
// prints the mean wall time of one save of each.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/loadsave.h"
#include "lessons/progress.h"
#include "platform/headless/headless.h"

namespace {

std::string directory = ".";

template <class Work>
double millisEach(int count, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) work(i);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    return spent.count() / count;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) directory = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : 200;
    if (count < 1) return 2;
    platform::headless::start();
    engine::hooks = engine::EngineHooks{};
    engine::hooks.filepath = [](const char* name, bool) { return directory + "/" + name; };
    engine::setupfen(engine::startfen);
    const double game = millisEach(count, [](int) {
        if (engine::saveit(0) != 1) std::exit(1);
    });

    StartProgress(directory + "/progress", false);
    const ProgressTable::Value first = ProgressTables().front().values.front();
    const double progress = millisEach(count, [&first](int i) {
        std::visit([i](auto* p) { *p = static_cast<std::remove_reference_t<decltype(*p)>>(i & 1); },
                   first);
        ProgressChanged();
    });
    std::printf("CHESS.SAV: %.3f ms a save\nprogress:  %.3f ms a save (%d saves each in %s)\n",
                game, progress, count, directory.c_str());
}
