// Play mode as the last lessons see it: a game against the engine on the lesson screen, and
// the flags the lessons share with it. Play mode itself lives in the play module above the
// lessons, which defines everything declared here; the lessons link it.
#pragma once

#include <cstdint>
#include <string>

// 1: Lesson 13's next game is a new one; 0: it resumes the game in progress. 1 at start.
extern int16_t NewGame;
// Lesson 12 mode: 0 off; 1 a lesson-12 game runs; 120 the learner asked to start it again from
// its set position; 66 the learner left it.
extern int16_t Less12;
// Ply budget of a lesson-12 game: the learner is asked whether to start again once the game
// has more plies; doubled each time.
extern int16_t MaxPly;
// 1 until the palette has been faded in: play mode does it when it first waits for the learner.
extern uint8_t PlayRefresh;
// The level of Lesson 13's games (2 at start), written by the play screen's level dialog.
extern uint8_t DefLevel;
// The engine's strength on the play screen (0 beginner .. 4 full), chosen in the level dialog
// and kept with the learner's progress; lesson-12 games are played at full strength whatever
// it is.
extern uint8_t DefStrength;

// One game on the lesson screen, or the game in progress resumed (newgame 0). level 0..9;
// colour: the side to move in the position (0 White, 1 Black); notturned 0 shows the board from
// Black's side, anything else keeps the orientation; position: 64 board piece codes a1..h8
// (-1 empty); input: 10 bytes, byte k set disables command k (1 new game, 2 turn the board,
// 3 play for me, 4 take back, 5 level, 6 hint, 7 save, 8 load, 9 replay); output: 11 bytes, the
// panel line of each item (0 not shown); exercise: the game ends play mode as soon as it ends.
// Returns how the last finished game ended (1 checkmate, 2 stalemate, 3 threefold repetition,
// 5 fifty moves; 0 none yet).
uint8_t MainPlay(uint8_t level, int16_t colour, int16_t notturned, const int8_t* position,
                 int16_t newgame, const uint8_t* input, const uint8_t* output, uint8_t exercise);

// Free play's game kept between runs, as one line of the learner's progress file. The text:
// empty while no free game is in progress (none started, or it has ended, or a lesson-12 game
// came after it), else the game's words (play/freeplay.h describes them).
std::string FreePlayText();
// Keeps the game of a progress file's line for the next visit of Lesson 13 (empty: none); false,
// and nothing kept, when the line is damaged.
bool TakeFreePlay(const std::string& words);
// On Lesson 13's first visit of a run: rebuilds the kept game in the engine, move by move from
// its start, and answers true; false, with one line on standard error when the kept game does
// not hold up, or without when there is none. Either way nothing stays kept.
bool ResumeFreePlay();
