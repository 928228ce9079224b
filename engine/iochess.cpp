#include "engine/iochess.h"

#include <cstdio>
#include <cstring>

#include "engine/hooks.h"
#include "engine/movgen.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/timelib.h"

namespace engine {

int16_t control = 0;
int16_t exercise = 0;
uint8_t EndGame = 0;
uint8_t endCause = 0;
MoveRec playermove = zeromove;

char command[commandsize] = "";
int16_t curopt = 0;
int16_t fromreadopt = 0;
MoveRec keymove = zeromove;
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
    ++depth;
    initmovgen();
    bool found = false;
    while (!found) {
        movgen();
        if (!ismove(next)) break;
        found = illegalmove(next) == 0;
    }
    --depth;
    return found;
}

}  // namespace

// ---- Game control ------------------------------------------------------------------------

void entermove() {
    MoveRec& move = plymove(depth + 1);
    hookclearcomments();
    if (ispromotion(move) && move.movpiece == queen && control == 0) {
        const int16_t chosen = hookaskpromotion();
        if (chosen >= queen && chosen <= knight) move.movpiece = chosen;
    }
    hookshowmovelist(moveno, depth + 1);
    makemove(move);
    hookshowmove(move, false);
    printcomment();
    startclock(programcolor);
}

void enterkeymove() {
    plymove(depth + 1) = keymove;
    playermove = keymove;
    clearhint();
    entermove();
}

void printcomment() {
    const bool legal = haslegalmove();
    const bool incheck = attacks(opponent, piecetab[player][0].isquare) != 0;
    int cause = 0;
    int n = 0;
    if (!legal) {
        EndGame = 1;
        if (exercise) control = 3;
        cause = incheck ? 1 : 2;
        endCause = static_cast<uint8_t>(cause);
    } else if (hintevalu >= 29824) {
        // A forced mate found by the engine: its moves still needed.
        cause = 3;
        n = (31936 - hintevalu) / 256;
    }
    if (incheck && legal) {
        cause = 4;
    } else if (fiftymovecnt() >= 100) {
        cause = 5;
        endCause = 5;
        if (exercise) control = 3;
    } else if (repetition(0) >= 3) {
        cause = 6;
        endCause = 3;
        if (exercise) control = 3;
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
    switch (action) {
        case 0x3B00:
            EndGame = 0;
            return 1;
        case 0x3C00:
            return 2;
        case 64:
            return EndGame ? 0 : 3;
        case 65:
            EndGame = 0;
            return 4;
        case 0x3F00:
            return 5;
        case 67:
            return EndGame ? 0 : 6;
        case 0x4100:
            return 7;
        case 0x4200:
            return 8;
        case 66:
            return EndGame ? 0 : 9;
        case 110:
            return leavecode;
        default:
            return 0;
    }
}

void readcom(bool wait) {
    char move[5] = "";
    const int action = hookreadaction(move, wait);
    fromreadopt = curopt = code2opt(action);
    if (curopt != 0) {
        std::snprintf(command, sizeof command, "%s", strComm[curopt]);
    } else if (action == 120) {
        move[4] = 0;
        std::snprintf(command, sizeof command, "%s", move);
    }
}

bool scankeys() {
    emptyCommand();
    if (analysis == 0 || hookstopkey()) readcom(false);
    return thereIsCommand() != 0;
}

int thereIsCommand() {
    return command[0] != 0;
}

void emptyCommand() {
    command[0] = 0;
}

void mainoption() {
    curopt = fromreadopt;
}

void setCommandMove() {
    std::snprintf(command, sizeof command, "Move");
}

int testCommandMove() {
    return std::strcmp(command, "Move") == 0;
}

int noCommand() {
    return !(command[0] >= 'A' && command[0] <= 'Z');
}

int calcsquare(char file, char rank) {
    if (file < 'A' || file > 'H' || rank < '1' || rank > '8') return -1;
    return (file - 'A') + 16 * (rank - '1');
}

int isCommandMove(int& target, int& origin) {
    if (std::strlen(command) != 4) return 0;
    origin = calcsquare(command[0], command[1]);
    target = calcsquare(command[2], command[3]);
    return 1;
}

void parsemove() {
    int target = -1, origin = -1;
    if (!isCommandMove(target, origin)) return;
    ++depth;
    keymove = zeromove;
    initmovgen();
    for (movgen(); ismove(next); movgen()) {
        if (next.newsquare == target && next.oldsquare == origin) {
            keymove = next;
            break;
        }
    }
    // A refusal is shown on the position the move was tried in, depth back where it was.
    if (!ismove(keymove)) {
        --depth;
        hookrefusemove(wrgMoveMsg, origin, target);
        emptyCommand();
    } else if (illegalmove(keymove)) {
        --depth;
        hookrefusemove(wrgMoveCheckMsg, origin, target);
        emptyCommand();
    } else {
        --depth;
        setCommandMove();
        fromreadopt = movecode;
    }
}

void smalltalk() {
    switch (curopt) {
        case 0:
            if (noCommand()) {
                error(wrgInputMsg);
                emptyCommand();
            } else if (!analysis) {
                parsemove();
            }
            break;
        case 6:
            if (analysis || ismove(hintline[0])) {
                printhint(analysis ? mainline : hintline);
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
    mainoption();
    smalltalk();
    if (!thereIsCommand()) return -1;
    if (testCommandMove()) {
        if (ispromotion(keymove)) return 0;
        move = keymove;
        return movecode;
    }
    return curopt;
}

}  // namespace engine
