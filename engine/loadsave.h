// Saved games: the position (not the moves that led to it) in the plain-text file CHESS.SAV, the
// learner's file named by hookfilepath:
//
//   WHITE to play        the side to move (WHITE or BLACK)
//   BLACK=Program        WHITE when the board is shown from black's side, else BLACK
//   WK E1                one line per piece: colour W or B, piece K Q R B N P, file A..H, rank
//   ...                  1..8; white's pieces, then black's, each in piece-table order
//
// Messages go through the hooks: the comment "Save game" or "Load game" while it works
// (showcomment), and saveErr "Game not saved" or loadErr "Game not loaded" in the message box
// when it fails (showmessage).
#pragma once

#include <cstdint>

namespace engine {

// The causes of the comments shown while a game is saved or loaded.
constexpr int commentload = 8;  // commentLC, "Load game"
constexpr int commentsave = 9;  // commentSC, "Save game"

// Writes the current position with the board's orientation. A save never destroys the previous
// one: it writes a new temporary file of a unique name beside CHESS.SAV, flushes it to the disk
// and renames it over the old file (whose mode it keeps) only once it is complete. Answers 1,
// or -1 when any step fails (the old file is then left as it was).
int saveit(int16_t turned);

// Reads CHESS.SAV into board (cleared first) and sets player, opponent and programcolor; a file
// whose second line begins with W sets turned, any other leaves it. Answers 1 when the file was
// read, 0 when it is missing, not a regular file of at most 64 KiB, unreadable, short of its two
// header lines, names a square outside A1..H8 or puts a pawn on the first or last rank (board
// then holds what was read so far). A piece letter other than K Q R B N P leaves its square
// empty.
int loadit(int16_t& turned);

// Accepts a loaded position: at most 16 pieces and exactly one king a colour; then an empty
// history (no book, castling for kings and rooks on their home squares), the piece table, no
// book (uselib 0) and no hint; and the side not to move must not be in check. False when the
// position is refused (the play mode then starts a new game).
bool correctBoard();

}  // namespace engine
