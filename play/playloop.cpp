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
    player = white;
    opponent = black;
    colortoplay(player);
    if (draw) printboard();
}

}  // namespace

void initplay(uint8_t level) {
    EndGame = 0;
    seedrandomfromclock();
    // A level outside 0..9 plays as 9.
    MyLevel = level < levelcount ? level : levelcount - 1;
    resetopening();
    engine::level = 0;
    averagetime = AverageTimeTab[levelindex()];
}

void boardLoad(int16_t colour, int16_t notturned, const int8_t* position) {
    initgame(0);
    if (engine::exercise) uselib = 0;
    clearboard();
    if (notturned == 0) turned = 1;
    player = programcolor = colour == black ? black : white;
    opponent = static_cast<int16_t>(1 - player);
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
    maxlevel = 23;
    newboard(draw);
    resetmoves();
    uselib = openings[0] == bookloaded ? 200 : 0;
    // The history's sentinel: a game from the initial position.
    plymove(-1).content = 1;
    initchesstime();
    programcolor = white;
    moveno = 0;
    clearhint();
    clearpvtable();
    playermove = zeromove;
    initnode();
    chClock.time = 0;
    control = 0;
}

void readcommand() {
    analysis = 0;
    opan = 0;
    PrintWaitingForPC(0);
    do {
        readcom(true);
        smalltalk();
    } while (!thereIsCommand() && curopt != 13);
    control = curopt == 13 ? 3 : 1;
}

void executecommand() {
    ClearWaitingForPC();
    mainoption();
    control = 0;
    switch (curopt) {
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
            control = 2;
            break;
        case 4: {
            const MoveRec move = plymove(depth);
            if (!ismove(move)) {
                error(moveErr);
                break;
            }
            takebackmove(move);
            printBackMove(move);
            clearhint();
            printmove(static_cast<int16_t>(moveno - 1), depth);
            ClearComments();  // the comment belongs to the position left
            printcomment();
            break;
        }
        case 5:
            printlevel(MyLevel);
            averagetime = AverageTimeTab[levelindex()];
            curopt = 0;
            break;
        case 6:
            findhintmove();
            printhint(hintline);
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
            if (depth >= -1) {
                error(moveErr);
                break;
            }
            const MoveRec move = plymove(depth + 1);
            makemove(move);
            clearhint();
            printForwdMove(move);
            printmove(static_cast<int16_t>(moveno - 1), depth);
            ClearComments();
            printcomment();
            break;
        }
        case 12:
            adjustmoves();
            enterkeymove();
            storemoves();
            if (control != 3) control = 2;
            break;
        case 13:
            control = 3;
            break;
        default:
            break;
    }
}

void findhintmove() {
    if (ismove(hintline[0])) return;
    adjustmoves();
    calclibno();
    depth = 0;
    if (libno > 0) {
        findopeningmove();
    } else {
        // A hint is the best move the engine sees, whatever the level and the strength: a
        // search at full strength that thinks for a second (one iteration alone would take a
        // pawn and walk into a mate in one).
        analysis = 1;
        opan = 0;
        strength = fullstrength;
        wantedtime = hinttime;
        findmove(maxlevel);
        StopMs();
    }
    depth = -1;
    hintline[0] = mainline[0];
    hintline[1] = zeromove;
    hintevalu = static_cast<int16_t>(-mainevalu);
}

void engineturn() {
    PrintWaitingForPC(1);
    // Lesson 12's mates are carried out against a king that defends as well as it can.
    strength = Less12 != 0 ? fullstrength : static_cast<int8_t>(DefStrength);
    movecontrol = 0;
    do {
        switch (movecontrol) {
            case 0:
                startanalysis();
                adjustmoves();
                calclibno();
                depth = 0;
                inlibrary = libno > 0;
                if (inlibrary)
                    findopeningmove();
                else
                    findmove(maxlevel);
                StopMs();
                depth = -1;
                movecontrol = 1;
                break;
            case 1:
                plymove(0) = mainline[0];
                // The line the engine expects becomes the learner's hint, when the engine plays
                // at full strength; a weaker engine neither gives its line as advice nor thinks
                // on the learner's time.
                if (strengthweak()) {
                    clearhint();
                } else {
                    for (int i = 1; i < linelength; ++i) hintline[i - 1] = mainline[i];
                    hintevalu = mainevalu;
                }
                if (!ismove(plymove(0))) {
                    control = 0;
                    break;
                }
                entermove();
                storemoves();
                FreePlayStep();
                playermove = zeromove;
                // After a draw the engine does not think on the learner's time: the learner's
                // turn, or the end of the play loop when the draw has ended an exercise.
                if (fiftymovecnt() >= 100 || repetition(0) >= 3) {
                    if (control != 3) control = 0;
                } else {
                    movecontrol = 2;
                }
                break;
            case 2:
                if (!ismove(hintline[0])) {
                    control = 0;
                    break;
                }
                PrintWaitingForPC(0);
                analysis = 0;
                opan = 1;
                adjustmoves();
                plymove(0) = hintline[0];
                makemove(hintline[0]);
                storemoves();
                adjustmoves();
                depth = 0;
                findmove(maxlevel);
                StopMs();
                depth = -1;
                opan = 0;
                if (analysis) {
                    // The learner played the expected reply: the search went on as the
                    // engine's own thinking, and its move is played now.
                    movecontrol = 1;
                } else {
                    // Another command: the assumed reply goes, and so does its record, which
                    // the learner never played and must not be able to replay.
                    takebackmove(plymove(-1));
                    adjustmoves();
                    control = thereIsCommand() ? 1 : 0;
                }
                break;
            default:
                control = 0;
                break;
        }
        colortoplay(player);
    } while (control == 2);
}

uint8_t MainPlay(uint8_t level, int16_t colour, int16_t notturned, const int8_t* position,
                 int16_t newgame, const uint8_t* input, const uint8_t* output, uint8_t exercise) {
    tabInput = input;
    tabOutput = output;
    engine::exercise = exercise;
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
    colortoplay(player);
    printboard();
    control = 0;
    do {
        switch (control) {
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
                control = 3;
                break;
        }
        colortoplay(player);
        FreePlayStep();
    } while (control != 3);
    ShownSquareCentre = SquareCentre;
    return endCause;
}
