// Play-screen texts and board updates.
#include "play/talk.h"

#include <cstdio>
#include <cstring>

#include "app/panel.h"
#include "app/testi.h"
#include "base/sound.h"
#include "board/board.h"
#include "engine/hooks.h"
#include "engine/iochess.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/timelib.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "play/freeplay.h"
#include "play/playhin.h"
#include "rules/reasons.h"

using namespace engine;

const uint8_t* tabOutput = nullptr;
const uint8_t* tabInput = nullptr;

const int16_t ET2MT[14] = {0, 8, 9, 12, 10, 11, 13, 0, 2, 3, 6, 4, 5, 7};
const int16_t MT2ET[14] = {0, 0, 1, 2, 4, 5, 3, 6, 1, 2, 4, 5, 3, 6};
const int16_t MT2EC[14] = {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0};

namespace {

// The panel line of an output item, 0 when it is not shown (or the table names no line).
int16_t itemline(int item) {
    if (!tabOutput) return 0;
    const int16_t line = tabOutput[item];
    return line >= 1 && line <= 13 ? line : 0;
}

bool shown(int item) {
    return itemline(item) != 0;
}

const char* text(const LangText& t) {
    return t[Lang];
}

// The movtab entry of a ply, empty outside the table.
MoveRec entry(int ply) {
    return ply >= minply && ply <= maxply ? plymove(ply) : zeromove;
}

bool iscastling(const MoveRec& m) {
    return m.spe != 0 && m.movpiece == king;
}
bool isenpassant(const MoveRec& m) {
    return m.spe != 0 && m.movpiece == pawn;
}
bool ispromotion(const MoveRec& m) {
    return m.spe != 0 && m.movpiece != king && m.movpiece != pawn;
}

// The square beside the destination that an en-passant capture empties.
int16_t enpassantsquare(const MoveRec& m) {
    return squareno((m.newsquare & 7) | (m.oldsquare & 0x70));
}

void clearline(int16_t line) {
    if (line != 0) DelLine(line);
}

}  // namespace

int16_t boardcode(int16_t colour, int16_t type) {
    if (type <= empty || type > pawn || (colour != white && colour != black)) return kNoPiece;
    return ET2MT[colour * 7 + type];
}

int16_t squareno(int square) {
    return static_cast<int16_t>((square >> 4) * 8 + (square & 7));
}

// ---- The board ---------------------------------------------------------------------------

void printboard() {
    _RotateBoard(turned);
    _ClearBoard();
    for (int16_t c = white; c <= black; ++c)
        for (const PieceEntry& p : state.piecetab[c])
            if (p.ipiece != empty)
                _PlayPrintPiece(turned, boardcode(c, p.ipiece), squareno(p.isquare));
    NRaster();
    NRefreshScreen();
}

void printForwdMove(const MoveRec& move) {
    const int16_t from = squareno(move.oldsquare), to = squareno(move.newsquare);
    PlayMovePiece(turned, from, to);
    if (iscastling(move)) {
        int8_t rooknew, rookold;
        gencastsquare(move.newsquare, rooknew, rookold);
        PlayMovePiece(turned, squareno(rookold), squareno(rooknew));
    } else if (isenpassant(move)) {
        PlayClearPiece(turned, enpassantsquare(move));
    } else if (ispromotion(move)) {
        _PlayClearPiece(turned, to);
        _PlayPrintPiece(turned, boardcode(state.opponent, move.movpiece), to);
        NRefreshScreen();
    }
}

void printBackMove(const MoveRec& move) {
    const int16_t from = squareno(move.oldsquare), to = squareno(move.newsquare);
    _PlayClearPiece(turned, to);
    _PlayPrintPiece(turned, boardcode(state.player, move.movpiece), from);
    if (move.content != empty) _PlayPrintPiece(turned, boardcode(state.opponent, move.content), to);
    if (iscastling(move)) {
        int8_t rooknew, rookold;
        gencastsquare(move.newsquare, rooknew, rookold);
        _PlayClearPiece(turned, squareno(rooknew));
        _PlayPrintPiece(turned, boardcode(state.player, rook), squareno(rookold));
    } else if (isenpassant(move)) {
        _PlayPrintPiece(turned, boardcode(state.opponent, pawn), enpassantsquare(move));
    } else if (ispromotion(move)) {
        if (move.content == empty) _PlayClearPiece(turned, to);
        _PlayPrintPiece(turned, boardcode(state.player, pawn), from);
    }
    NRefreshScreen();
}

// ---- Panel items -------------------------------------------------------------------------

