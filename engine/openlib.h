// The opening book: a tree of moves read from OPENING.LIB, consulted in games that begin from
// the initial position until the game leaves it.
//
// A node is one byte: bits 0..5 the move's ordinal (0 = first) in the move generator's list for
// the position the node belongs to, bit 6 (64) the node is followed directly by the group of
// nodes for the position after its move, bit 7 (128) the node is the last of its group. Groups
// are stored depth first; the top group (white's first moves) starts at byte 1 and byte 0, 255
// once a book is loaded, acts as its parent. The ordinals only mean something together with
// the exact generation order of initmovgen and the piece-table order of calcpiecetab.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/board.h"

namespace engine {

constexpr uint8_t nodeordinal = 63;
constexpr uint8_t nodechildren = 64;
constexpr uint8_t nodelast = 128;
constexpr uint8_t bookloaded = 255;  // byte 0 once a book is loaded

// Reads OPENING.LIB (the data file named by hookfilepath) into openings, up to openingsize
// bytes, and fills the rest with nodelast; byte 0 stays 0 when it is not a regular file, cannot
// be read or is empty.
void resetopening();
// Looks the current game up (depth is the ply of the last move, -1 between moves) and sets
// libno; leaves uselib at 200 when the game is in the book, else at moveno, so that the book is
// not searched again until moves are taken back. A candidate that is no legal move (a damaged
// book) is out of book too, and sets uselib to 0: the book is not used again in this game.
void calclibno();
// Puts the candidate at libno, found by calclibno, into mainline[0] (mainline[1] empty) as the
// engine's move at ply depth, with no value, no iteration and no nodes.
void findopeningmove();

// Tree walks over openings. Each answers 0 when a damaged book would lead it off the array.
uint16_t nextnode(uint16_t node);      // the next sibling; the group's first after its last
uint16_t firstnode(uint16_t node);     // the first node of the node's group
uint16_t previousnode(uint16_t node);  // the previous sibling (node is not a group's first)

// Every line of the loaded book from root to leaf, in the book's order, decoded with the tree
// walks and the move generator from the current position (the initial position at ply -1).
// A line whose ordinal lies past the generated list or names a move that leaves the king
// attacked, or that reaches ply 23, ends there.
std::vector<std::vector<MoveRec>> booklines();

}  // namespace engine
