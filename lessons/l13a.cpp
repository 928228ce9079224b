#include "lessons/l13a.h"

#include "app/lessons.h"
#include "app/panel.h"
#include "base/exit.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/playmode.h"

namespace {

// The initial position (InitPos is a constant table, ready before this is made).
std::array<int8_t, 64> initialPosition() {
    std::array<int8_t, 64> p;
    for (int s = 0; s < 64; ++s) p[s] = static_cast<int8_t>(InitPos[s]);
    return p;
}

}  // namespace

std::array<int8_t, 64> L13Pos = initialPosition();
const uint8_t L13Input[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const uint8_t L13Output[11] = {1, 2, 3, 0, 0, 5, 6, 7, 8, 10, 13};

Result L13a() {
    PlayRefresh = 1;
    MSi = 20;
    LoadGraphOrExit(".\\spr\\_board.spr");
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    ClearTable();
    NRaster();
    NRefreshScreen();
    // The palette is faded in by play mode when it first waits for the learner.
    if (NewGame && ResumeFreePlay()) NewGame = 0;  // the game of an earlier run goes on
    for (;;) {
        MainPlay(DefLevel, 0, 1, L13Pos.data(), NewGame, L13Input, L13Output, 0);
        if (MenuR()) break;  // the play screen's Alt+M
        NewGame = 1;
        L13Pos = initialPosition();
    }
    NewGame = 0;
    return Result::Menu;  // free play is left for the menu only
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL13a(ExerciseWriter& out);
extern const LessonEntry Lesson13Entry = {
    .slot = 23, .number = "13.", .title = &tm13000, .run = L13a, .dump = DumpL13a};
