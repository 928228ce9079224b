// The engine's only way to the screen, the keyboard and the time of day. The play screen plugs in
// its own functions; command-line tools and tests plug in the ones they need and leave the others
// empty, and an empty hook does nothing (no command, no stop key, nothing shown, a clock that
// stands at midnight).
#pragma once

#include <cstdint>
#include <string>

#include "engine/board.h"
#include "texts/catalogue.h"

namespace engine {

// The time of day as the clocks read it.
struct TimeOfDay {
    uint16_t hour;  // 0..23
    uint16_t minute;
    uint16_t second;
    uint16_t hundredth;
};

struct EngineHooks {
    // Reads the player's next action on the play screen and answers its action code: 120 a move
    // picked with two squares (its four characters "E2E4" and a terminating zero then in move,
    // which holds 5 bytes), 64 play a move, 65 take back, 66 replay, 67 hint, 110 leave, or a
    // function key's code (0x3B00 new game, 0x3C00 turn the board, 0x3F00 level chosen,
    // 0x4100 save, 0x4200 load). With wait set it waits for an action; without, it takes one
    // step and answers 0 when no action is complete yet.
    int (*readaction)(char* move, bool wait) = nullptr;
    // True when the player asks the engine to stop thinking and play (the space bar).
    bool (*stopkey)() = nullptr;
    // Shows a move made on the board (forward, or taken back when back is set).
    void (*showmove)(const MoveRec& move, bool back) = nullptr;
    // Shows a text of the engine (an error) in a message box.
    void (*showmessage)(const LangText& text) = nullptr;
    // Refuses the player's move from origin to target (engine squares) with that text ("Illegal
    // move", "You're in check"); the position is the one the move was tried in. Without it the
    // text goes to showmessage.
    void (*refusemove)(const LangText& text, int origin, int target) = nullptr;

    // Game control on the play screen: the comment line cleared; the piece the player promotes
    // a pawn to (an engine piece type); the move list redrawn for the move of that movtab ply
    // with n plies played before it; a comment of the game-end test shown (cause 1 checkmate,
    // 2 stalemate, 3 mate in n, 4 check, 5 fifty moves, 6 threefold repetition, 8 loading,
    // 9 saving).
    void (*clearcomments)() = nullptr;
    int16_t (*askpromotion)() = nullptr;
    void (*showmovelist)(int16_t n, int ply) = nullptr;
    void (*showcomment)(int cause, int n) = nullptr;

    // The time of day with hundredths of a second (any monotonic source will do; the clocks
    // correct a run past midnight).
    void (*timeofday)(TimeOfDay& now) = nullptr;
    // The calendar time in seconds, the seed of the random bonus of the two weakest levels.
    uint32_t (*calendartime)() = nullptr;
    // Shows a game clock that has just been stopped: its colour and its total in seconds.
    void (*showtime)(int16_t color, double seconds) = nullptr;

    // The player's input between the moves of a search. scankeys reads what has come (while the
    // engine thinks on its own time only when the stop key was pressed) and answers true when a
    // command is there. The search then takes its line off the board and calls takecommand,
    // which interprets the command (a move picked is matched against the legal moves) and
    // answers its code: 3 play now, 12 the player's move (stored in move), 13 leave, another
    // code for any other command, or -1 when nothing is left of it. dropcommand forgets a
    // command the search does not act on; enterkeymove enters the matched move as the player's
    // move (store it at ply depth + 1 and make it with makemove, showing it).
    bool (*scankeys)() = nullptr;
    int (*takecommand)(MoveRec& move) = nullptr;
    void (*dropcommand)() = nullptr;
    void (*enterkeymove)() = nullptr;

    // Where a file of the engine lies: the opening book among the program's data files
    // (datafile set), the saved game among the learner's files. Without a hook both are read
    // and written in the current directory under their own names.
    std::string (*filepath)(const char* name, bool datafile) = nullptr;

    // Waits a few milliseconds: the engine has nothing to compute while a weaker strength takes
    // its time (without it, that time passes polling scankeys).
    void (*pause)() = nullptr;

    // Called after every iteration of the search with mainline, mainevalu, maxdepth and the
    // node count up to date (a protocol front end reports them).
    void (*iterationdone)() = nullptr;
};

inline EngineHooks hooks;

inline int hookreadaction(char* move, bool wait) {
    return hooks.readaction ? hooks.readaction(move, wait) : 0;
}
inline bool hookstopkey() {
    return hooks.stopkey ? hooks.stopkey() : false;
}
inline void hookshowmove(const MoveRec& move, bool back) {
    if (hooks.showmove) hooks.showmove(move, back);
}
inline void hookshowmessage(const LangText& text) {
    if (hooks.showmessage) hooks.showmessage(text);
}
inline void hookrefusemove(const LangText& text, int origin, int target) {
    if (hooks.refusemove)
        hooks.refusemove(text, origin, target);
    else
        hookshowmessage(text);
}
inline void hookclearcomments() {
    if (hooks.clearcomments) hooks.clearcomments();
}
// A queen when nobody is there to choose.
inline int16_t hookaskpromotion() {
    return hooks.askpromotion ? hooks.askpromotion() : queen;
}
inline void hookshowmovelist(int16_t n, int ply) {
    if (hooks.showmovelist) hooks.showmovelist(n, ply);
}
inline void hookshowcomment(int cause, int n) {
    if (hooks.showcomment) hooks.showcomment(cause, n);
}
inline TimeOfDay hooktimeofday() {
    TimeOfDay now{0, 0, 0, 0};
    if (hooks.timeofday) hooks.timeofday(now);
    return now;
}
inline uint32_t hookcalendartime() {
    return hooks.calendartime ? hooks.calendartime() : 0;
}
inline void hookshowtime(int16_t color, double seconds) {
    if (hooks.showtime) hooks.showtime(color, seconds);
}
inline bool hookscankeys() {
    return hooks.scankeys ? hooks.scankeys() : false;
}
inline int hooktakecommand(MoveRec& move) {
    return hooks.takecommand ? hooks.takecommand(move) : -1;
}
inline void hookdropcommand() {
    if (hooks.dropcommand) hooks.dropcommand();
}
inline void hookenterkeymove() {
    if (hooks.enterkeymove) hooks.enterkeymove();
}
inline std::string hookfilepath(const char* name, bool datafile) {
    return hooks.filepath ? hooks.filepath(name, datafile) : std::string(name);
}
inline void hookpause() {
    if (hooks.pause) hooks.pause();
}
inline void hookiterationdone() {
    if (hooks.iterationdone) hooks.iterationdone();
}

}  // namespace engine
