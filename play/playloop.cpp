// The play loop.
#include "play/playloop.h"

#include "board/board.h"
#include "engine/board.h"
#include "engine/evalu.h"
#include "engine/hooks.h"
#include "engine/iochess.h"
#include "engine/loadsave.h"
#include "engine/movgen.h"
#include "engine/openlib.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/strength.h"
#include "engine/timelib.h"
#include "input/mouse.h"
#include "play/freeplay.h"
#include "play/playhin.h"
#include "play/talk.h"

using namespace engine;

int16_t movecontrol = 0;
int16_t inlibrary = 0;
const int16_t pieces[8] = {rook, knight, bishop, queen, king, bishop, knight, rook};

namespace {

bool ismove(const MoveRec& m) {
    return m.movpiece != empty;
}

// The initial position, White to move.
void newboard(int16_t draw) {
    clearboard();
    for (int file = 0; file < 8; ++file) {
        insPieceInBoard(pieces[file], white, file);
        insPieceInBoard(pawn, white, 16 + file);
        insPieceInBoard(pawn, black, 96 + file);
        insPieceInBoard(pieces[file], black, 112 + file);
    }
    calcpiecetab();
    state.player = white;
    state.opponent = black;
    colortoplay(state.player);
    if (draw) printboard();
}

}  // namespace

void initplay(uint8_t level) {
    state.EndGame = 0;
    seedrandomfromclock();
    // A level outside 0..9 plays as 9.
    state.MyLevel = level < levelcount ? level : levelcount - 1;
    resetopening();
    engine::state.level = 0;
    state.averagetime = AverageTimeTab[levelindex()];
}

void boardLoad(int16_t colour, int16_t notturned, const int8_t* position) {
    initgame(0);
    if (engine::state.exercise) state.uselib = 0;
    clearboard();
    if (notturned == 0) turned = 1;
    state.player = state.programcolor = colour == black ? black : white;
    state.opponent = static_cast<int16_t>(1 - state.player);
    for (int rank = 0; rank < 8; ++rank)
        for (int file = 0; file < 8; ++file) {
            const int code = position[rank * 8 + file];
            // Only the twelve piece codes put a piece on the board.
            if (code >= 2 && code <= 13)
                insPieceInBoard(MT2ET[code], MT2EC[code], rank * 16 + file);
        }
    calcpiecetab();
    clearhint();
}

void initgame(int16_t draw) {
    inlibrary = 0;
    state.maxlevel = 23;
    newboard(draw);
    resetmoves();
    state.uselib = state.openings[0] == bookloaded ? 200 : 0;
    // The history's sentinel: a game from the initial position.
    plymove(-1).content = 1;
    initchesstime();
    state.programcolor = white;
    state.moveno = 0;
    clearhint();
    clearpvtable();
    state.playermove = zeromove;
    initnode();
    state.chClock.time = 0;
    state.control = 0;
}

void readcommand() {
    state.analysis = 0;
    state.opan = 0;
    PrintWaitingForPC(0);
    do {
        readcom(true);
        smalltalk();
    } while (!thereIsCommand() && state.curopt != 13);
    state.control = state.curopt == 13 ? 3 : 1;
}

void executecommand() {
    ClearWaitingForPC();
    mainoption();
    state.control = 0;
    switch (state.curopt) {
        case 0:
            error(optErr);
            break;
        case 1:
            initgame(1);
            FreePlayNewGame();
            ClearPrints();
            break;
        case 2:
            turned = !turned;
            RotateBoard(turned);
            break;
        case 3:
            state.control = 2;
            break;
        case 4: {
            const MoveRec move = plymove(state.depth);
            if (!ismove(move)) {
                error(moveErr);
                break;
            }
            takebackmove(move);
            printBackMove(move);
            clearhint();
            printmove(static_cast<int16_t>(state.moveno - 1), state.depth);
            ClearComments();  // the comment belongs to the position left
            printcomment();
            break;
        }
        case 5:
            printlevel(state.MyLevel);
            state.averagetime = AverageTimeTab[levelindex()];
            state.curopt = 0;
            break;
        case 6:
            findhintmove();
            printhint(state.hintline);
            break;
        case 7:
            if (saveit(turned) == 1) FreePlaySavePgn();
            break;
        case 8:
            if (loadit(turned) != 1 || !correctBoard()) initgame(1);
            FreePlayNewGame();
            printboard();
            ClearPrints();
            break;
        case 9: {
            if (state.depth >= -1) {
                error(moveErr);
                break;
            }
            const MoveRec move = plymove(state.depth + 1);
            makemove(move);
            clearhint();
            printForwdMove(move);
            printmove(static_cast<int16_t>(state.moveno - 1), state.depth);
            ClearComments();
            printcomment();
            break;
        }
        case 12:
            adjustmoves();
            enterkeymove();
            storemoves();
            if (state.control != 3) state.control = 2;
            break;
        case 13:
            state.control = 3;
            break;
        default:
            break;
    }
}

