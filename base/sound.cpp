#include "base/sound.h"

#include <new>

#include "base/exit.h"
#include "gfx/gfx.h"
#include "textvga/textvga.h"

uint8_t SoundOn = 1;
void (*SoundSwitched)() = nullptr;

namespace {

// The text panel's last line (line 13), where the switch is said.
constexpr int kLeft = 9, kTop = 178, kRight = 102, kBottom = 185;
constexpr unsigned kShownMs = 900;

}  // namespace

void SoundCue(platform::Cue cue) {
    if (SoundOn) platform::playCue(cue);
}

void SwitchSound() {
    SoundOn = SoundOn ? 0 : 1;
    if (SoundSwitched) SoundSwitched();
    // What the line showed comes back afterwards, whatever the screen is.
    uint8_t* save = new (std::nothrow) uint8_t[NSaveLen(kLeft, kTop, kRight, kBottom)];
    if (!save) myexit(-1);
    NSaveWind(kLeft, kTop, kRight, kBottom, save);
    settextcolorvga(1, 1, 0);
    _textvga(1, kLeft, kTop, "           ");
    _textvga(1, kLeft + 6, kTop, "           ");
    _textvga(1, kLeft, kTop, (SoundOn ? tSoundOn : tSoundOff)[Lang]);
    settextcolorvga(1, 0, 0);
    NRefreshWind(kLeft, kTop, kRight, kBottom);
    platform::delayMs(kShownMs);
    NBackWind(save);
    delete[] save;
    NRefreshWind(kLeft, kTop, kRight, kBottom);
}
