// Start-up, the menu loop, the single exit path and the picture-file wrappers.
#include "app/app.h"

#include <cstdio>
#include <cstring>

#include "app/credits.h"
#include "app/intro.h"
#include "app/lang.h"
#include "app/lessons.h"
#include "app/menu.h"
#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

int16_t NLess = 0;
char SprName[26] = "";
int16_t OldMsi = 0;
int16_t prcolare = 102;
int16_t prcolbke = 105;

const char* ExitMessageFormat(int16_t status) {
    switch (status) {
        case 0: return "";
        case -1:
        case 1: return "\n\tInsufficient Memory %d";
        case -2:
        case 2: return "\n\tFile not found %d";
        case -3:
        case 3: return "\n\tRead Error - Code %d";
        default: return "\n  Error %d";
    }
}

void _myexit() {
    NUMyLoadGraph();
    NOffGraph();
    donetext();
}

int myexit(int16_t status) {
    if (status == 0) {
        if (!MySure(t0000end[Lang])) return 0;
        Credits();
        _myexit();
        platform::terminate(0);
    }
    _myexit();
    std::printf(ExitMessageFormat(status), status);
    std::printf("\n");
    std::fflush(stdout);
    platform::terminate(status);
}

void ExitLess() {
    NFillWind(0, 0, 319, 199, 0);
    NFadePaletteOut(0, 255, 20);
    NUMyLoadGraph();
}

int MyLoadGraph(const char* path) {
    std::strncpy(SprName, path, sizeof SprName - 1);
    SprName[sizeof SprName - 1] = 0;
    OldMsi = MSi;
    return NLoadGraph(path);
}

void NUMyLoadGraph() { NUnLoadGraph(); }

int MyReload() {
    NUnLoadGraph();
    MSi = OldMsi;
    return NLoadGraph(SprName);
}

void LoadGraphOrExit(const char* path) {
    if (int status = MyLoadGraph(path); status != 0) myexit(static_cast<int16_t>(status));
}

void VeldaroMain() {
    if (int status = NInitGraph(); status != 0) myexit(static_cast<int16_t>(status));
    if (InitTextVga() == -1) myexit(2);
    if (StartMouse() == -1) Sq_Hot = OldSq_Hot = 0;
    prcolare = 102;
    prcolbke = 105;
    Intro();
    prcolare = 172;
    prcolbke = 204;
    Lang = SelectLang();
    InitDrawBoard();
    int16_t previous = 0;
    for (;;) {
        prcolare = 172;
        prcolbke = 204;
        NLess = menu(NLess);
        prcolare = 102;
        prcolbke = 105;
        if (NLess >= 0 && NLess < 24 && LessonTable[NLess]) {
            LessonTable[NLess]();
            ExitLess();
        }
        if (NLess >= 0 && NLess < 24) {
            LessSelected[previous] = 0;
            LessSelected[NLess] = 1;
            previous = NLess;
        }
    }
}
