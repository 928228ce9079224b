// Setting up a position from a FEN string and naming squares and moves, for the developer tools
// and the tests.
#pragma once

#include <string>

#include "engine/board.h"

namespace engine {

constexpr const char* startfen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Fills the attack table if needed and sets board, piecetab, player/opponent, depth -1 and a
// history in movtab from FEN. The history carries what the FEN says in the form the engine reads
// it: a king or rook without its castling right is marked as having moved (a marker move to its
// square), an en-passant square becomes the double step at ply -1, and the half-move clock is kept
// in the sentinel for the fifty-move count. The full-move number is left to the caller.
// On a malformed FEN, or one without exactly one king a side, more than 16 pieces a side, pawns on
// the first or last rank, or the side not to move in check, the position is left cleared, error
// says why, and the result is false.
bool setupfen(const std::string& fen, std::string* error = nullptr);

// The FEN of the current position between moves (depth -1 or below): placement, side to move,
// the castling rights the history and placement leave, the en-passant square after a double
// step at ply depth, the fifty-move count and the full-move number from moveno.
std::string currentfen();

std::string squarename(int square);  // "e4"
// Coordinate notation: "e2e4", "e7e8q", castling as the king's move "e1g1".
std::string movename(const MoveRec& move);

}  // namespace engine
