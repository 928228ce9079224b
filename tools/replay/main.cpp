// veldaro-replay SCRIPT [--out DIR] [--progress FILE]: runs the whole program, from start-up to
// its exit, on the headless machine, fed by a script of one event a line (keys, typing, the
// mouse, clicks on squares by name, waits on the virtual clock) and looked at by its shot, texts
// and hash lines.
// It prints what texts and hash ask for, then "exit N", and ends with the program's status.
// With --progress the run starts from the progress in FILE and keeps it there, as the program
// does in the learner's data directory; without, it starts afresh and keeps nothing.
// A script it cannot read is refused before anything runs (status 64); a script that ends while
// the program still waits for input ends the run with status 65; an option it does not know
// gets the usage on standard error and status 2, as veldaro and veldaro-engine do. See the
// README for the lines.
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

void usage(std::FILE* to) {
    std::fputs(
        "Usage: veldaro-replay SCRIPT [--out DIR] [--progress FILE]\n"
        "       veldaro-replay --help | --version\n"
        "Runs Veldaro headless from SCRIPT, one event a line (key, ctrl, alt, shift, type,\n"
        "click, press, release, move, square, wait) looked at by its shot, texts and hash\n"
        "lines; prints what texts and hash ask for, then \"exit N\", and ends with the\n"
        "program's status (64 for a script it cannot read, 65 when the script ends while the\n"
        "program still waits for input).\n"
        "\n"
        "  --out DIR        write the pictures of the shot lines into DIR\n"
        "  --progress FILE  start from the progress in FILE and keep it there\n"
        "  --help           show this help and exit\n"
        "  --version        show the version and exit\n",
        to);
}

int refuse(const std::string& why) {
    std::fprintf(stderr, "veldaro-replay: %s\n", why.c_str());
    usage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script, progress;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "--version") {
            if (a == "--help")
                usage(stdout);
            else
                std::printf("veldaro-replay %s\n", VELDARO_VERSION);
            return 0;
        }
        if (a == "--out" || a == "--progress") {
            if (i + 1 == argc) return refuse(a + " needs an argument");
            (a == "--out" ? outDir : progress) = argv[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            return refuse("unknown option " + a);
        } else if (script.empty()) {
            script = a;
        } else {
            return refuse("one script only, not also " + a);
        }
    }
    if (script.empty()) return refuse("no script");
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
