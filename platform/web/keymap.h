// Which BIOS key codes a browser key press stands for.
#pragma once

#include <string>

namespace platform::web {

struct KeyPress {
    int count = 0;  // codes to queue: 0, 1, or 2 for an extended key (0, scan code)
    int codes[2] = {0, 0};
};

// A key by the browser's name for it (KeyboardEvent.key: "Enter", "ArrowLeft", "F7", "m", "e")
// with its Ctrl and Alt state. Keys the program does not read give no code.
KeyPress translateKey(const std::string& name, bool ctrl, bool alt);

}  // namespace platform::web
