// The player's side of a game: entering moves into the game with their display, clocks and
// game-end test, hints, and the commands read from the play screen -- an action becomes a
// command code and a command text, a move picked with two squares becomes a four-character
// text matched against the legal moves.
//
// Everything the player sees goes through the engine's hooks, so this works on any screen the
// hooks lead to. Its state (the command, the play loop's control) is part of the engine's state.
#pragma once

#include <cstdint>

#include "engine/board.h"
#include "texts/catalogue.h"

namespace engine {

// ---- Game control ------------------------------------------------------------------------

// Enters the move stored at ply depth + 1 into the game: the comment line cleared, the player's
// promotion piece asked for (while control is 0), the move list redrawn, the move made and
// shown, the game-end test, and the clock of the side now to move started.
void entermove();
// keymove becomes the move of ply depth + 1 and playermove; the hint goes; entermove.
void enterkeymove();
// After a move: whether the side to move is mated, stalemated, in check, or the game is drawn
// by the fifty-move rule or threefold repetition; the one comment that results is shown.
void printcomment();
// Shows the line's first move forward and back twice; the position is left as it was.
void printhint(const MoveRec* line);

// ---- Commands and move input -------------------------------------------------------------

// Command names by code 0..13.
constexpr int commandcount = 14;
extern const char* const strComm[commandcount];

// An action code of the play screen to a command code (0 for a move and anything unknown).
int16_t code2opt(int action);
// Reads one action (waiting for it when wait is set, else taking one step of it) and turns it
// into a command.
void readcom(bool wait);
// Empties the command, then reads a step of an action while the engine waits for the player,
// or while it thinks when the stop key was pressed. True when a command is there.
bool scankeys();
int thereIsCommand();
void emptyCommand();
void mainoption();
void setCommandMove();
int testCommandMove();
int noCommand();
// 'A'..'H' and '1'..'8' to an engine square, anything else -1.
int calcsquare(char file, char rank);
// A four-character command names origin and target (either -1 when not a square): 1; else 0.
int isCommandMove(int& target, int& origin);
// Interprets the command read: wrong input refused, a move matched, a stored hint shown.
void smalltalk();
// Matches a four-character move against the legal moves; on success the command is "Move",
// keymove holds the move and fromreadopt is 12.
void parsemove();
void error(const LangText& text);

// The search's hook that takes the command scankeys found: interpreted, then its code (12 with
// the matched move), or -1 when nothing is left of it. A promotion is never handed over as the
// player's move: the search would take it for the queen it expected, and the player must be
// asked for the piece, which the play loop does when it enters the move itself.
int takecommand(MoveRec& move);

}  // namespace engine