void findhintmove() {
    if (ismove(state.hintline[0])) return;
    adjustmoves();
    calclibno();
    state.depth = 0;
    if (state.libno > 0) {
        findopeningmove();
    } else {
        // A hint is the best move the engine sees, whatever the level and the strength: a
        // search at full strength that thinks for a second (one iteration alone would take a
        // pawn and walk into a mate in one).
        state.analysis = 1;
        state.opan = 0;
        state.strength = fullstrength;
        state.wantedtime = hinttime;
        findmove(state.maxlevel);
        StopMs();
    }
    state.depth = -1;
    state.hintline[0] = state.mainline[0];
    state.hintline[1] = zeromove;
    state.hintevalu = static_cast<int16_t>(-state.mainevalu);
}

void engineturn() {
    PrintWaitingForPC(1);
    // Lesson 12's mates are carried out against a king that defends as well as it can.
    state.strength = Less12 != 0 ? fullstrength : static_cast<int8_t>(DefStrength);
    movecontrol = 0;
    do {
        switch (movecontrol) {
            case 0:
                startanalysis();
                adjustmoves();
                calclibno();
                state.depth = 0;
                inlibrary = state.libno > 0;
                if (inlibrary)
                    findopeningmove();
                else
                    findmove(state.maxlevel);
                StopMs();
                state.depth = -1;
                movecontrol = 1;
                break;
            case 1:
                plymove(0) = state.mainline[0];
                // The line the engine expects becomes the learner's hint, when the engine plays
                // at full strength; a weaker engine neither gives its line as advice nor thinks
                // on the learner's time.
                if (strengthweak()) {
                    clearhint();
                } else {
                    for (int i = 1; i < linelength; ++i) state.hintline[i - 1] = state.mainline[i];
                    state.hintevalu = state.mainevalu;
                }
                if (!ismove(plymove(0))) {
                    state.control = 0;
                    break;
                }
                entermove();
                storemoves();
                FreePlayStep();
                state.playermove = zeromove;
                // After a draw the engine does not think on the learner's time: the learner's
                // turn, or the end of the play loop when the draw has ended an exercise.
                if (fiftymovecnt() >= 100 || repetition(0) >= 3) {
                    if (state.control != 3) state.control = 0;
                } else {
                    movecontrol = 2;
                }
                break;
            case 2:
                if (!ismove(state.hintline[0])) {
                    state.control = 0;
                    break;
                }
                PrintWaitingForPC(0);
                state.analysis = 0;
                state.opan = 1;
                adjustmoves();
                plymove(0) = state.hintline[0];
                makemove(state.hintline[0]);
                storemoves();
                adjustmoves();
                state.depth = 0;
                findmove(state.maxlevel);
                StopMs();
                state.depth = -1;
                state.opan = 0;
                if (state.analysis) {
                    // The learner played the expected reply: the search went on as the
                    // engine's own thinking, and its move is played now.
                    movecontrol = 1;
                } else {
                    // Another command: the assumed reply goes, and so does its record, which
                    // the learner never played and must not be able to replay.
                    takebackmove(plymove(-1));
                    adjustmoves();
                    state.control = thereIsCommand() ? 1 : 0;
                }
                break;
            default:
                state.control = 0;
                break;
        }
        colortoplay(state.player);
    } while (state.control == 2);
}

uint8_t MainPlay(uint8_t level, int16_t colour, int16_t notturned, const int8_t* position,
                 int16_t newgame, const uint8_t* input, const uint8_t* output, uint8_t exercise) {
    tabInput = input;
    tabOutput = output;
    engine::state.exercise = exercise;
    PlayHooks();
    // Scripted clicks by square name follow the board while it may be turned.
    ShownSquareCentre = [](int16_t square, int16_t& x, int16_t& y) {
        SquareCentre(PlaySquare(turned, square), x, y);
    };
    if (newgame) {
        initplay(level);
        boardLoad(colour, notturned, position);
        FreePlayNewGame();
    }
    ClearPrints();
    colortoplay(state.player);
    printboard();
    state.control = 0;
    do {
        switch (state.control) {
            case 0:
                readcommand();
                break;
            case 1:
                executecommand();
                break;
            case 2:
                engineturn();
                break;
            default:
                state.control = 3;
                break;
        }
        colortoplay(state.player);
        FreePlayStep();
    } while (state.control != 3);
    ShownSquareCentre = SquareCentre;
    return state.endCause;
}
