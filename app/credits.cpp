#include "app/credits.h"

#include "app/app.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

namespace {

struct CreditLine {
    int16_t y;
    const char* text;
};

const CreditLine kCredits[] = {
    {0, "Veldaro - CREDITS"},
    {20, "Chess contents by the Veldaro chess team"},
    {40, "Coding by the Veldaro maintainers"},
    {50, "Graphics by the Veldaro maintainers"},
    {60, "Additional coding by Veldaro contributors"},
    {70, "Testing by the Veldaro maintainers"},
    {80, "Additional testing by our learners"},
    {90, "Directed by the Veldaro maintainers"},
    {110, "Produced by the Veldaro project"},
};

}  // namespace

void Credits() {
    NUMyLoadGraph();
    if (int status = NLoadGraph(".\\spr\\_cred.spr"); status != 0) myexit(static_cast<int16_t>(status));
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    textcolorvga(1, 0, 0);
    for (const CreditLine& line : kCredits) _textvga(1, 0, line.y, line.text);
    NRaster();
    NRefreshScreen();
    NSetPalette();
    if (platform::getch() == 0) platform::getch();
}
