#include "engine/movgen.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace engine {

int attacks(int16_t color, int square) {
    const int s = square - pawndir[color];
    if (onboard(s - 1) && state.board[s - 1].piece == pawn && state.board[s - 1].color == color)
        return 1;
    if (onboard(s + 1) && state.board[s + 1].piece == pawn && state.board[s + 1].color == color)
        return 1;
    // pieceattacks of every officer, the attack table's row of the square read directly. No
    // entry holds the bit of an empty table entry or of a pawn (pawns were tested above).
    const AttackEntry* row = attacktab.data() + attacktaboffset + square;
    for (int i = state.officierno[color]; i >= 0; --i) {
        const PieceEntry& p = state.piecetab[color][i];
        const AttackEntry& e = row[-p.isquare];
        if ((e.pieceset & bittab[p.ipiece]) == 0) continue;
        if (p.ipiece == king || p.ipiece == knight) return 1;
        int on = p.isquare + e.direction;
        while (on != square && state.board[on].piece == empty) on += e.direction;
        if (on == square) return 1;
    }
    return 0;
}

namespace {

// A piece of that type and colour stands on the square and no move of the recorded history has
// the square as its destination, nor any move that has left the history's window.
bool unmoved(int square, int16_t color, int16_t type) {
    if (state.board[square].piece != type || state.board[square].color != color) return false;
    if (forgottenreached(square)) return false;
    for (int ply = state.depth - 1; ply >= minply; --ply) {
        const MoveRec& m = plymove(ply);
        if (m.movpiece == empty) break;
        if (m.newsquare == square) return false;
    }
    return true;
}

inline bool doublestep(const MoveRec& m) {
    return m.movpiece == pawn && std::abs(m.newsquare - m.oldsquare) >= 32;
}

}  // namespace

void calccastling(int16_t color, uint8_t& flags) {
    const int base = color == white ? 0 : 112;
    flags = 0;
    if (!unmoved(base + 4, color, king)) return;
    if (unmoved(base, color, rook)) flags += 1;
    if (unmoved(base + 7, color, rook)) flags += 2;
}

bool reversiblemove(const MoveRec& move) {
    return move.movpiece != empty && move.movpiece != pawn && move.content == empty &&
           move.spe == 0;
}

uint8_t fiftymovecnt() {
    int ply = state.depth;
    while (ply >= minply && reversiblemove(plymove(ply))) --ply;
    int n = state.depth - ply;
    // The run reaches back to the start of a set-up position: add its own count.
    while (ply >= minply && setupmarker(plymove(ply))) --ply;
    if (ply >= minply && plymove(ply).movpiece == empty) n += plymove(ply).spe;
    return static_cast<uint8_t>(n < 255 ? n : 255);
}

uint8_t repetition(int immediate) {
    int8_t count = 1, matches = 1;
    int8_t last = static_cast<int8_t>(state.depth + 1);
    int8_t limit = static_cast<int8_t>(last - 4);
    int8_t first = last;
    int8_t check, t;
    int target, trace;

    while (first - 1 >= minply && reversiblemove(plymove(first - 1)) &&
           (limit < first || immediate == 0))
        --first;
    if (limit < first) return static_cast<uint8_t>(count);
    check = last;

    for (;;) {
        // Step 5: the next older move of the run.
        --check;
        target = plymove(check).newsquare;
        // Step 6: a later move by the same side left the target again: nothing to trace.
        bool leftagain = false;
        for (int p = check + 2; p < last; p += 2)
            if (plymove(p).oldsquare == target) {
                leftagain = true;
                break;
            }
        if (!leftagain) {
            // Step 7: follow the piece back to where it stood.
            trace = plymove(check).oldsquare;
            t = check;
            do {
                if (t - 2 < first) return static_cast<uint8_t>(count);
                t = static_cast<int8_t>(t - 2);
                if (plymove(t).newsquare == trace) trace = plymove(t).oldsquare;
            } while (!(trace == target && t <= limit + 1));
            // Step 8: the repeated stretch must reach further back.
            if (t < limit) {
                limit = t;
                if (((last - limit) & 1) != 0) {
                    if (limit == first) return static_cast<uint8_t>(count);
                    --limit;
                }
                check = last;
            }
        }
        // Step 9.
        if (check > limit) continue;
        // Step 10: one more occurrence; look for another one further back.
        ++matches;
        count = matches;
        if (limit - 2 < first) return static_cast<uint8_t>(count);
        last = limit;
        limit = static_cast<int8_t>(limit - 2);
        check = last;
    }
}

