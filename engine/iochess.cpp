/*
 * Turns the player's actions into commands and moves, and enters moves into the game. readcom
 * leaves a command text and a code in the shared state, smalltalk interprets them, and takecommand
 * hands the result to the search. A move typed as two squares is matched by parsemove, which
 * leaves it in keymove; enterkeymove then plays it through entermove. Most functions pass results
 * on through command, curopt, fromreadopt and keymove rather than return values, so the order of
 * calls matters.
 */
#include "engine/iochess.h"

#include <cstdio>
#include <cstring>

#include "engine/hooks.h"
#include "engine/movgen.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/timelib.h"

namespace engine {

// Indexed by command code. The two blank names are not empty strings, so thereIsCommand accepts
// them while noCommand, which looks for a capital, does not.
const char* const strComm[commandcount] = {
    "QUIT",     "NEWGAME",  "TURNBOARD",   "PLAYMOVE",  "BACKMOVE", "LEVEL", "HINTMOVE",
    "SAVEGAME", "LOADGAME", "FORWARDMOVE", "EDITBOARD", "PVVALUE",  "    ",  " "};

namespace {

constexpr int16_t movecode = 12;
constexpr int16_t leavecode = 13;

bool ismove(const MoveRec& m) {
    return m.movpiece != empty;
}

bool ispromotion(const MoveRec& m) {
    return m.spe != 0 && m.movpiece != king && m.movpiece != pawn;
}

// The first legal move of player after the move of ply depth, or none.
bool haslegalmove() {
    // The generator works for the ply at depth, so depth is raised for the test and must be
    // lowered on the way out. An empty move from movgen ends the list.
    ++state.depth;
    initmovgen();
    bool found = false;
    while (!found) {
        movgen();
        if (!ismove(state.next)) break;
        found = illegalmove(state.next) == 0;
    }
    --state.depth;
    return found;
}

}  // namespace

// ---- Game control ------------------------------------------------------------------------

void entermove() {
    // A reference into the history, so the piece chosen below changes the stored move itself.
    MoveRec& move = plymove(state.depth + 1);
    hookclearcomments();
    if (ispromotion(move) && move.movpiece == queen && state.control == 0) {
        const int16_t chosen = hookaskpromotion();
        // An answer outside queen to knight is ignored and the queen stays.
        if (chosen >= queen && chosen <= knight) move.movpiece = chosen;
    }
    // Has to come before makemove, while depth + 1 still names this move.
    hookshowmovelist(state.moveno, state.depth + 1);
    makemove(move);
    hookshowmove(move, false);
    printcomment();
    startclock(state.programcolor);
}

void enterkeymove() {
    plymove(state.depth + 1) = state.keymove;
    state.playermove = state.keymove;
    clearhint();
    entermove();
}

// Runs after makemove, so player is the side that must now answer. Only one comment is shown, and
// a later test can replace an earlier cause: a check is reported instead of a mate in n.
void printcomment() {
    const bool legal = haslegalmove();
    const bool incheck = attacks(state.opponent, state.piecetab[state.player][0].isquare) != 0;
    int cause = 0;
    int n = 0;
    if (!legal) {
        state.EndGame = 1;
        if (state.exercise) state.control = 3;
        cause = incheck ? 1 : 2;
        state.endCause = static_cast<uint8_t>(cause);
    } else if (state.hintevalu >= 29824) {
        // A forced mate found by the engine: its moves still needed.
        cause = 3;
        // The count shrinks as the value nears 31936: 31424 leaves 512 and gives 2, while the
        // threshold 29824 leaves 2112 and gives 8.
        n = (31936 - state.hintevalu) / 256;
    }
    if (incheck && legal) {
        cause = 4;
    } else if (fiftymovecnt() >= 100) {
        cause = 5;
        state.endCause = 5;
        if (state.exercise) state.control = 3;
    } else if (repetition(0) >= 3) {
        cause = 6;
        // endCause has its own numbering: repetition is 3 here but 6 as a comment, where 3 means
        // mate in n.
        state.endCause = 3;
        if (state.exercise) state.control = 3;
    }
    if (cause != 0) hookshowcomment(cause, n);
}

void printhint(const MoveRec* line) {
    const MoveRec hint = line[0];
    if (!ismove(hint)) return;
    for (int i = 0; i < 2; ++i) {
        makemove(hint);
        hookshowmove(hint, false);
        takebackmove(hint);
        hookshowmove(hint, true);
    }
}

// ---- Commands and move input -------------------------------------------------------------

int16_t code2opt(int action) {
    // Not a pure lookup: a new game and a take-back also clear EndGame. While EndGame is set,
    // play, hint and replay answer 0 and so produce no command.
    switch (action) {
        case 0x3B00:
            state.EndGame = 0;
            return 1;
        case 0x3C00:
            return 2;
        case 64:
            return state.EndGame ? 0 : 3;
        case 65:
            state.EndGame = 0;
            return 4;
        case 0x3F00:
            return 5;
        case 67:
            return state.EndGame ? 0 : 6;
        case 0x4100:
            return 7;
        case 0x4200:
            return 8;
        case 66:
            return state.EndGame ? 0 : 9;
        case 110:
            return leavecode;
        default:
            return 0;
    }
}

void readcom(bool wait) {
    char move[5] = "";
    const int action = hookreadaction(move, wait);
    // A picked move also has code 0; only the text in command tells it from no action. When
    // neither branch below applies, command keeps its old text, which is why scankeys empties it
    // first.
    state.fromreadopt = state.curopt = code2opt(action);
    if (state.curopt != 0) {
        std::snprintf(state.command, sizeof state.command, "%s", strComm[state.curopt]);
    } else if (action == 120) {
        move[4] = 0;
        std::snprintf(state.command, sizeof state.command, "%s", move);
    }
}

bool scankeys() {
    emptyCommand();
    // The stop key is polled only during analysis, as the first condition already decides
    // otherwise.
    if (state.analysis == 0 || hookstopkey()) readcom(false);
    return thereIsCommand() != 0;
}

int thereIsCommand() {
    return state.command[0] != 0;
}

void emptyCommand() {
    state.command[0] = 0;
}

void mainoption() {
    // Picks up the code parsemove may have put in fromreadopt, so a matched move becomes code 12
    // at the next call.
    state.curopt = state.fromreadopt;
}

void setCommandMove() {
    // The mixed case keeps this text distinct from the upper-case command names and from squares
    // such as "E2E4".
    std::snprintf(state.command, sizeof state.command, "Move");
}

int testCommandMove() {
    return std::strcmp(state.command, "Move") == 0;
}

int noCommand() {
    return !(state.command[0] >= 'A' && state.command[0] <= 'Z');
}

int calcsquare(char file, char rank) {
    if (file < 'A' || file > 'H' || rank < '1' || rank > '8') return -1;
    // "E4" gives 4 + 16 * 3 = 52.
    return (file - 'A') + 16 * (rank - '1');
}

int isCommandMove(int& target, int& origin) {
    // Only the length is tested. Characters that name no square give -1, which matches no
    // generated move, so parsemove refuses them as illegal.
    if (std::strlen(state.command) != 4) return 0;
    origin = calcsquare(state.command[0], state.command[1]);
    target = calcsquare(state.command[2], state.command[3]);
    return 1;
}

void parsemove() {
    int target = -1, origin = -1;
    if (!isCommandMove(target, origin)) return;
    ++state.depth;
    state.keymove = zeromove;
    initmovgen();
    for (movgen(); ismove(state.next); movgen()) {
        // The first match wins. Promotions to different pieces share both squares, so the player's
        // choice is left to entermove.
        if (state.next.newsquare == target && state.next.oldsquare == origin) {
            state.keymove = state.next;
            break;
        }
    }
    // A refusal is shown on the position the move was tried in, depth back where it was.
    if (!ismove(state.keymove)) {
        --state.depth;
        hookrefusemove(wrgMoveMsg, origin, target);
        // Emptying the command after a refusal is what makes takecommand answer -1.
        emptyCommand();
    } else if (illegalmove(state.keymove)) {
        --state.depth;
        hookrefusemove(wrgMoveCheckMsg, origin, target);
        emptyCommand();
    } else {
        --state.depth;
        setCommandMove();
        state.fromreadopt = movecode;
    }
}

void smalltalk() {
    switch (state.curopt) {
        case 0:
            if (noCommand()) {
                error(wrgInputMsg);
                emptyCommand();
            } else if (!state.analysis) {
                // During analysis the text is left unmatched, and takecommand answers 0 for it.
                parsemove();
            }
            break;
        case 6:
            // Without analysis or a stored hint the command stays, so takecommand passes code 6 on
            // to its caller.
            if (state.analysis || ismove(state.hintline[0])) {
                printhint(state.analysis ? state.mainline : state.hintline);
                emptyCommand();
            }
            break;
        default:
            break;
    }
}

void error(const LangText& text) {
    hookshowmessage(text);
}

int takecommand(MoveRec& move) {
    // Must precede smalltalk, which branches on curopt.
    mainoption();
    smalltalk();
    if (!thereIsCommand()) return -1;
    if (testCommandMove()) {
        // keymove, the text "Move" and fromreadopt 12 stay set, so the move can still be entered
        // later.
        if (ispromotion(state.keymove)) return 0;
        move = state.keymove;
        return movecode;
    }
    return state.curopt;
}

}  // namespace engine
