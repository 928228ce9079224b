// Evaluation. Once per search, at the root, calcpvtable looks at the whole position and prepares
// a piece-square table (what a piece of each kind is worth on each square, given the material
// left, the pawn structure, the kings and whether one side is winning) and the value of the root
// position. During the search statevalu gives the change of value one move brings for the side
// making it. Values are signed 16-bit, 256 = one pawn; shifts are arithmetic.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace engine {

extern const int16_t piecevalue[7];
extern const uint8_t distan[8];
extern const uint8_t pawnrank[8];
extern const uint8_t passpawnrank[8];
extern const uint8_t pawnfilefactor[8];
extern const uint8_t castvalue[2];
extern const uint8_t squarerankvalue[8];
extern const uint8_t filebittab[8];

inline PawnBitRec& pawnbitat(int ply, int16_t color) {
    return state.pawnbit[ply + 1][color];
}

void clearpvtable();  // all of pvtable to 0 (a new game)
void calcpvtable();
int16_t statevalu(const MoveRec& move);

int bitcount(uint8_t bits);
inline int16_t pieceposval(int16_t type, int16_t color, int square) {
    return static_cast<int16_t>(piecevalue[type] + state.pvtable[color][type][square]);
}
int16_t pawnstrval(int ply, int16_t color);
int16_t decpawnstrval(int16_t color, int file);
int16_t movepawnstrval(int16_t color, int newfile, int oldfile);

}  // namespace engine