int killmovgen(const MoveRec& move) {
    const int newsquare = move.newsquare;
    const int oldsquare = move.oldsquare;
    // A record that does not name two squares of the board (the empty move among them) is never
    // possible.
    if (newsquare < 0 || oldsquare < 0 || !onboard(newsquare) || !onboard(oldsquare)) return 0;
    if (move.spe && move.movpiece == king) {
        const bool kingside = newsquare > oldsquare;
        const int halfway = (newsquare + oldsquare) / 2;
        // The squares first: the history is read only when the way is free.
        if (state.board[newsquare].piece == empty && state.board[halfway].piece == empty &&
            (kingside || state.board[newsquare - 1].piece == empty)) {
            uint8_t flags;
            calccastling(state.player, flags);
            if ((flags & (kingside ? 2 : 1)) != 0 && !attacks(state.opponent, oldsquare) &&
                !attacks(state.opponent, newsquare) && !attacks(state.opponent, halfway))
                return 1;
        }
        // Not possible as a castling: rule 3 below rejects it.
    } else if (move.spe && move.movpiece == pawn) {
        if (state.depth - 1 < minply) return 0;
        const MoveRec& prev = plymove(state.depth - 1);
        return doublestep(prev) && state.board[oldsquare].piece == pawn &&
               state.board[oldsquare].color == state.player &&
               newsquare == (prev.newsquare + prev.oldsquare) / 2;
    }
    const int16_t type = (move.spe && move.movpiece != king) ? pawn : move.movpiece;
    if (type == empty) return 0;
    if (state.board[oldsquare].piece != type || state.board[oldsquare].color != state.player)
        return 0;
    if (state.board[newsquare].piece != move.content) return 0;
    if (move.content != empty && state.board[newsquare].color != state.opponent) return 0;
    if (type != pawn) return pieceattacks(type, state.player, oldsquare, newsquare);
    if (std::abs(newsquare - oldsquare) < 32) return 1;
    return state.board[(newsquare + oldsquare) / 2].piece == empty;
}

namespace {

struct MoveWriter {
    MoveRec* list;
    int count = 0;
    inline void add(int newsquare, int oldsquare, int16_t spe, int16_t movpiece, int16_t content) {
        if (count < maxmoves)
            list[count++] = MoveRec{static_cast<int8_t>(newsquare), static_cast<int8_t>(oldsquare),
                                    spe, movpiece, content};
    }
    inline void addpromotions(int newsquare, int oldsquare, int16_t content) {
        for (int16_t type = queen; type <= knight; ++type)
            add(newsquare, oldsquare, 1, type, content);
    }
};

}  // namespace

