#include "lessons/l13a.h"

#include "app/panel.h"
#include "base/exit.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/playmode.h"

namespace {

void copyInitPos(int8_t* position) {
    for (int s = 0; s < 64; ++s) position[s] = static_cast<int8_t>(InitPos[s]);
}

}  // namespace

int8_t L13Pos[64] = {12, 11, 10, 9,  8,  10, 11, 12, 13, 13, 13, 13, 13, 13, 13, 13,
                     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                     7,  7,  7,  7,  7,  7,  7,  7,  6,  5,  4,  3,  2,  4,  5,  6};
const uint8_t L13Input[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const uint8_t L13Output[11] = {1, 2, 3, 0, 0, 5, 6, 7, 8, 10, 13};

void L13a() {
    PlayRefresh = 1;
    MSi = 20;
    LoadGraphOrExit(".\\spr\\_board.spr");
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    ClearTable();
    NRaster();
    NRefreshScreen();
    // The palette is faded in by play mode when it first waits for the learner.
    for (;;) {
        MainPlay(DefLevel, 0, 1, L13Pos, NewGame, L13Input, L13Output, 0);
        if (MenuR()) break;
        NewGame = 1;
        copyInitPos(L13Pos);
    }
    NewGame = 0;
}
