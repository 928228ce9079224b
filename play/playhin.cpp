// The play screen: board primitives in either orientation, the learner's input, the
// function-key menu, the level dialog, the lesson-12 question and the panel writers.
#include "play/playhin.h"

#include <cctype>
#include <cstdio>
#include <new>

#include "app/panel.h"
#include "app/testi.h"
#include "base/exit.h"
#include "board/board.h"
#include "board/movement.h"
#include "board/pick.h"
#include "engine/strength.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/progress.h"
#include "lessons/testi_l12.h"
#include "platform/platform.h"
#include "play/testi_play.h"
#include "textvga/textvga.h"

uint8_t PlayRefresh = 1;
int16_t Less12 = 0;
int16_t MaxPly = 0;
int16_t NewGame = 1;
uint8_t DefLevel = 2;
uint8_t DefStrength = engine::fullstrength;
static_assert(engine::fullstrength == 4, "the progress file keeps strengths 0 to 4");
const char* const enginename = "Brivenor";
uint8_t stopflag = 0;
int16_t turned = 0;

namespace {

// The panel window, saved around the board's redraw and the level dialog.
constexpr int16_t kPanelX1 = 9, kPanelY1 = 82, kPanelX2 = 102, kPanelY2 = 186;

bool onBoard(int16_t square) {
    return square >= 0 && square <= 63;
}

bool onPanel(int16_t line) {
    return line >= 1 && line <= 13;
}

int16_t lineY(int16_t line) {
    return static_cast<int16_t>(74 + 8 * line);
}

uint8_t* savePanel() {
    auto* save = new (std::nothrow) uint8_t[NSaveLen(kPanelX1, kPanelY1, kPanelX2, kPanelY2)];
    if (!save) myexit(-1);
    NSaveWind(kPanelX1, kPanelY1, kPanelX2, kPanelY2, save);
    return save;
}

void restorePanel(uint8_t* save) {
    NBackWind(save);
    delete[] save;
}

// Lends the picture slot to another file; MyReload gives the previous one back. The pointer
// comes off first, as for every change of file.
void lendPictureSlot(const char* path) {
    StopMs();
    NUMyLoadGraph();
    if (int status = NLoadGraph(path); status != 0) myexit(static_cast<int16_t>(status));
}

void giveBackPictureSlot() {
    StopMs();
    if (int status = MyReload(); status != 0) myexit(static_cast<int16_t>(status));
}

// The input table of the action being read: byte k set disables command k (1..9).
const uint8_t* inputTable = nullptr;

bool enabled(int command) {
    return inputTable == nullptr || inputTable[command] == 0;
}

// The right arrow: leaves a lesson-12 game; elsewhere it replays a move when that is allowed.
bool forwardEnabled() {
    return Less12 != 0 || enabled(9);
}

int16_t takeForward() {
    if (Less12 == 0) return ActionCode(Result::Forward);
    Less12 = 66;
    return ActionCode(Result::Menu);
}

// The lesson-12 question; the learner's yes, or the menu request, ends the game (110).
int16_t askRepeat() {
    const Result answer = ReqLess12Repeat();
    if (answer == Result::Yes) Less12 = 120;
    return answer == Result::Yes || answer == Result::Menu ? ActionCode(Result::Menu) : -1;
}

// The answer icon: the lesson-12 question in a lesson-12 game, else the function-key menu.
int16_t takeAnswer(uint8_t* level) {
    return Less12 != 0 ? askRepeat() : PlayMenu(level);
}

// The function keys of enabled commands, with their confirmations: the code, or -1.
int16_t functionKey(int16_t k, uint8_t* level) {
    switch (k) {
        case playkey::F1:
            if (enabled(1) && MySure(_NewGame[Lang])) return playkey::F1;
            break;
        case playkey::F2:
            if (enabled(2)) return playkey::F2;
            break;
        case playkey::F5:
            if (enabled(5)) {
                getLevelPlay(level);
                return playkey::F5;
            }
            break;
        case playkey::F7:
            if (enabled(7)) return playkey::F7;
            break;
        case playkey::F8:
            if (enabled(8) && MySure(_LoadGame[Lang])) return playkey::F8;
            break;
        default:
            break;
    }
    return -1;
}

// One step of a pick: a key, then the mouse. A square, an action code, or -1 for nothing.
// A disabled command's key or icon does nothing, not even its icon's press.
int16_t pickStep(uint8_t* level) {
    const int16_t k = getKey(0);
    switch (k) {
        case 0:
            break;
        case keycode::CtrlEnter:
            if (!enabled(3)) break;
            PremiIcon(5, 40, 14);
            return ActionCode(Result::Ok);
        case keycode::CtrlLeft:
            if (!enabled(4)) break;
            PremiIcon(51, 40, 15);
            return ActionCode(Result::Back);
        case keycode::CtrlRight:
            if (!forwardEnabled()) break;
            PremiIcon(80, 40, 16);
            return takeForward();
        case keycode::Question:
            if (!enabled(6)) break;
            PremiIcon(51, 11, 17);
            return ActionCode(Result::Help);
        case keycode::Bang: {
            PremiIcon(80, 11, 18);
            const int16_t r = takeAnswer(level);
            if (r >= 0) return r;
            break;
        }
        case keycode::Esc:
            // Alt+M's twin, so the lesson sees the menu request too: Lesson 13 keeps its game
            // and Lesson 12 goes back to the menu instead of on to its next game.
            MenuReq = 1;
            return ActionCode(Result::Menu);
        case keycode::AltM:
            return ActionCode(Result::Menu);
        case keycode::Insert:
        case keycode::Enter:
            // Insert (or Enter) picks the cursor's square; with the cursor on no square it picks nothing.
            if (onBoard(Sq_Hot)) return Sq_Hot;
            break;
        default:
            if (!CursorKey(k)) {
                const int16_t r = functionKey(k, level);
                if (r >= 0) return r;
            }
            break;
    }
    if (MousePresent == -1) return -1;
    int16_t x = 0, y = 0;
    if (CursorPointer(x, y) == 0) return -1;
    const int16_t square = getSquareId(x, y);
    if (onBoard(square)) return square;
    if (enabled(3) && TestOK(x, y)) return ActionCode(Result::Ok);
    if (enabled(4) && TestARRSX(x, y)) return ActionCode(Result::Back);
    if (forwardEnabled() && TestARRDX(x, y)) return takeForward();
    if (TestRISP(x, y)) return takeAnswer(level);
    if (enabled(6) && TestHELP(x, y)) return ActionCode(Result::Help);
    if (TestVeldaro(x, y)) return ActionCode(Result::Menu);
    return -1;
}

// A pick, waiting for it or one step of it; -1 while it is not complete. The cursor frame is
// drawn when the pick begins and taken off when it ends.
bool pickBegun = false;

int16_t pickSquare(uint8_t* level, bool wait) {
    if (!pickBegun) {
        StartCursor();
        pickBegun = true;
    }
    do {
        const int16_t r = pickStep(level);
        if (r >= 0) {
            DHotSq(OldSq_Hot);
            pickBegun = false;
            return r;
        }
    } while (wait);
    return -1;
}

// The learner's action in progress: 0 none, 1 picking the piece, 2 picking its target.
int actionPhase = 0;
int16_t actionFrom = 0;

// Writes the square's name as the engine's square: mirrored while the board is turned.
void engineSquareName(int16_t turned, int16_t square, char* name) {
    getNameSquare(square, name);
    if (turned) {
        name[0] = static_cast<char>('A' + 'H' - name[0]);
        name[1] = static_cast<char>('1' + '8' - name[1]);
    }
}

void writeLevel(uint8_t level) {
    char text[40];
    std::snprintf(text, sizeof text, _ActLevel[Lang], level);
    settextcolorvga(1, 1, 0);
    _WrTxt(7, text);
    settextcolorvga(1, 0, 0);
}

void writeStrength(uint8_t step) {
    _DelLine(9);
    _DelLine(10);
    _WrTxt(9, _ActStrength[Lang]);
    settextcolorvga(1, 1, 0);
    _WrTxt(10, (*StrengthNames[step])[Lang]);
    settextcolorvga(1, 0, 0);
}

}  // namespace

