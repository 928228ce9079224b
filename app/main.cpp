// The program on the real machine: an SDL window, the keyboard and the mouse.
//   veldaro                  the course
//   veldaro --record FILE    the course, with the learner's input written to FILE as a script
//                            for veldaro-replay
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    const bool recording = argc == 3 && std::strcmp(argv[1], "--record") == 0;
    if (argc != 1 && !recording) {
        std::fprintf(stderr, "usage: veldaro [--record FILE]\n");
        return 64;
    }
    platform::sdl::install();
    if (recording && !platform::sdl::record(argv[2])) {
        std::fprintf(stderr, "veldaro: cannot write %s\n", argv[2]);
        return 2;
    }
    VeldaroMain();
}
