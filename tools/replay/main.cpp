// veldaro-replay SCRIPT [--out DIR] [--progress FILE]: runs the whole program, from start-up to
// its exit, on the headless machine, fed by a script of one event a line (keys, typing, the
// mouse, clicks on squares by name, waits on the virtual clock) and looked at by its shot, texts
// and hash lines.
// It prints what texts and hash ask for, then "exit N", and ends with the program's status.
// With --progress the run starts from the progress in FILE and keeps it there, as the program
// does in the learner's data directory; without, it starts afresh and keeps nothing.
// A script it cannot read is refused before anything runs (status 64); a script that ends while
// the program still waits for input ends the run with status 65. See the README for the lines.
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/app.h"
#include "lessons/progress.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "script.h"

namespace hl = platform::headless;
using replay::Parser;
using replay::outDir;

namespace {

constexpr int kRefused = 64;
constexpr int kStillWaiting = 65;

int usage() {
    std::fprintf(stderr, "usage: veldaro-replay SCRIPT [--out DIR] [--progress FILE]\n");
    return kRefused;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, progress;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (a == "--progress" && i + 1 < argc)
            progress = argv[++i];
        else if (script.empty() && !a.empty() && a[0] != '-')
            script = a;
        else
            return usage();
    }
    if (script.empty()) return usage();
    std::ifstream in(script);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", script.c_str());
        return kRefused;
    }
    hl::start(true);
    Parser parser(script);
    bool ok = true;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        if (!text.empty() && text.back() == '\r') text.pop_back();  // a script saved with CRLF
        ok = parser.line(++number, text) && ok;
    }
    if (!ok) return kRefused;
    StartProgress(progress, true);
    try {
        VeldaroMain();
    } catch (const platform::Terminated& t) {
        std::printf("exit %d\n", t.status);
        if (!hl::scriptDone()) std::fprintf(stderr, "the program ended before the script did\n");
        return t.status;
    } catch (const hl::ScriptExhausted& e) {
        std::printf("end of script: the program still waits for input (at %" PRIu64 " ms)\n",
                    e.micros / 1000);
        return kStillWaiting;
    }
}
