// The engine's only way to the screen and the keyboard. The play screen plugs in its own
// functions; command-line tools and tests leave the ones they do not need empty, and an empty
// hook does nothing (no command, no stop key, nothing shown).
#pragma once

#include "engine/board.h"

namespace engine {

struct EngineHooks {
    // Reads one action of the player into text (a command name, or the four characters of a
    // move picked on the board) and returns its command code, 0 when nothing has come.
    int (*readcommand)(char* text, int size) = nullptr;
    // True when the player asks the engine to stop thinking and play (the space bar).
    bool (*stopkey)() = nullptr;
    // Shows a move made on the board (forward, or taken back when back is set).
    void (*showmove)(const MoveRec& move, bool back) = nullptr;
    // Shows a text of the engine (an error, a game-end comment) to the player.
    void (*showmessage)(const char* text) = nullptr;
};

inline EngineHooks hooks;

inline int hookreadcommand(char* text, int size) {
    return hooks.readcommand ? hooks.readcommand(text, size) : 0;
}
inline bool hookstopkey() {
    return hooks.stopkey ? hooks.stopkey() : false;
}
inline void hookshowmove(const MoveRec& move, bool back) {
    if (hooks.showmove) hooks.showmove(move, back);
}
inline void hookshowmessage(const char* text) {
    if (hooks.showmessage) hooks.showmessage(text);
}

}  // namespace engine
