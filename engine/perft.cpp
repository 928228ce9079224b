#include "engine/perft.h"

#include "engine/movgen.h"

namespace engine {

namespace {

inline void swapsides() {
    const int16_t t = player;
    player = opponent;
    opponent = t;
}

// Makes the move of ply depth; true when it is legal. The move stays made either way.
inline bool makelegal(const MoveRec& m) {
    plymove(depth) = m;
    perform(m, 0);
    return !attacks(opponent, piecetab[player][0].isquare);
}

// Counts the legal moves at ply depth. While the king is not in check, a move that is not the
// king's, not an en-passant capture and not made by a pinned piece cannot leave the king
// attacked, so only the others are made.
uint64_t countlegal(const MoveRec* list, int count) {
    const int kingsquare = piecetab[player][0].isquare;
    if (attacks(opponent, kingsquare)) {
        uint64_t n = 0;
        for (int i = 0; i < count; ++i) {
            if (makelegal(list[i])) ++n;
            perform(list[i], 1);
        }
        return n;
    }
    // Squares of player's pieces that stand alone between the king and a slider of opponent.
    int pinned[piecetabsize];
    int pins = 0;
    for (int i = officierno[opponent]; i >= 1; --i) {
        const PieceEntry& p = piecetab[opponent][i];
        if (p.ipiece != queen && p.ipiece != rook && p.ipiece != bishop) continue;
        const AttackEntry& e = attackentry(p.isquare - kingsquare);
        if ((e.pieceset & bittab[p.ipiece]) == 0) continue;
        int between = -1;
        int square = kingsquare + e.direction;
        for (; square != p.isquare; square += e.direction) {
            if (board[square].piece == empty) continue;
            if (board[square].color != player || between >= 0) break;
            between = square;
        }
        if (square == p.isquare && between >= 0) pinned[pins++] = between;
    }
    uint64_t n = 0;
    for (int i = 0; i < count; ++i) {
        const MoveRec& m = list[i];
        bool safe = m.movpiece != king && !(m.spe && m.movpiece == pawn);
        for (int k = 0; safe && k < pins; ++k) safe = pinned[k] != m.oldsquare;
        if (safe) {
            ++n;
            continue;
        }
        if (makelegal(m)) ++n;
        perform(m, 1);
    }
    return n;
}

uint64_t perftply(int plies, bool bulk) {
    // Generate for the ply after the last move made.
    ++depth;
    MoveRec list[maxmoves];
    const int count = generatemoves(list);
    uint64_t nodes = 0;
    if (plies == 1 && bulk) {
        nodes = countlegal(list, count);
    } else {
        for (int i = 0; i < count; ++i) {
            if (makelegal(list[i])) {
                if (plies == 1) {
                    ++nodes;
                } else {
                    swapsides();
                    nodes += perftply(plies - 1, bulk);
                    swapsides();
                }
            }
            perform(list[i], 1);
        }
    }
    --depth;
    return nodes;
}

}  // namespace

uint64_t perft(int plies, bool bulk) {
    if (plies <= 0) return 1;
    if (plies > maxply - depth) return 0;
    return perftply(plies, bulk);
}

std::vector<DivideEntry> divide(int plies, bool bulk) {
    std::vector<DivideEntry> result;
    if (plies <= 0 || plies > maxply - depth) return result;
    ++depth;
    MoveRec list[maxmoves];
    const int count = generatemoves(list);
    for (int i = 0; i < count; ++i) {
        if (makelegal(list[i])) {
            uint64_t nodes = 1;
            if (plies > 1) {
                swapsides();
                nodes = perftply(plies - 1, bulk);
                swapsides();
            }
            result.push_back({list[i], nodes});
        }
        perform(list[i], 1);
    }
    --depth;
    return result;
}

}  // namespace engine
