// The single exit path and the picture-file wrappers.
#include "base/exit.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/gfx.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

// Gives the program one way out and remembers the loaded picture file so that it can be loaded
// again. MyLoadGraph notes the path and the pointer picture, and MyReload reads both back. On a
// failure myexit gives up the graphics first and only then prints its message.
char SprName[26] = "";
int16_t OldMsi = 0;
int16_t prcolare = 102;
int16_t prcolbke = 105;
bool (*QuitRequest)() = nullptr;

const char* ExitMessageFormat(int16_t status) {
    switch (status) {
        case 0:
            return "";
        case -1:
        case 1:
            return "\n\tInsufficient Memory %d";
        case -2:
        case 2:
            return "\n\tFile not found %d";
        case -3:
        case 3:
            return "\n\tRead Error - Code %d";
        default:
            return "\n  Error %d";
    }
}

void _myexit() {
    NUMyLoadGraph();
    NOffGraph();
    donetext();
}

int myexit(int16_t status) {
    if (status == 0) {
        // A declined question returns before anything is released, so the caller's screen can
        // carry on.
        if (QuitRequest && !QuitRequest()) return 0;
        _myexit();
        platform::terminate(0);
    }
    _myexit();
    std::fprintf(stderr, ExitMessageFormat(status), status);
    std::fprintf(stderr, "\n");
    // Which file, and where it was looked for: the status alone does not say.
    if (std::string note = platform::dataFailureNote(); !note.empty())
        std::fprintf(stderr, "%s\n", note.c_str());
    std::fflush(stderr);
    platform::terminate(status);
}

void PictureMissing(const char* path) {
    platform::dataFileFailed(path);
    myexit(-2);
}

int MyLoadGraph(const char* path) {
    std::strncpy(SprName, path, sizeof SprName - 1);
    // strncpy writes no terminator when the path fills the 25 characters it may copy.
    SprName[sizeof SprName - 1] = 0;
    OldMsi = MSi;
    return NLoadGraph(path);
}

void NUMyLoadGraph() {
    NUnLoadGraph();
}

int MyReload() {
    NUnLoadGraph();
    // The pointer picture is put back before the load, matching the state MyLoadGraph noted.
    MSi = OldMsi;
    return NLoadGraph(SprName);
}

void LoadGraphOrExit(const char* path) {
    if (int status = MyLoadGraph(path); status != 0) myexit(static_cast<int16_t>(status));
}