int generatemoves(MoveRec* list) {
    const int16_t me = state.player;
    const int16_t other = state.opponent;
    const int forward = pawndir[me];

    // The quiet moves (3.) are found first, piece by piece from the last table entry backwards,
    // and with them the squares each officer attacks: the piece that ends each line, and the
    // occupied squares of its steps. Bit j of attackers[square] is the j-th officer met, so the
    // bits count from the highest table index down, the order of the officers' captures.
    MoveRec quiet[maxmoves];
    MoveWriter quietout{quiet};
    struct {
        int8_t square;
        int16_t type;
    } officers[piecetabsize];
    uint16_t attackers[boardsize] = {};
    int officercount = 0;
    for (int i = state.pawnno[me]; i >= 0; --i) {
        const PieceEntry& p = state.piecetab[me][i];
        const int from = p.isquare;
        if (p.ipiece == empty) continue;
        if (p.ipiece == pawn) {
            const int to = from + forward;
            if (!onboard(to) || state.board[to].piece != empty) continue;
            if (to < 8 || to >= 112) {
                quietout.addpromotions(to, from, empty);
            } else {
                quietout.add(to, from, 0, pawn, empty);
                const int to2 = to + forward;
                if ((from < 24 || from >= 96) && onboard(to2) && state.board[to2].piece == empty)
                    quietout.add(to2, from, 0, pawn, empty);
            }
            continue;
        }
        officers[officercount] = {p.isquare, p.ipiece};
        const uint16_t bit = static_cast<uint16_t>(1u << officercount++);
        if (p.ipiece == king || p.ipiece == knight) {
            const int16_t* steps = p.ipiece == king ? dirtab : knightdir;
            for (int k = 7; k >= 0; --k) {
                const int to = from + steps[k];
                if (!onboard(to)) continue;
                if (state.board[to].piece == empty)
                    quietout.add(to, from, 0, p.ipiece, empty);
                else
                    attackers[to] |= bit;
            }
            continue;
        }
        const int kfirst = p.ipiece == rook ? 3 : 7;
        const int klast = p.ipiece == bishop ? 4 : 0;
        for (int k = kfirst; k >= klast; --k)
            for (int to = from + dirtab[k]; onboard(to); to += dirtab[k]) {
                if (state.board[to].piece != empty) {
                    attackers[to] |= bit;
                    break;
                }
                quietout.add(to, from, 0, p.ipiece, empty);
            }
    }

    // 1. Captures, target by target in the opponent's table order (never its king).
    MoveWriter out{list};
    for (int i = 1; i <= state.pawnno[other]; ++i) {
        const PieceEntry& target = state.piecetab[other][i];
        if (target.ipiece == empty) continue;
        const int to = target.isquare;
        const int16_t content = target.ipiece;
        for (int side = -1; side <= 1; side += 2) {
            const int from = to - forward + side;
            if (!onboard(from) || state.board[from].piece != pawn || state.board[from].color != me)
                continue;
            if (to < 8 || to >= 112)
                out.addpromotions(to, from, content);
            else
                out.add(to, from, 0, pawn, content);
        }
        for (unsigned hit = attackers[to]; hit != 0; hit &= hit - 1) {
            const auto& o = officers[std::countr_zero(hit)];
            out.add(to, o.square, 0, o.type, content);
        }
    }

    // 2. Castling, king side then queen side.
    for (int side = 1; side >= 0; --side) {
        const MoveRec castling{castmove[me][side][0], castmove[me][side][1], 1, king, empty};
        if (killmovgen(castling)) out.add(castling.newsquare, castling.oldsquare, 1, king, empty);
    }

    // 3. The quiet moves found above.
    const int room = std::min(quietout.count, maxmoves - out.count);
    std::memcpy(list + out.count, quiet, room * sizeof(MoveRec));
    out.count += room;

    // 4. En passant after a double step, from the lower file first.
    if (state.depth - 1 >= minply) {
        const MoveRec& prev = plymove(state.depth - 1);
        if (doublestep(prev)) {
            const int to = (prev.newsquare + prev.oldsquare) / 2;
            for (int side = -1; side <= 1; side += 2) {
                const int from = prev.newsquare + side;
                if (!onboard(from)) continue;
                const MoveRec ep{static_cast<int8_t>(to), static_cast<int8_t>(from), 1, pawn,
                                 empty};
                if (killmovgen(ep)) out.add(to, from, 1, pawn, empty);
            }
        }
    }
    return out.count;
}

void initmovgen() {
    state.bufpnt = 0;
    state.bufcount = static_cast<uint16_t>(generatemoves(state.buffer + 1));
}

void movgen() {
    if (state.bufpnt < state.bufcount)
        state.next = state.buffer[++state.bufpnt];
    else
        state.next = zeromove;
}

}  // namespace engine
