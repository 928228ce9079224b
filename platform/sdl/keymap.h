// Which BIOS key codes an SDL key press stands for.
#pragma once

#include <SDL.h>

namespace platform::sdl {

struct KeyPress {
    int count = 0;         // codes to queue: 0, 1, or 2 for an extended key (0, scan code)
    int codes[2] = {0, 0};
    bool swallowText = false;  // the key's text event must not arrive as a character as well
    bool fullScreen = false;   // Alt+Enter
};

// Printable characters come through SDL's text events; this handles every other key the
// program reads, and keeps Ctrl and Alt combinations from also arriving as text.
KeyPress translateKey(SDL_Keycode sym, Uint16 mod);

}  // namespace platform::sdl