// ---- The board in the engine's orientation -----------------------------------------------

int16_t PlaySquare(int16_t turned, int16_t n) {
    return static_cast<int16_t>(turned ? 63 - n : n);
}

void _RotateBoard(int16_t turned) {
    uint8_t* panel = savePanel();
    int16_t codes[64];
    for (int16_t s = 0; s < 64; ++s) codes[s] = IsPiece(s);
    _ClearBoard();
    NFillWind(114, 0, 319, 199, 0);
    if (turned) {
        lendPictureSlot(".\\spr\\_cord.spr");
        NPlotBlob(114, 0, 1);
        giveBackPictureSlot();
    } else {
        NPlotBlob(0, 0, 1);
    }
    for (int16_t s = 0; s < 64; ++s) _PrintPiece(codes[63 - s], s);
    restorePanel(panel);
}

void RotateBoard(int16_t turned) {
    _RotateBoard(turned);
    NRaster();
    NRefreshScreen();
}

int16_t PromotePawn(int16_t colour) {
    return SelPromotePawn(colour == 0 ? 63 : 0);
}

void PlayMovePiece(int16_t turned, int16_t from, int16_t to) {
    MovingPlay = 1;
    MovePiece(PlaySquare(turned, from), PlaySquare(turned, to));
    MovingPlay = 0;
}

