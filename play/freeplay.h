// Free play's game kept between runs. The play loop reports every new game and every step of a
// game; the game of a play mode that is not an exercise is followed move by move and kept in the
// progress file's "FreePlay" line (lessons/playmode.h has the progress file's side of it):
//
//   FreePlay PLY BACK WINDOW BOOK TURNED WHITE BLACK START MOVE ...
//
// PLY: the engine's ply count when the game started (a position loaded from the saved game goes
// on with the count of the game before it); BACK: the plies taken back at the end of the move
// list, which can still be replayed; WINDOW: how many of the last moves the engine's history
// holds (at most 103, fewer once moves taken back in a long game were replaced by others);
// BOOK: the ply count up to which the opening book is consulted; TURNED: 1 when the board is
// shown from Black's side; WHITE, BLACK: the game clocks in hundredths of a second as they
// stood at the last move; START: "initial", or the FEN of the position loaded from the saved
// game; then every move from the start in coordinate notation ("e2e4", "e7e8n", castling as
// the king's move), the taken-back ones last. The whole list is kept, so a game of any length is rebuilt: replayed through the
// engine, whose history then drops the old moves itself, and cut to WINDOW.
#pragma once

// The engine has just set up a new game (from the lesson's position, the initial position or
// the saved game): it is followed from here when the play mode is not an exercise, and any
// game kept from an earlier run is given up.
void FreePlayNewGame();
// Between two commands: the followed game as the engine holds it now goes to the progress file,
// and to games.pgn once it has ended (play/pgn.h). A game given up for a new one after at least
// one move goes there when the new one starts.
void FreePlayStep();
// F7: the followed game so far as CHESS.PGN, beside CHESS.SAV.
void FreePlaySavePgn();
