/*
 * Turns an SDL key symbol and its modifier state into the codes to queue. Named keys are settled
 * in a switch, the two Alt letters are tested after it, and whatever is left yields no codes, so
 * that plain characters come in by their text events alone.
 */
#include "platform/sdl/keymap.h"

#include "platform/platform.h"

namespace platform::sdl {

namespace {
KeyPress plain(int c) { return KeyPress{1, {c, 0}, false, false}; }
// swallowText is set so that a text event following Alt+M cannot add an m after the codes 0 and
// key::AltM.
KeyPress extended(int scan) { return KeyPress{2, {0, scan}, true, false}; }
}  // namespace

KeyPress translateKey(SDL_Keycode sym, Uint16 mod) {
    const bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Tested before Ctrl, so Ctrl+Alt+Enter switches full screen too; with count 0 nothing
            // is queued.
            if (alt) return KeyPress{0, {0, 0}, true, true};
            return plain(ctrl ? key::CtrlEnter : key::Enter);
        case SDLK_BACKSPACE: return plain(ctrl ? key::CtrlBackspace : key::Backspace);
        case SDLK_ESCAPE: return plain(key::Esc);
        case SDLK_UP: return extended(key::Up);
        case SDLK_DOWN: return extended(key::Down);
        case SDLK_LEFT: return extended(ctrl ? key::CtrlLeft : key::Left);
        case SDLK_RIGHT: return extended(ctrl ? key::CtrlRight : key::Right);
        case SDLK_INSERT: return extended(key::Insert);
        case SDLK_DELETE: return extended(key::Delete);
        case SDLK_END: return extended(key::End);
        case SDLK_F1: return extended(key::F1);
        case SDLK_F2: return extended(key::F2);
        case SDLK_F5: return extended(key::F5);
        case SDLK_F7: return extended(key::F7);
        case SDLK_F8: return extended(key::F8);
        default: break;
    }
    if (alt && sym == SDLK_m) return extended(key::AltM);
    if (alt && sym == SDLK_s) return extended(key::AltS);
    KeyPress none;
    none.swallowText = ctrl || alt;  // no other Ctrl or Alt combination is a key of the program
    return none;
}

}  // namespace platform::sdl