int16_t _PlayPrintPiece(int16_t turned, int16_t code, int16_t square) {
    const int16_t s = PlaySquare(turned, square);
    _PrintPiece(code, s);
    return s;
}

int16_t PlayPrintPiece(int16_t turned, int16_t code, int16_t square) {
    const int16_t s = _PlayPrintPiece(turned, code, square);
    MyRefSq(s);
    return s;
}

int16_t _PlayClearPiece(int16_t turned, int16_t square) {
    const int16_t s = PlaySquare(turned, square);
    _ClearPiece(s);
    return s;
}

int16_t PlayClearPiece(int16_t turned, int16_t square) {
    const int16_t s = _PlayClearPiece(turned, square);
    MyRefSq(s);
    return s;
}

int16_t StopKey() {
    stopflag = getKey(0) == playkey::Space ? 1 : 0;
    return stopflag;
}

// ---- Level dialog and function-key menu --------------------------------------------------

void getLevelPlay(uint8_t* level) {
    lendPictureSlot(".\\spr\\_ms.spr");
    uint8_t* panel = savePanel();
    _ClearTable();
    _MyTxt(2, _SelLevel[Lang]);
    _MyTxt(4, _SelStrength[Lang]);
    writeLevel(*level);
    writeStrength(DefStrength);
    NRefreshScreen();
    for (;;) {
        const int c = platform::getch();
        if (c == 0) {
            // An extended key: its scan code is no digit (Alt+M would read as "2").
            const int scan = platform::getch() << 8;
            if ((scan == keycode::Up && DefStrength < engine::fullstrength) ||
                (scan == keycode::Down && DefStrength > 0)) {
                DefStrength = static_cast<uint8_t>(DefStrength + (scan == keycode::Up ? 1 : -1));
                ProgressChanged();
                writeStrength(DefStrength);
                MyRefTable();
            }
            continue;
        }
        if (c >= '0' && c <= '9') {
            *level = static_cast<uint8_t>(c - '0');
            DefLevel = *level;
            ProgressChanged();
            writeLevel(*level);
            MyRefTable();
        } else if (c == keycode::Esc || c == playkey::At || c == keycode::Enter) {
            break;
        }
    }
    restorePanel(panel);
    MyRefTable();
    giveBackPictureSlot();
}

namespace {

// The entries of the function-key menu: the command, its key's line (its text on the next),
// its key.
struct MenuEntry {
    int command;
    int16_t line;
    const char* label;
    int16_t key;
    const LangText* text;
};
const MenuEntry menuEntries[] = {{1, 1, " F1", playkey::F1, &_F1},
                                 {2, 4, " F2", playkey::F2, &_F2},
                                 {5, 7, " F5", playkey::F5, &_F5},
                                 {7, 10, " F7", playkey::F7, &_F7},
                                 {8, 12, " F8", playkey::F8, &_F8}};

// The key of the enabled entry whose two lines hold (x, y), or 0.
int16_t menuEntryAt(int16_t x, int16_t y) {
    if (x < kPanelX1 || x > kPanelX2) return 0;
    for (const MenuEntry& e : menuEntries)
        if (enabled(e.command) && y >= lineY(e.line) && y < lineY(static_cast<int16_t>(e.line + 2)))
            return e.key;
    return 0;
}

}  // namespace

