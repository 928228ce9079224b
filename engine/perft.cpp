#include "engine/perft.h"

#include <cstdlib>

#include "engine/movgen.h"

namespace engine {

namespace {

inline void swapsides() {
    const int16_t t = state.player;
    state.player = state.opponent;
    state.opponent = t;
}

// What can leave player's king attacked at this node. While the king is not in check, a move
// that is not the king's, not an en-passant capture and not made by a pinned piece (one that
// stands alone between the king and a slider of opponent) cannot, so only the others are made
// to find out. In check, a move other than the king's must take the one checking piece or
// step between it and the king.
struct KingSafety {
    int kingsquare;
    bool check;
    int checkers = 0;
    int checksquare = -1;
    int checkstep = 0;  // from the king towards a checking slider; 0 for a knight or a pawn
    int pins = 0;
    int pinned[piecetabsize];

    KingSafety() : kingsquare(state.piecetab[state.player][0].isquare) {
        check = attacks(state.opponent, kingsquare) != 0;
        if (check)
            for (int i = state.pawnno[state.opponent]; i >= 1; --i) {
                const PieceEntry& p = state.piecetab[state.opponent][i];
                if (p.ipiece == empty ||
                    !pieceattacks(p.ipiece, state.opponent, p.isquare, kingsquare))
                    continue;
                ++checkers;
                checksquare = p.isquare;
                checkstep = p.ipiece == knight || p.ipiece == pawn
                                ? 0
                                : attackentry(p.isquare - kingsquare).direction;
            }
        for (int i = state.officierno[state.opponent]; i >= 1; --i) {
            const PieceEntry& p = state.piecetab[state.opponent][i];
            if (p.ipiece != queen && p.ipiece != rook && p.ipiece != bishop) continue;
            const AttackEntry& e = attackentry(p.isquare - kingsquare);
            if ((e.pieceset & bittab[p.ipiece]) == 0) continue;
            int between = -1;
            int square = kingsquare + e.direction;
            for (; square != p.isquare; square += e.direction) {
                if (state.board[square].piece == empty) continue;
                if (state.board[square].color != state.player || between >= 0) break;
                between = square;
            }
            if (square == p.isquare && between >= 0) pinned[pins++] = between;
        }
    }
    bool safe(const MoveRec& m) const {
        if (check || m.movpiece == king || (m.spe && m.movpiece == pawn)) return false;
        for (int k = 0; k < pins; ++k)
            if (pinned[k] == m.oldsquare) return false;
        return true;
    }
    // In check: a move of another piece than the king to the square ends it.
    bool answers(int to) const {
        if (!check) return true;
        if (checkers > 1) return false;
        if (to == checksquare) return true;
        if (checkstep == 0) return false;
        const AttackEntry& e = attackentry(to - kingsquare);
        return e.direction == checkstep && (e.pieceset & bittab[queen]) != 0 &&
               (to - kingsquare) / checkstep < (checksquare - kingsquare) / checkstep;
    }
};

// Makes the move of ply depth; true when it is legal. The move stays made either way.
inline bool makelegal(const MoveRec& m, const KingSafety& safety) {
    plymove(state.depth) = m;
    perform(m, 0);
    return safety.safe(m) || !attacks(state.opponent, state.piecetab[state.player][0].isquare);
}

// The destinations a piece may reach without exposing its king: any, or for a pinned piece only
// the line from the king through it to the pinner.
struct PinLine {
    int kingsquare;
    int direction;  // 0: not pinned
    bool allows(int to) const {
        if (direction == 0) return true;
        const AttackEntry& e = attackentry(to - kingsquare);
        return e.direction == direction && (e.pieceset & bittab[queen]) != 0;
    }
};

// The legal moves of player, counted without listing them: the moves of generatemoves, where
// only king moves and en passant are made to be tested (castling is tested for attacks as it is
// generated), a pinned piece keeps to its line and, in check, the other pieces must end it.
uint64_t countlegal(const KingSafety& safety) {
    const int16_t me = state.player;
    const int16_t other = state.opponent;
    const int forward = pawndir[me];
    const int kingsquare = state.piecetab[me][0].isquare;
    // A square a move may end on: empty, or a piece of opponent other than the king.
    auto open = [other](int to) {
        const BoardEntry& e = state.board[to];
        return e.piece == empty || (e.color == other && e.piece != king);
    };
    uint64_t n = 0;
    for (int i = state.pawnno[me]; i >= 1; --i) {
        const PieceEntry& p = state.piecetab[me][i];
        if (p.ipiece == empty) continue;
        const int from = p.isquare;
        PinLine line{kingsquare, 0};
        for (int k = 0; k < safety.pins; ++k)
            if (safety.pinned[k] == from) line.direction = attackentry(from - kingsquare).direction;
        // Every destination is allowed in the usual case: no pin, no check.
        const bool free = line.direction == 0 && !safety.check;
        auto allows = [&](int to) { return free || (line.allows(to) && safety.answers(to)); };
        switch (p.ipiece) {
            case pawn: {
                const int promotes = ((from + forward) < 8 || (from + forward) >= 112) ? 4 : 1;
                const int to = from + forward;
                if (onboard(to) && state.board[to].piece == empty) {
                    if (allows(to)) n += promotes;
                    const int to2 = to + forward;
                    if ((from < 24 || from >= 96) && onboard(to2) &&
                        state.board[to2].piece == empty && allows(to2))
                        ++n;
                }
                for (int side = -1; side <= 1; side += 2) {
                    const int target = to + side;
                    if (onboard(target) && state.board[target].piece != empty &&
                        state.board[target].color == other && state.board[target].piece != king &&
                        allows(target))
                        n += promotes;
                }
                break;
            }
            case knight:
                if (line.direction != 0) break;  // a pinned knight never stays on its line
                for (int k = 0; k < 8; ++k) {
                    const int to = from + knightdir[k];
                    if (onboard(to) && open(to) && allows(to)) ++n;
                }
                break;
            default: {
                const int kfirst = p.ipiece == rook ? 3 : 7;
                const int klast = p.ipiece == bishop ? 4 : 0;
                for (int k = kfirst; k >= klast; --k) {
                    const int step = dirtab[k];
                    if (line.direction != 0 && step != line.direction && step != -line.direction)
                        continue;
                    int to = from + step;
                    for (; onboard(to) && state.board[to].piece == empty; to += step)
                        n += allows(to);
                    if (onboard(to) && open(to) && state.board[to].piece != empty && allows(to))
                        ++n;
                }
                break;
            }
        }
    }
    // The king, each step made and tested; castling as generated.
    for (int k = 0; k < 8; ++k) {
        const int to = kingsquare + dirtab[k];
        if (!onboard(to) || !open(to)) continue;
        const MoveRec m{static_cast<int8_t>(to), static_cast<int8_t>(kingsquare), 0, king,
                        state.board[to].piece};
        plymove(state.depth) = m;
        perform(m, 0);
        if (!attacks(other, to)) ++n;
        perform(m, 1);
    }
    for (int side = 1; side >= 0; --side)
        n += killmovgen(MoveRec{castmove[me][side][0], castmove[me][side][1], 1, king, empty});
    // En passant, made and tested.
    if (state.depth - 1 >= minply) {
        const MoveRec& prev = plymove(state.depth - 1);
        if (prev.movpiece == pawn && std::abs(prev.newsquare - prev.oldsquare) >= 32) {
            const int to = (prev.newsquare + prev.oldsquare) / 2;
            for (int side = -1; side <= 1; side += 2) {
                const MoveRec ep{static_cast<int8_t>(to), static_cast<int8_t>(prev.newsquare + side),
                                 1, pawn, empty};
                if (!onboard(ep.oldsquare) || !killmovgen(ep)) continue;
                if (makelegal(ep, safety)) ++n;
                perform(ep, 1);
            }
        }
    }
    return n;
}

uint64_t perftply(int plies, bool bulk) {
    // Generate for the ply after the last move made.
    ++state.depth;
    const KingSafety safety;
    uint64_t nodes = 0;
    if (plies == 1 && bulk) {
        nodes = countlegal(safety);
        --state.depth;
        return nodes;
    }
    MoveRec list[maxmoves];
    const int count = generatemoves(list);
    for (int i = 0; i < count; ++i) {
        const MoveRec& m = list[i];
        if (makelegal(m, safety)) {
            if (plies == 1) {
                ++nodes;
            } else {
                swapsides();
                nodes += perftply(plies - 1, bulk);
                swapsides();
            }
        }
        perform(m, 1);
    }
    --state.depth;
    return nodes;
}

}  // namespace

uint64_t perft(int plies, bool bulk) {
    if (plies <= 0) return 1;
    if (plies > maxply - state.depth) return 0;
    return perftply(plies, bulk);
}

std::vector<DivideEntry> divide(int plies, bool bulk) {
    std::vector<DivideEntry> result;
    if (plies <= 0 || plies > maxply - state.depth) return result;
    ++state.depth;
    MoveRec list[maxmoves];
    const int count = generatemoves(list);
    const KingSafety safety;
    for (int i = 0; i < count; ++i) {
        if (makelegal(list[i], safety)) {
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
    --state.depth;
    return result;
}

}  // namespace engine
