/*
 * Scores positions in two stages. calcpvtable studies the whole root position: from the material
 * it derives square and line values, turns them into a table per colour, piece type and square,
 * and sets rootvalue and the pawn-file bits of ply -1. statevalu then prices one move as a change,
 * seen from the side moving, through pieceposval and the pawn-file bits. Each ply's bits start as
 * a copy of the ply before, so calcpvtable has to come first and the plies have to be valued in
 * order.
 */
#include "engine/evalu.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "engine/movgen.h"

namespace engine {

// The pawn's 256 is the unit: 768 is three pawns, 1216 is 4.75 and 2304 is nine.
const int16_t piecevalue[7] = {0, 4096, 2304, 1216, 768, 768, 256};
const uint8_t distan[8] = {3, 2, 1, 0, 0, 1, 2, 3};
const uint8_t pawnrank[8] = {0, 0, 0, 2, 4, 8, 30, 0};
const uint8_t passpawnrank[8] = {0, 0, 10, 20, 40, 60, 70, 0};
const uint8_t pawnfilefactor[8] = {0, 0, 2, 5, 6, 2, 0, 0};
const uint8_t castvalue[2] = {4, 32};
const uint8_t squarerankvalue[8] = {0, 0, 0, 0, 1, 2, 4, 4};
const uint8_t filebittab[8] = {1, 2, 4, 8, 16, 32, 64, 128};

namespace {

inline int relativerank(int16_t color, int rank) {
    return color == white ? rank : 7 - rank;
}

inline void addpv(int16_t color, int16_t type, int square, int value) {
    state.pvtable[color][type][square] =
        static_cast<int16_t>(state.pvtable[color][type][square] + value);
}

int16_t structurevalue(const PawnBitRec& bits) {
    const uint8_t one = bits.one;
    // A file is isolated when neither neighbour holds a pawn. Doubled pawns alone on the a-file
    // cost 8 + 20 + 40 = 68.
    const uint8_t isolated = one & static_cast<uint8_t>(~((one << 1) | (one >> 1)));
    return static_cast<int16_t>(
        -(8 * bitcount(bits.dob) + 20 * bitcount(isolated) + 40 * bitcount(isolated & bits.dob)));
}

// The result is the whole change since the previous ply, so statevalu copies that ply's bits first
// and updates each colour at most once per move; a second update would count the first again.
inline int16_t pawnstrchange(int16_t color) {
    return static_cast<int16_t>(pawnstrval(state.depth, color) -
                                pawnstrval(state.depth - 1, color));
}

}  // namespace

int bitcount(uint8_t bits) {
    // A table: the search counts the pawn files of both sides at every pawn capture.
    static constexpr auto counts = [] {
        std::array<uint8_t, 256> table{};
        for (int b = 0; b < 256; ++b)
            table[b] = static_cast<uint8_t>(std::popcount(static_cast<unsigned>(b)));
        return table;
    }();
    return counts[bits];
}

int16_t pawnstrval(int ply, int16_t color) {
    return structurevalue(pawnbitat(ply, color));
}

int16_t decpawnstrval(int16_t color, int file) {
    PawnBitRec& p = pawnbitat(state.depth, color);
    const uint8_t b = filebittab[file];
    // If the file was doubled, dob puts its bit back into one and is then cleared; with a single
    // pawn both bits end up clear.
    p.one = static_cast<uint8_t>((p.one & ~b) | p.dob);
    p.dob = static_cast<uint8_t>(p.dob & ~b);
    return pawnstrchange(color);
}

int16_t movepawnstrval(int16_t color, int newfile, int oldfile) {
    PawnBitRec& p = pawnbitat(state.depth, color);
    const uint8_t n = filebittab[newfile];
    const uint8_t o = filebittab[oldfile];
    // The new file becomes doubled only if it already held a pawn. The old file's dob bit is
    // cleared last, because the line before needs it to tell whether a pawn remains there.
    p.dob = static_cast<uint8_t>(p.dob | (p.one & n));
    p.one = static_cast<uint8_t>((p.one & ~o) | p.dob | n);
    p.dob = static_cast<uint8_t>(p.dob & ~o);
    return pawnstrchange(color);
}

void clearpvtable() {
    std::memset(state.pvtable, 0, sizeof state.pvtable);
}

void calcpvtable() {
    // 1. Material.
    state.mating = 0;
    int total = 0, pawns = 0, balance = 0;
    for (int16_t c = white; c <= black; ++c)
        for (int i = 0; i <= state.pawnno[c]; ++i) {
            const int16_t type = state.piecetab[c][i].ipiece;
            if (type == empty || type == king) continue;
            total += piecevalue[type];
            if (type == pawn) pawns += piecevalue[type];
            balance += c == white ? piecevalue[type] : -piecevalue[type];
        }
    state.totalmaterial = static_cast<uint16_t>(total);
    state.pawntotalmaterial = static_cast<uint16_t>(pawns);
    state.material = static_cast<int16_t>(balance);
    // Rises by one for each pawn's worth above 8192: with all 32 pieces the total is 19712, which
    // gives 11520 / 256 = 45.
    state.materiallevel =
        state.totalmaterial < 8192 ? 0 : static_cast<uint8_t>((state.totalmaterial - 8192) / 256);

    // 2., 3. The losing colour and whether its king is to be driven to the edge.
    const int16_t losing = state.material >= 0 ? black : white;
    const int advantage = std::abs(static_cast<int>(state.material));
    // The weaker side may have at most 1536 and the lead must be at least 448. A rook against a
    // bare king gives 0 and 1216 and qualifies; one extra pawn does not.
    state.mating = ((state.totalmaterial - advantage) / 2 <= 2 * piecevalue[bishop] &&
                    advantage >= piecevalue[rook] - piecevalue[bishop])
                       ? 1
                       : 0;

    // 4. Square values: the centre, and the ranks of the opponent's half.
    std::memset(state.squarevalue, 0, sizeof state.squarevalue);
    for (int r = 0; r < 8; ++r)
        for (int f = 0; f < 8; ++f) {
            // e4 gets 8, c3 gets 8 - 6 = 2, and b2 comes to -4, which counts as 0. The rank part
            // grows with the material: at level 45, e5 adds 159 >> 5 = 4 for white, 12 in all.
            const int centre = 8 - 3 * (distan[r] + distan[f]);
            const int value = ((squarerankvalue[r] * (state.materiallevel + 8) * 3) >> 5) +
                              (centre > 0 ? centre : 0);
            state.squarevalue[white][r * 16 + f] = static_cast<uint8_t>(value);
            state.squarevalue[black][(7 - r) * 16 + f] = static_cast<uint8_t>(value);
        }

    // 5. King attack, against a king that can no longer castle on the queen side.
    for (int16_t i = white; i <= black && state.materiallevel > 0; ++i) {
        const int16_t c = static_cast<int16_t>(1 - i);
        uint8_t flags;
        calccastling(c, flags);
        if (flags & 1) continue;
        const int kingsquare = state.piecetab[c][0].isquare;
        // The bonus shrinks with the material: 19 at level 45, 3 at level 1.
        const int bonus = ((state.materiallevel + 8) * 12) >> 5;
        for (int16_t step : dirtab) {
            const int square = kingsquare + step;
            if (onboard(square))
                state.squarevalue[i][square] =
                    static_cast<uint8_t>(state.squarevalue[i][square] + bonus);
        }
    }

    // 6. Line values: the square values along each line, at half value behind a blocker.
    std::memset(state.linevalue, 0, sizeof state.linevalue);
    for (int square = 119; square >= 0; --square) {
        if (!onboard(square)) continue;
        for (int16_t i = white; i <= black; ++i)
            for (int k = 7; k >= 0; --k) {
                const int line = k < 4 ? 0 : 1;
                const int16_t owntype = k < 4 ? rook : bishop;
                int total = 0;
                bool blocked = false;
                for (int s = square + dirtab[k]; onboard(s); s += dirtab[k]) {
                    total += blocked ? state.squarevalue[i][s] >> 1 : state.squarevalue[i][s];
                    const int16_t piece = state.board[s].piece;
                    // The flag is set after adding, so the blocker's own square counts in full.
                    // Queens and pieces of the line's own type, of either colour, do not block; a
                    // pawn ends the line. With 8 on each of three squares and a knight on the
                    // first, the sum is 8 + 4 + 4 = 16, and a quarter of it, 4, is added.
                    if (piece != empty && piece != owntype && piece != queen) blocked = true;
                    if (piece == pawn) break;
                }
                state.linevalue[i][line][square] =
                    static_cast<uint16_t>(state.linevalue[i][line][square] + (total >> 2));
            }
    }

    // 7. Piece values.
    for (int square = 0; square < boardsize; ++square) {
        if (!onboard(square)) continue;
        const int f = square & 7;
        const int r = square >> 4;
        for (int16_t i = white; i <= black; ++i) {
            const int16_t c = static_cast<int16_t>(1 - i);
            const int rr = relativerank(i, r);
            const int cd = distan[rr] + distan[f];
            const int kingsquare = state.piecetab[c][0].isquare;
            const int kd = std::abs((r - (kingsquare >> 4)) + (f - (kingsquare & 7)));
            int values[7] = {0, 0, 0, 0, 0, 0, 0};
            if (state.mating) {
                if (i == losing) {
                    // Highest in the centre, at 128, and lowest in a corner, at 128 - 48 - 36 - 16
                    // = 28, so pushing the losing king outwards lowers its side's score.
                    values[king] =
                        128 - 16 * distan[rr] - 12 * distan[f] - (distan[rr] == 3 ? 16 : 0);
                } else {
                    values[king] = 128 - 4 * kd - ((distan[rr] >= 2 || distan[f] == 3) ? 16 : 0);
                }
            } else {
                values[king] = state.materiallevel == 0 ? -2 * cd : 0;
                values[queen] =
                    (state.linevalue[i][0][square] + state.linevalue[i][1][square]) >> 2;
                values[rook] = state.linevalue[i][0][square];
                values[bishop] = state.linevalue[i][1][square];
                int targets = 0;
                for (int16_t step : knightdir)
                    if (onboard(square + step)) targets += state.squarevalue[i][square + step];
                // Half the worth of the squares the knight reaches, less up to 18 in a corner.
                values[knight] = (targets >> 1) - 3 * cd;
            }
            // For white, e2 gives 0 + 18 - 12 = 6 and e4 gives 2 + 30 - 12 = 20. The a-file has
            // factor 0, so a2 gives -12.
            if (rr >= 1 && rr <= 6) values[pawn] = pawnrank[rr] + pawnfilefactor[f] * (rr + 2) - 12;
            for (int16_t type = king; type <= pawn; ++type)
                state.pvtable[i][type][square] = static_cast<int16_t>(values[type]);
        }
    }

    // 8. Pawn files of the root position.
    std::memset(state.pawnfiles, 0, sizeof state.pawnfiles);
    for (int16_t c = white; c <= black; ++c)
        for (int i = 0; i <= state.pawnno[c]; ++i) {
            const PieceEntry& p = state.piecetab[c][i];
            if (p.ipiece != pawn) continue;
            state.pawnfiles[c][relativerank(c, p.isquare >> 4)] |= filebittab[p.isquare & 7];
        }
    for (int16_t c = white; c <= black; ++c) {
        PawnBitRec& bits = pawnbitat(-1, c);
        bits.one = bits.dob = 0;
        for (int rr = 0; rr < 8; ++rr) {
            // dob is updated before one; the other way round, each pawn would mark its own file as
            // doubled.
            bits.dob = static_cast<uint8_t>(bits.dob | (bits.one & state.pawnfiles[c][rr]));
            bits.one = static_cast<uint8_t>(bits.one | state.pawnfiles[c][rr]);
        }
    }

    // 9.
    int value = pawnstrval(-1, state.player) - pawnstrval(-1, state.opponent);

    // 10. Pawn chains and passed pawns.
    for (int16_t i = white; i <= black; ++i) {
        const int16_t c = static_cast<int16_t>(1 - i);
        uint8_t free = 0xFF;
        for (int r = 0; r < 8; ++r) {
            const uint8_t own = state.pawnfiles[i][r];
            const uint8_t prev = r > 0 ? state.pawnfiles[i][r - 1] : 0;
            const uint8_t ahead = r < 7 ? state.pawnfiles[i][r + 1] : 0;
            // free keeps the files where colour i has no pawn on a lower rank, on that file or
            // beside it. With a white pawn on c2, files b, c and d drop out from rank 3 on, so a
            // black pawn on d3 is not passed.
            free = static_cast<uint8_t>(free & ~(prev | (prev << 1) | (prev >> 1)));
            for (int f = 0; f < 8; ++f) {
                const uint8_t b = filebittab[f];
                const uint8_t left = static_cast<uint8_t>(b >> 1);
                const uint8_t right = static_cast<uint8_t>(b << 1);
                const int square = relativerank(i, r) * 16 + f;
                int bonus = 0;
                // Squares are scored as if a pawn stood there: 6 for a neighbour beside it,
                // otherwise 3 for one defending it from behind, then 3 for each pawn ahead that it
                // would defend.
                if (own & (left | right))
                    bonus = 6;
                else if (prev & (left | right))
                    bonus = 3;
                if (ahead & left) bonus += 3;
                if (ahead & right) bonus += 3;
                if (own & b) bonus += 3;
                addpv(i, pawn, square, bonus);
                // Ranks count from i's side, so c's own rank is 7 - r: a black passed pawn on d3
                // has r = 2 and gets passpawnrank[5] = 60. Above materiallevel 0, only the colour
                // that is not programcolor gets this.
                if ((state.materiallevel == 0 || state.programcolor != c) && (free & b))
                    addpv(c, pawn, square, passpawnrank[7 - r]);
            }
        }
    }

    // 11. A centre pawn on its home square hems in its own bishop.
    for (int f = 3; f <= 4; ++f) {
        // 16 + f is d2 or e2, and 32 + f is the square right in front of that pawn.
        if (state.board[16 + f].piece == pawn && state.board[16 + f].color == white)
            addpv(white, bishop, 32 + f, -20);
        if (state.board[96 + f].piece == pawn && state.board[96 + f].color == black)
            addpv(black, bishop, 80 + f, -20);
    }

    // 12. The pieces themselves.
    for (int16_t c = white; c <= black; ++c)
        for (int i = 0; i <= state.pawnno[c]; ++i) {
            const PieceEntry& p = state.piecetab[c][i];
            if (p.ipiece == empty) continue;
            // The player's pieces add and the opponent's subtract, so rootvalue is seen from the
            // side to move, like the pawn term it started with.
            const int v = pieceposval(p.ipiece, c, p.isquare);
            value += c == state.player ? v : -v;
        }
    state.rootvalue = static_cast<int16_t>(value);
}

int16_t statevalu(const MoveRec& move) {
    pawnbitat(state.depth, white) = pawnbitat(state.depth - 1, white);
    pawnbitat(state.depth, black) = pawnbitat(state.depth - 1, black);
    const int newsquare = move.newsquare;
    const int oldsquare = move.oldsquare;
    const bool enpassant = move.spe && move.movpiece == pawn;
    int value = 0;
    if (move.spe) {
        if (move.movpiece == king) {
            int8_t rooknew, rookold;
            gencastsquare(newsquare, rooknew, rookold);
            // Only the rook's shift and the castling bonus are counted here; the king's own shift
            // comes with the final term.
            value += pieceposval(rook, state.player, rooknew) -
                     pieceposval(rook, state.player, rookold) +
                     castvalue[newsquare > oldsquare ? 1 : 0];
        } else if (enpassant) {
            value += pieceposval(pawn, state.opponent, newsquare - pawndir[state.player]);
        } else {
            // The final term credits the new piece with newsquare minus oldsquare. Adding its
            // oldsquare value here cancels that part, which leaves the new piece on newsquare less
            // the pawn on oldsquare.
            value += pieceposval(move.movpiece, state.player, oldsquare) -
                     pieceposval(pawn, state.player, oldsquare) +
                     decpawnstrval(state.player, oldsquare & 7);
        }
    }
    if (move.content != empty) {
        value += pieceposval(move.content, state.opponent, newsquare);
        // Trading pieces down is for the side that is ahead.
        const bool behind = (state.player != state.programcolor && state.mainevalu >= 0) ||
                            (state.player == state.programcolor && state.mainevalu < 0);
        // The sign of mainevalu is read from the program's side: at 300, the program's opponent
        // gets 32 less, an eighth of a pawn, for taking a knight.
        if (std::abs(static_cast<int>(state.mainevalu)) >= 256 && move.content != pawn && behind)
            value -= 32;
    }
    // Only a capture changes a pawn's file, so a plain push leaves the bits alone; a promotion has
    // already removed its pawn above.
    if (move.movpiece == pawn && (move.content != empty || enpassant))
        value += movepawnstrval(state.player, newsquare & 7, oldsquare & 7);
    // The opponent's structure change is subtracted, because value is seen from the player's side.
    if (move.content == pawn || enpassant) value -= decpawnstrval(state.opponent, newsquare & 7);
    value += pieceposval(move.movpiece, state.player, newsquare) -
             pieceposval(move.movpiece, state.player, oldsquare);
    return static_cast<int16_t>(value);
}

}  // namespace engine