void sprintm(char* out, int ply, const MoveRec& move) {
    std::memcpy(out, "    ", 5);
    if (ply < 0 || move.movpiece == empty) return;
    if (iscastling(move)) {
        std::memcpy(out, (move.newsquare & 7) == 2 ? "000 " : "00  ", 5);
        return;
    }
    std::snprintf(out, 5, "%c%c%c%c", 'A' + (move.oldsquare & 7), '1' + (move.oldsquare >> 4),
                  'A' + (move.newsquare & 7), '1' + (move.newsquare >> 4));
}

void colortoplay(int16_t colour) {
    if (shown(8)) MyTxt(itemline(8), text(colour == white ? white2play : black2play));
}

void printWhoPlay(int16_t colour) {
    if (!shown(1) || !shown(2)) return;
    const int16_t c = colour == white ? white : black;
    _MyTxt(itemline(1), text(whoTotal[c]));
    MyTxt(itemline(2), text(whoMan[1 - c]));
}

void PrintWaitingForPC(int16_t flag) {
    printWhoPlay(static_cast<int16_t>(flag == 1 ? state.programcolor : 1 - state.programcolor));
    if (shown(9)) {
        ClearWaitingForPC();
        MyTxt(itemline(9), text(flag == 1 ? waitPL : waitPC));
    }
}

void ClearWaitingForPC() {
    const int16_t line = itemline(9);
    if (line == 0) return;
    _DelLine(line);
    _DelLine(static_cast<int16_t>(line + 1));
    MyRefTable();
}

void printlevel(int16_t level) {
    if (!shown(10)) return;
    char out[40];
    std::snprintf(out, sizeof out, text(levelMsg), level);
    MyTxt(itemline(10), out);
}

