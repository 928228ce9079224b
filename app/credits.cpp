#include "app/credits.h"

#include "app/app.h"
#include "app/testi.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

namespace {

// The roles in every language (the texts cred...), each with what it made; the last lines say
// under which licences the course is given and where it lives.
struct CreditLine {
    int16_t y;
    const LangText* text;
};

const CreditLine kCredits[] = {
    {0, &credTitle},        {20, &credContents},    {40, &credCoding},
    {50, &credGraphics},    {60, &credMoreCoding},  {70, &credTesting},
    {80, &credMoreTesting}, {90, &credLicence},     {110, &credProject},
};

}  // namespace

void Credits() {
    NUMyLoadGraph();
    if (int status = NLoadGraph(".\\spr\\_cred.spr"); status != 0) myexit(static_cast<int16_t>(status));
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    textcolorvga(1, 0, 0);
    for (const CreditLine& line : kCredits) _textvga(1, 0, line.y, (*line.text)[Lang]);
    NRaster();
    NRefreshScreen();
    NSetPalette();
    // A key or a click ends it; the pointer is not drawn, as the credits file has none.
    for (;;) {
        if (platform::kbhit()) {
            if (platform::getch() == 0) platform::getch();
            return;
        }
        if (MousePress() > 0) return;
    }
}