int16_t getKeyPlay(uint8_t* level) {
    for (;;) {
        const int16_t k = getKey(0);
        if (k == keycode::Esc) return -1;
        const int16_t r = functionKey(k, level);
        if (r >= 0) return r;
        // A click on an entry is its key; elsewhere it leaves the menu as Esc does, so that it
        // is not taken for a pick afterwards.
        if (MousePresent != -1) {
            int16_t status = 0, presses = 0, x = 0, y = 0;
            GetMousePress(0, status, presses, x, y);
            if (presses == 0) continue;
            const int16_t key = menuEntryAt(x, y);
            if (key == 0) return -1;
            if (const int16_t chosen = functionKey(key, level); chosen >= 0) return chosen;
        }
    }
}

int16_t PlayMenu(uint8_t* level) {
    SaveTable();
    _ClearTable();
    for (const MenuEntry& e : menuEntries) {
        if (!enabled(e.command)) continue;
        settextcolorvga(1, 1, 0);
        _WrTxt(e.line, e.label);
        settextcolorvga(1, 0, 0);
        _WrTxt(static_cast<int16_t>(e.line + 1), (*e.text)[Lang]);
    }
    MyRefTable();
    const int16_t r = getKeyPlay(level);
    RestoreTable();
    return r;
}

// ---- The learner's input -----------------------------------------------------------------

int16_t _getMouseSquare(uint8_t* level) {
    return pickSquare(level, true);
}

int16_t getPlayerMove(int16_t turned, char* buffer, uint8_t* level, const uint8_t* input,
                      int16_t plies, int16_t wait) {
    inputTable = input;
    if (actionPhase == 0) {
        if (Less12 != 0) {
            NRefreshScreen();
            if (MaxPly < plies) {
                MaxPly = static_cast<int16_t>(MaxPly * 2);
                if (askRepeat() >= 0) return ActionCode(Result::Menu);
            }
        } else if (PlayRefresh) {
            NFadePaletteIn(0, 255, 6);
            PlayRefresh = 0;
        }
        // The space bar pressed while the engine thought: play now.
        if (stopflag) {
            stopflag = 0;
            return ActionCode(Result::Ok);
        }
        actionPhase = 1;
    }
    for (;;) {
        const int16_t r = pickSquare(level, wait != 0);
        if (r < 0) return 0;
        if (actionPhase == 2) DLightSq();
        if (!onBoard(r)) {
            actionPhase = 0;
            return r;
        }
        if (actionPhase == 1) {
            if (IsPiece(r) == kNoPiece) continue;
            actionFrom = r;
            LightSq(r);
            actionPhase = 2;
            continue;
        }
        if (r == actionFrom) {
            actionPhase = 1;
            continue;
        }
        engineSquareName(turned, actionFrom, buffer);
        engineSquareName(turned, r, buffer + 2);
        actionPhase = 0;
        return ActionCode(Result::Move);
    }
}

Result ReqLess12Repeat() {
    SaveTable();
    ClearTable();
    MyTxt(1, L12_12[Lang]);
    const Result answer = getYNSosp();
    RestoreTable();
    return answer;
}

// ---- Panel writers -----------------------------------------------------------------------

void CheckWarn(int16_t line, const char* text) {
    settextcolorvga(1, 6, 0);
    DelLine(line);
    for (int i = 0; i < 4; ++i) {
        WrTxt(line, text);
        platform::delayMs(200);
        DelLine(line);
        platform::delayMs(200);
    }
    settextcolorvga(1, 0, 0);
    DelLine(line);
}

void WriteTitle(int16_t line) {
    if (!onPanel(line)) return;
    _DelLine(line);
    const int16_t width = TestLen(enginename);
    settextcolorvga(1, 1, 0);
    _textvga(1, 55 - width / 2, lineY(line), enginename);
    settextcolorvga(1, 0, 0);
    MyRefLine(line);
}

void PrintMove(int16_t line, const char* number, const char* first, const char* second) {
    if (!onPanel(line)) return;
    _DelLine(line);
    if (number && number[0] && !std::isspace(static_cast<unsigned char>(number[0]))) {
        settextcolorvga(1, 1, 0);
        _textvga(1, 9, lineY(line), number);
        _textvga(1, 34, lineY(line), first);
        _textvga(1, 69, lineY(line), second);
        settextcolorvga(1, 0, 0);
    }
    MyRefLine(line);
}

void PrintTime(int16_t line, const char* label, const char* time) {
    if (!onPanel(line)) return;
    _DelLine(line);
    _textvga(1, 9, lineY(line), label);
    _textvga(1, 54, lineY(line), time);
    MyRefLine(line);
}
