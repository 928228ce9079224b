#include "app/lang.h"

#include "app/app.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

int16_t LastLang = -1;

namespace {

// The words of the progress file's "Language" line, in the order of Lang.
const char* const kLanguageWords[5] = {"it", "en", "fr", "de", "es"};

// The flags from left to right, in the order of Lang: the x ranges a click chooses them by,
// at y 120..140.
constexpr int16_t kFlags[5][2] = {{20, 70}, {80, 123}, {135, 180}, {195, 240}, {248, 301}};

// The frame around the flag of the language chosen last time.
void frameFlag(int16_t lang) {
    const int16_t x1 = kFlags[lang][0] - 3, x2 = kFlags[lang][1] + 3;
    NFillWind(x1, 116, x2, 117, 240);
    NFillWind(x1, 143, x2, 144, 240);
    NFillWind(x1, 116, x1 + 1, 144, 240);
    NFillWind(x2 - 1, 116, x2, 144, 240);
}

int16_t languageOfKey(int c) {
    switch (c) {
        case 'I': case 'i': return 0;
        case 'G': case 'g': return 1;
        case 'F': case 'f': return 2;
        case 'D': case 'd': return 3;
        case 'E': case 'e': return 4;
        case 13: return LastLang;  // Enter: the language of last time, when there is one
        default: return -1;
    }
}

int16_t languageAt(int16_t x, int16_t y) {
    if (y < 120 || y > 140) return -1;
    for (int16_t i = 0; i < 5; ++i)
        if (x >= kFlags[i][0] && x <= kFlags[i][1]) return i;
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
    if (LastLang >= 0 && LastLang < 5) frameFlag(LastLang);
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
    LastLang = choice;
    return choice;
}

std::string LanguageText() {
    return LastLang >= 0 && LastLang < 5 ? kLanguageWords[LastLang] : "";
}

bool TakeLanguage(const std::string& words) {
    LastLang = -1;
    if (words.empty()) return true;
    for (int16_t i = 0; i < 5; ++i)
        if (words == kLanguageWords[i]) LastLang = i;
    return LastLang != -1;
}
