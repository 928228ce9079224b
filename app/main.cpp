// The program on the real machine: an SDL window, the keyboard and the mouse.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/lessons.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Turns the command line into a running course: main reads the options, installs the SDL backend,
// opens the recording if one is asked for, starts the progress and hands over to VeldaroMain,
// which does not return. The help goes to standard output when asked for, and to standard error
// after a bad option.
void usage(std::FILE* to) {
    std::fputs(
        "Usage: veldaro [OPTION]...\n"
        "A chess course for beginners: thirteen lessons and a game against the computer.\n"
        "\n"
        "  --record FILE  also write everything typed and clicked to FILE, as a script for\n"
        "                 veldaro-replay\n"
        "  --fresh        start with no progress (the progress file is left as it is until the\n"
        "                 language is chosen; Delete in the menu does the same later)\n"
        "  --help         show this help and exit\n"
        "  --version      show the version and exit\n"
        "\n"
        "The learner's progress is kept in $XDG_DATA_HOME/veldaro/progress\n"
        "(~/.local/share/veldaro/progress when XDG_DATA_HOME is not set).\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    const char* recordTo = nullptr;
    bool fresh = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            usage(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("veldaro %s\n", VELDARO_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--fresh") == 0) {
            fresh = true;
        } else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc && !recordTo) {
            // The step past the file name keeps the loop from reading it as an option: in
            // "--record a.txt --fresh", i moves from 1 to 2 and the next pass reads "--fresh". A
            // second --record, or one with nothing after it, falls to the error below.
            recordTo = argv[++i];
        } else if (std::strcmp(argv[i], "--record") == 0) {
            std::fprintf(stderr, "veldaro: --record needs one file\n");
            usage(stderr);
            return 2;
        } else {
            std::fprintf(stderr, "veldaro: unknown option %s\n", argv[i]);
            usage(stderr);
            return 2;
        }
    }
    platform::sdl::install();
    // A recording that cannot be opened ends the program before StartProgress has run.
    if (recordTo && !platform::sdl::record(recordTo)) {
        std::fprintf(stderr, "veldaro: cannot write %s (%s)\n", recordTo, std::strerror(errno));
        return 2;
    }
    const std::string progress = UserProgressPath();
    if (progress.empty())
        std::fprintf(stderr,
                     "veldaro: neither HOME nor an absolute XDG_DATA_HOME is set, progress not "
                     "kept\n");
    // Needed before VeldaroMain, whose language screen frames the language of last time. An empty
    // path still goes in and means nothing is kept.
    StartProgress(progress, !fresh);
    VeldaroMain();
}
