// The play screen: the lesson screen of the board lessons used for a game against the engine.
// Its board primitives take engine squares 0..63 (rank * 8 + file) and draw them on the lesson
// board, mirrored (63 - n) while the board is shown from Black's side; the learner's input
// (a move picked with two squares, the icons, the function keys, the square cursor); the
// function-key menu; the level dialog; the lesson-12 repeat question; and the small panel
// writers of the move list, the clocks, the title and the check warning.
#pragma once

#include <cstdint>

#include "input/input.h"  // Result

// PlayRefresh, Less12, MaxPly, NewGame, DefLevel and DefStrength, shared with the lessons.
#include "lessons/playmode.h"

extern const char* const enginename;
// Set by StopKey when the space bar was read.
extern uint8_t stopflag;
// The board is shown from Black's side.
extern int16_t turned;

// The action codes of the play screen, as the engine reads them: the numbers of the icons
// 64..67, the menu request 110 and a move entered 120 (ActionCode), and the function keys.
constexpr int16_t ActionCode(Result r) {
    return static_cast<int16_t>(r);
}
namespace playkey {
constexpr int16_t F1 = 0x3B00, F2 = 0x3C00, F5 = 0x3F00, F7 = 0x4100, F8 = 0x4200;
constexpr int16_t Space = 32, At = 64;
}  // namespace playkey

// The lesson board square on which engine square n (0..63) is drawn.
int16_t PlaySquare(int16_t turned, int16_t n);

// Redraws the board's background for the orientation, with the pieces put back mirrored; the
// public form then copies the screen.
void _RotateBoard(int16_t turned);
void RotateBoard(int16_t turned);
// The promotion chooser for a pawn of the colour (0 white, 1 black): a board piece code.
int16_t PromotePawn(int16_t colour);
void PlayMovePiece(int16_t turned, int16_t from, int16_t to);
// Draw and take off a piece on an engine square; they answer the board square used.
int16_t _PlayPrintPiece(int16_t turned, int16_t code, int16_t square);
int16_t PlayPrintPiece(int16_t turned, int16_t code, int16_t square);
int16_t _PlayClearPiece(int16_t turned, int16_t square);
int16_t PlayClearPiece(int16_t turned, int16_t square);
// Reads one waiting key: 1 (and stopflag set) when it was the space bar.
int16_t StopKey();

// The level dialog: a digit sets the level and DefLevel, the up and down arrows the strength;
// Esc, "@" or Enter ends.
void getLevelPlay(uint8_t* level);
// The function keys of the menu: their code, or -1 for Esc (or a click).
int16_t getKeyPlay(uint8_t* level);
int16_t PlayMenu(uint8_t* level);
// One pick: a square 0..63 or an action code.
int16_t _getMouseSquare(uint8_t* level);
// The learner's next action: the move code 120 with the move's four characters (engine
// squares, "E2E4") and a terminating zero in buffer, or another action code. input is the lesson's
// table of disabled commands (byte k set: command k disabled). With wait 0 it takes one step and
// answers 0 while no action is complete; a pick begun stays selected for the next call.
int16_t getPlayerMove(int16_t turned, char* buffer, uint8_t* level, const uint8_t* input,
                      int16_t plies, int16_t wait = 1);
// The lesson-12 question whether to start again: Yes, No, or Menu for the menu request.
Result ReqLess12Repeat();

// Panel writers; a line outside 1..13 is not shown.
void CheckWarn(int16_t line, const char* text);
void WriteTitle(int16_t line);
void PrintMove(int16_t line, const char* number, const char* first, const char* second);
void PrintTime(int16_t line, const char* label, const char* time);
