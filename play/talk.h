// The play screen kept in step with the engine: the engine's position on the board, moves made
// and taken back, and the panel items a lesson asks for in its output table -- who plays which
// colour, whose move it is, the waiting message, the clocks, the last two full moves, the level
// and the comments. An item whose line is 0 is never written.
#pragma once

#include <cstdint>

#include "engine/board.h"
#include "texts/catalogue.h"

// The lesson's tables for the game being played. tabOutput: 11 bytes, item k's panel line
// (1..13, 0 not shown): 0 title, 1 the engine's colour, 2 the learner's colour, 3 White's
// clock, 4 Black's clock, 5 and 6 the move list, 7 comments, 8 the side to move, 9 the waiting
// message (on its line and the next), 10 the level. tabInput: 10 bytes, byte k set disables
// command k.
extern const uint8_t* tabOutput;
extern const uint8_t* tabInput;

// Board piece code for engine colour * 7 + engine piece type.
extern const int16_t ET2MT[14];
// Board piece code 0..13 to engine piece type and to engine colour.
extern const int16_t MT2ET[14];
extern const int16_t MT2EC[14];
// The board piece code of an engine piece (empty gives -1, the empty square).
int16_t boardcode(int16_t colour, int16_t type);
// An engine square (rank * 16 + file) as 0..63 (rank * 8 + file).
int16_t squareno(int square);

void printboard();
// The move just made (forward) or just taken back.
void printForwdMove(const engine::MoveRec& move);
void printBackMove(const engine::MoveRec& move);

// The four-character move text: castling "00  " or "000 ", otherwise origin and destination
// ("E2E4"); four blanks for a negative ply or an empty move.
void sprintm(char* text, int ply, const engine::MoveRec& move);
void colortoplay(int16_t colour);
void printWhoPlay(int16_t colour);
void PrintWaitingForPC(int16_t flag);
void ClearWaitingForPC();
void printlevel(int16_t level);
void printtime(int16_t colour, double seconds);
// The move list for the move of movtab ply `ply`, with n plies played before it.
void printmove(int16_t n, int ply);
void ClearComments();
void ClearPrints();
// The comment of a game-end test (see the engine's hooks for the causes).
void printComments(int cause, int n);
// The refusal of the player's move from origin to target (engine squares): the message, and
// the rule the move breaks.
void RefuseMove(const LangText& text, int origin, int target);
// The learner's promotion piece as an engine piece type.
int16_t AskPromotePawn();

// While the engine searches it asks after every move whether the learner has acted. The screen
// reads the keyboard and the mouse only on every kPollSteps-th question while the engine thinks
// on its own time (ThinkingStopKey: the space bar; the pointer also follows the mouse and the
// running clock ticks), so the search keeps its speed and a key is seen within milliseconds;
// and on every kReadingSteps-th while it thinks on the learner's time, when each reading is a
// step of the learner's pick with the mouse poll's own waits (some 40 ms), so that the search
// still gets a share of the time. The pointer is left on the screen while the engine thinks:
// the play loop takes it off when the search is over.
constexpr int kPollSteps = 1024;
constexpr int kReadingSteps = 8192;
bool ThinkingStopKey();

// Plugs the play screen into the engine's hooks.
void PlayHooks();
