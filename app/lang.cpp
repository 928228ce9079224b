#include "app/lang.h"

#include "app/app.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

namespace {

int16_t languageOfKey(int c) {
    switch (c) {
        case 'I': case 'i': return 0;
        case 'G': case 'g': return 1;
        case 'F': case 'f': return 2;
        case 'D': case 'd': return 3;
        case 'E': case 'e': return 4;
        default: return -1;
    }
}

int16_t languageAt(int16_t x, int16_t y) {
    if (y < 120 || y > 140) return -1;
    static const int16_t ranges[5][2] = {{20, 70}, {80, 123}, {135, 180}, {195, 240}, {248, 301}};
    for (int16_t i = 0; i < 5; ++i)
        if (x >= ranges[i][0] && x <= ranges[i][1]) return i;
    return -1;
}

}  // namespace

int16_t SelectLang() {
    MSi = 2;
    if (MyLoadGraph(".\\spr\\_menu.spr") != 0) myexit(2);
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 209);
    NPlotBlob(0, 0, 1);
    textcolorvga(1, 240, 209);
    _textvga(1, 20, 150, "   I      GB      F       D       E");
    settextcolorvga(1, 0, 0);
    NRefreshScreen();
    NFadePaletteIn(0, 255, 20);
    NSetPalette();
    int16_t choice = -1;
    while (choice < 0) {
        if (platform::kbhit()) {
            int c = platform::getch();
            if (c == 0) {
                // End (and the window's close button) ends the program here at once: there is
                // no language yet to ask in. Any other extended key chooses nothing.
                if (platform::getch() == platform::key::End) {
                    _myexit();
                    platform::terminate(0);
                }
                continue;
            }
            choice = languageOfKey(c);
        } else if (MousePresent != -1) {
            int16_t status, presses, x, y;
            GetMousePress(0, status, presses, x, y);
            if (presses) choice = languageAt(x, y);
        }
    }
    StopMs();
    NFadePaletteOut(0, 255, 20);
    NUMyLoadGraph();
    return choice;
}
