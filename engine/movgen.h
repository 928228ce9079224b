// Attacks and move generation: which squares a piece attacks, whether a colour attacks a square,
// castling rights from the history, the reversible-move count, repetitions, whether a stored move
// can be played now, and the list of pseudo-legal moves of the side to move in a fixed order (the
// opening book names a book move by its position in that list).
#pragma once

#include <array>
#include <cstdint>

#include "engine/board.h"

namespace engine {

inline constexpr int16_t dirtab[8] = {1,  -1,  16, -16,
                                      17, -17, 15, -15};  // rook lines 0..3, bishop lines 4..7
inline constexpr int16_t knightdir[8] = {14, -14, 18, -18, 31, -31, 33, -33};
inline constexpr int16_t pawndir[2] = {16, -16};  // 16 for white, -16 for black
// [colour][0 queen side, 1 king side] = {to, from}
inline constexpr int8_t castmove[2][2][2] = {{{2, 4}, {6, 4}}, {{114, 116}, {118, 116}}};
inline constexpr uint8_t bittab[7] = {0, 1, 2, 4, 8, 16, 32};

// Indexed by target - origin + attacktaboffset (differences -119..119).
constexpr int attacktaboffset = 119;

// Which types reach a target from an origin along their difference, and the step towards it.
constexpr std::array<AttackEntry, 239> makeattacktab() {
    std::array<AttackEntry, 239> tab{};
    for (int k = 0; k < 8; ++k) {
        const uint8_t set = k < 4 ? bittab[rook] + bittab[queen] : bittab[bishop] + bittab[queen];
        for (int distance = 1; distance <= 7; ++distance) {
            AttackEntry& e = tab[dirtab[k] * distance + attacktaboffset];
            e.pieceset = set;
            e.direction = dirtab[k];
        }
    }
    for (int k = 0; k < 8; ++k) tab[dirtab[k] + attacktaboffset].pieceset |= bittab[king];
    for (int k = 0; k < 8; ++k) {
        AttackEntry& e = tab[knightdir[k] + attacktaboffset];
        e.pieceset = bittab[knight];
        e.direction = knightdir[k];
    }
    return tab;
}
inline constexpr std::array<AttackEntry, 239> attacktab = makeattacktab();

inline const AttackEntry& attackentry(int difference) {
    return attacktab[difference + attacktaboffset];
}

// The piece of that type and colour on from attacks to in the current position. One table
// lookup excludes most piece-square pairs before a ray is walked.
inline int pieceattacks(int16_t piece, int16_t color, int from, int to) {
    if (piece == pawn) {
        const int d = to - from - pawndir[color];
        return d == 1 || d == -1;
    }
    const AttackEntry& e = attackentry(to - from);
    if ((e.pieceset & bittab[piece]) == 0) return 0;
    if (piece == king || piece == knight) return 1;
    int square = from + e.direction;
    while (square != to) {
        if (state.board[square].piece != empty) return 0;
        square += e.direction;
    }
    return 1;
}

// The squares a piece of each type other than a pawn reaches from each square on an empty board.
using ReachTab = std::array<std::array<SquareSet, boardsize>, 7>;
constexpr ReachTab makereachtab() {
    ReachTab tab{};
    for (int16_t type = king; type < pawn; ++type)
        for (int from = 0; from < boardsize; ++from) {
            if (!onboard(from)) continue;
            for (int to = 0; to < boardsize; ++to)
                if (onboard(to) &&
                    (attacktab[to - from + attacktaboffset].pieceset & bittab[type]) != 0)
                    tab[type][from].half[to >> 6] |= uint64_t{1} << (to & 63);
        }
    return tab;
}
inline constexpr ReachTab reachtab = makereachtab();

// The officers of the colour from the highest table index down to the king, and the squares
// they reach on an empty board; answers their number. The list stays right while moves are made
// and unmade below the position it was taken in.
inline int listofficers(int16_t color, Officer* list, SquareSet& reach) {
    int n = 0;
    reach = SquareSet{{0, 0}};
    for (int i = state.officierno[color]; i >= 0; --i) {
        const PieceEntry& p = state.piecetab[color][i];
        if (p.ipiece == empty || p.ipiece == pawn) continue;
        list[n++] = Officer{attacktab.data() + attacktaboffset - p.isquare, p.isquare,
                            bittab[p.ipiece], p.ipiece};
        reach.add(reachtab[p.ipiece][p.isquare]);
    }
    return n;
}

// pieceattacks for an officer.
inline bool officerattacks(const Officer& o, int to) {
    const AttackEntry& e = o.reach[to];
    if ((e.pieceset & o.bit) == 0) return false;
    if (o.type == king || o.type == knight) return true;
    for (int square = o.square + e.direction; square != to; square += e.direction)
        if (state.board[square].piece != empty) return false;
    return true;
}

int attacks(int16_t color, int square);
// Flag 1: queen-side castling still allowed; flag 2: king-side (history and placement only).
void calccastling(int16_t color, uint8_t& flags);
bool reversiblemove(const MoveRec& move);
uint8_t fiftymovecnt();
uint8_t repetition(int immediate);
int killmovgen(const MoveRec& move);
void initmovgen();
void movgen();

// Writes the pseudo-legal moves of player at ply depth into list, in the order of initmovgen,
// and returns their number (at most maxmoves). initmovgen is this on buffer; callers that keep
// one list per ply (perft) use it directly.
int generatemoves(MoveRec* list);

}  // namespace engine
