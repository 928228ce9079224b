// Free games as PGN, the format every chess program reads: the seven standard tags, a FEN and
// SetUp pair for a game that began from a loaded position, and the moves in standard algebraic
// notation with check and mate marks. A free game that ends (mate, stalemate, a draw by rule) or
// is given up for a new one after at least one move is appended to games.pgn beside the
// progress file; F7 writes the game so far as CHESS.PGN beside CHESS.SAV.
#pragma once

#include <string>
#include <vector>

#include "engine/board.h"

// A game as free play follows it.
struct PgnGame {
    std::string start;                  // "" for the initial position, else its FEN
    std::vector<engine::MoveRec> moves;  // the moves played from the start
    bool engineWhite = false;           // Brivenor plays White (the board is shown turned)
    int level = 0, strength = 0;        // Brivenor's level 0..9 and strength 0..4
};

// The game as PGN text, ended by an empty line. The moves are replayed from the start to name
// them and to find the result (1-0, 0-1 or 1/2-1/2 for a mate, a stalemate or a draw by rule,
// else *); the engine's position is as it was afterwards.
std::string PgnText(const PgnGame& game);

// games.pgn beside the progress file, empty when no progress is kept (no file is written then).
std::string PgnGamesPath();
// Appends the game's text to the file; false, with one line on standard error, when it cannot
// be written.
bool AppendPgn(const std::string& path, const std::string& text);
// Writes the file with this text alone; false, with one line on standard error, when it cannot.
bool WritePgn(const std::string& path, const std::string& text);