void printtime(int16_t colour, double seconds) {
    const int item = colour == white ? 3 : 4;
    if (!shown(item)) return;
    const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
    char out[40];
    std::snprintf(out, sizeof out, "%01ld.%02ld.%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    PrintTime(itemline(item), text(colour == white ? whiteTime : blackTime), out);
}

void printmove(int16_t n, int ply) {
    if (!shown(5) || !shown(6)) return;
    char numberA[8] = "    ", firstA[5], secondA[5], numberB[8], firstB[5], secondB[5] = "    ";
    const int k = n / 2;
    if (k != 0) std::snprintf(numberA, sizeof numberA, "%02d.", k);
    const bool odd = n % 2 != 0;
    const int p = ply - (odd ? 3 : 2);
    const int j = n - (odd ? 3 : 2);
    sprintm(firstA, j, entry(p));
    sprintm(secondA, j + 1, entry(p + 1));
    std::snprintf(numberB, sizeof numberB, "%02d.", k + 1);
    sprintm(firstB, j + 2, entry(p + 2));
    if (odd) sprintm(secondB, n, entry(ply));
    PrintMove(itemline(5), numberA, firstA, secondA);
    PrintMove(itemline(6), numberB, firstB, secondB);
}

void ClearComments() {
    clearline(itemline(7));
}

void ClearPrints() {
    WriteTitle(itemline(0));
    if (shown(3) && shown(4)) {
        printtime(white, state.chesstime[white].time);
        printtime(black, state.chesstime[black].time);
    }
    ClearWaitingForPC();
    for (int item : {1, 2, 7, 8}) clearline(itemline(item));
    printmove(static_cast<int16_t>(state.moveno - 1),
              state.depth);  // moves taken back are not listed
    printlevel(state.MyLevel);
}

void printComments(int cause, int n) {
    const LangText* box = nullptr;
    switch (cause) {
        case 1:
            box = &commentCM;
            break;
        case 2:
            box = &commentSM;
            break;
        case 5:
            box = &commentFM;
            break;
        case 6:
            box = &commentTR;
            break;
        case 3: {
            char out[40];
            std::snprintf(out, sizeof out, text(n == 1 ? commentFC : commentFCtot), n);
            SendMsg(out);
            return;
        }
        case 4:
            if (shown(7)) {
                CheckWarn(itemline(7), text(commentC));
                MyTxt(itemline(7), text(commentC));
            }
            return;
        case 8:
        case 9:
            if (shown(7)) MyTxt(itemline(7), text(cause == 8 ? commentLC : commentSC));
            return;
        default:
            return;
    }
    SendMsg(text(*box));
}

// A refused move: its message, and below it the rule it breaks when there is a clear one.
void RefuseMove(const LangText& t, int origin, int target) {
    auto square = [](int s) { return static_cast<int16_t>(s < 0 ? -1 : (s >> 4) * 8 + (s & 7)); };
    const std::string why = rules::ReasonText(rules::WhyIllegalInGame(square(origin), square(target)));
    std::string lines[rules::kReasonLines];
    rules::WrapLines(why, lines, rules::kReasonLines);
    SendMsg(t[Lang], lines[0].c_str(), lines[1].c_str());
}

int16_t AskPromotePawn() {
    const int16_t code = PromotePawn(state.player);
    return code >= 0 && code < 14 ? MT2ET[code] : queen;
}

// ---- The engine's hooks ------------------------------------------------------------------

namespace {

int thinkingSteps = 0, readingSteps = 0;
long shownSecond = -1;
int pointerX = -1, pointerY = -1;

// The pointer stays on the screen while the engine thinks, and follows the mouse when it moves
// (a click meanwhile is dropped). Whoever draws next takes it off first (StopMs).
void followPointer() {
    if (MousePresent == -1) return;
    int x, y, buttons;
    platform::mouseStatus(x, y, buttons);
    if (x != pointerX || y != pointerY) {
        pointerX = x;
        pointerY = y;
        int16_t status, presses, hx, hy;
        GetMousePress(0, status, presses, hx, hy);
    }
    ActMs();
}

// The running game clock, shown again when its whole second changes.
void tickClock() {
    if (!state.running) return;
    TimeRec now = state.chesstime[state.runcolor];
    stoptime(now);
    const long second = static_cast<long>(now.time);
    if (second == shownSecond) return;
    shownSecond = second;
    StopMs();
    printtime(state.runcolor, now.time);
    ActMs();
}

}  // namespace

bool ThinkingStopKey() {
    if (++thinkingSteps < kPollSteps) return false;
    thinkingSteps = 0;
    followPointer();
    tickClock();
    if (!StopKey()) return false;
    StopMs();
    return true;
}

namespace {
bool moveEntered = false;  // the move the next showmove draws is one being played
}  // namespace

void PlayHooks() {
    hooks.readaction = [](char* move, bool wait) -> int {
        // The stop key was read just now: its action is taken at once.
        if (!wait && !stopflag && ++readingSteps < kReadingSteps) return 0;
        readingSteps = 0;
        // While the engine thinks on the learner's time its assumed reply is made, but it has
        // not been played: the lesson-12 move budget counts the plies of the game.
        const int16_t played = static_cast<int16_t>(state.opan ? state.moveno - 1 : state.moveno);
        return getPlayerMove(turned, move, &state.MyLevel, tabInput, played, wait ? 1 : 0);
    };
    hooks.stopkey = ThinkingStopKey;
    // While a weaker strength takes its time the engine has nothing to compute: the program
    // sleeps between its looks at the learner's input.
    hooks.pause = [] { platform::delayMs(1); };
    hooks.showmove = [](const MoveRec& move, bool back) {
        if (back) {
            printBackMove(move);
            return;
        }
        printForwdMove(move);
        // A move played is heard as it lands; a hint shown on the board is not.
        if (!moveEntered) return;
        moveEntered = false;
        const bool capture = move.content != empty || (move.spe && move.movpiece == pawn);
        SoundCue(capture ? platform::Cue::Capture : platform::Cue::Move);
    };
    hooks.showmessage = [](const LangText& t) { SendMsg(t[Lang]); };
    hooks.refusemove = RefuseMove;
    hooks.timeofday = [](engine::TimeOfDay& now) {
        const platform::TimeOfDay t = platform::timeOfDay();
        now = {static_cast<uint16_t>(t.hour), static_cast<uint16_t>(t.minute),
               static_cast<uint16_t>(t.second), static_cast<uint16_t>(t.hundredths)};
    };
    hooks.filepath = [](const char* name, bool datafile) {
        return datafile ? platform::dataPath(name) : platform::userPath(name);
    };
    hooks.calendartime = [] { return static_cast<uint32_t>(platform::calendarTime()); };
    hooks.showtime = [](int16_t colour, double seconds) { printtime(colour, seconds); };
    hooks.clearcomments = ClearComments;
    hooks.askpromotion = AskPromotePawn;
    hooks.showmovelist = [](int16_t n, int ply) {
        printmove(n, ply);
        moveEntered = true;  // only a move being played is listed before it is shown
    };
    // A check or a mate is heard over the move that gave it.
    hooks.showcomment = [](int cause, int n) {
        printComments(cause, n);
        if (cause == 1) SoundCue(platform::Cue::Mate);
        if (cause == 4) SoundCue(platform::Cue::Check);
    };
    hooks.scankeys = scankeys;
    hooks.takecommand = takecommand;
    hooks.dropcommand = emptyCommand;
    // The learner played the reply the engine expected: it goes on thinking, now on its own time,
    // and the move is kept at once (the search's line is off the board meanwhile).
    hooks.enterkeymove = [] {
        enterkeymove();
        FreePlayStep();
        PrintWaitingForPC(1);
    };
}
