/*
 * Maps a browser key name with its Ctrl and Alt state to codes, the first matching test winning:
 * named keys, then the Alt letters, then single printable characters. The event pump queues the
 * codes, while veldaro_reads_key looks only at whether there are any.
 */
#include "platform/web/keymap.h"

#include "platform/platform.h"

namespace platform::web {

namespace {
KeyPress plain(int c) { return KeyPress{1, {c, 0}}; }
KeyPress extended(int scan) { return KeyPress{2, {0, scan}}; }
}  // namespace

KeyPress translateKey(const std::string& name, bool ctrl, bool alt) {
    struct Named {
        const char* name;
        int scan;
    };
    static const Named extendedKeys[] = {
        {"ArrowUp", key::Up},   {"ArrowDown", key::Down}, {"Insert", key::Insert},
        {"Delete", key::Delete}, {"End", key::End},       {"F1", key::F1},
        {"F2", key::F2},         {"F5", key::F5},         {"F7", key::F7},
        {"F8", key::F8},
    };
    // Alt+Enter gives count 0, so the page is told that the program does not read it.
    if (name == "Enter") return alt ? KeyPress{} : plain(ctrl ? key::CtrlEnter : key::Enter);
    if (name == "Backspace") return plain(ctrl ? key::CtrlBackspace : key::Backspace);
    if (name == "Escape") return plain(key::Esc);
    if (name == "ArrowLeft") return extended(ctrl ? key::CtrlLeft : key::Left);
    if (name == "ArrowRight") return extended(ctrl ? key::CtrlRight : key::Right);
    for (const Named& k : extendedKeys)
        if (name == k.name) return extended(k.scan);
    // Shift or Caps Lock turns the reported name from m into M, so both are compared.
    if (alt && (name == "m" || name == "M")) return extended(key::AltM);
    if (alt && (name == "s" || name == "S")) return extended(key::AltS);
    // A printable character, unless Ctrl or Alt makes it a command of the browser's.
    if (name.size() == 1 && !ctrl && !alt && name[0] >= 32 && name[0] < 127) return plain(name[0]);
    return KeyPress{};
}

}  // namespace platform::web
