#include "engine/search.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/evalu.h"
#include "engine/hooks.h"
#include "engine/movgen.h"
#include "engine/strength.h"
#include "engine/timelib.h"

namespace engine {

namespace {

inline void swapsides() {
    const int16_t t = state.player;
    state.player = state.opponent;
    state.opponent = t;
}

inline int16_t clamp16(int value) {
    return static_cast<int16_t>(value);
}

inline bool doublestep(const MoveRec& m) {
    return m.movpiece == pawn && std::abs(m.newsquare - m.oldsquare) >= 32;
}

int searchloop(SearchRec& r);

// Writes the candidate into the movtab entry of this ply and searches it; true ends the node.
inline bool trymove(SearchRec& r, int newsquare, int oldsquare, int16_t spe, int16_t movpiece,
                    int16_t content) {
    *r.movep = MoveRec{static_cast<int8_t>(newsquare), static_cast<int8_t>(oldsquare), spe,
                       movpiece, content};
    return searchloop(r) != 0;
}

bool searchpromote(SearchRec& r, int newsquare, int oldsquare, int16_t content) {
    for (int16_t type = queen; type <= knight; ++type)
        if (trymove(r, newsquare, oldsquare, 1, type, content)) return true;
    return false;
}

// The captures of the opponent's piece (content, not the king) on the square: pawns from the
// lower file first, then the officers from the highest index down.
bool capturesof(SearchRec& r, int square, int16_t content) {
    const int forward = pawndir[state.player];
    for (int side = -1; side <= 1; side += 2) {
        const int from = square - forward + side;
        if (!onboard(from) || state.board[from].piece != pawn ||
            state.board[from].color != state.player)
            continue;
        if (square < 8 || square >= 112) {
            if (searchpromote(r, square, from, content)) return true;
        } else if (trymove(r, square, from, 0, pawn, content)) {
            return true;
        }
    }
    if (!r.officerreach.has(square)) return false;
    for (int j = 0; j < r.officercount; ++j) {
        const Officer& o = r.officers[j];
        if (officerattacks(o, square) && trymove(r, square, o.square, 0, o.type, content))
            return true;
    }
    return false;
}

// The captures of whatever stands on the square, when it is a piece of the opponent.
bool capmovesto(SearchRec& r, int square) {
    if (square < 0 || !onboard(square)) return false;
    const int16_t content = state.board[square].piece;
    if (content == empty || content == king || state.board[square].color != state.opponent)
        return false;
    return capturesof(r, square, content);
}

// The quiet moves of player's piece on the square, in the order of the move generator.
bool noncapmovesof(SearchRec& r, int square) {
    const int16_t type = state.board[square].piece;
    switch (type) {
        case king:
        case knight: {
            const int16_t* steps = type == king ? dirtab : knightdir;
            for (int k = 7; k >= 0; --k) {
                const int to = square + steps[k];
                if (onboard(to) && state.board[to].piece == empty &&
                    trymove(r, to, square, 0, type, empty))
                    return true;
            }
            return false;
        }
        case queen:
        case rook:
        case bishop: {
            const int kfirst = type == rook ? 3 : 7;
            const int klast = type == bishop ? 4 : 0;
            for (int k = kfirst; k >= klast; --k)
                for (int to = square + dirtab[k]; onboard(to) && state.board[to].piece == empty;
                     to += dirtab[k])
                    if (trymove(r, to, square, 0, type, empty)) return true;
            return false;
        }
        case pawn: {
            const int forward = pawndir[state.player];
            const int to = square + forward;
            if (!onboard(to) || state.board[to].piece != empty) return false;
            if (to < 8 || to >= 112) return searchpromote(r, to, square, empty);
            if (trymove(r, to, square, 0, pawn, empty)) return true;
            const int to2 = to + forward;
            if ((square < 24 || square >= 96) && onboard(to2) && state.board[to2].piece == empty)
                return trymove(r, to2, square, 0, pawn, empty);
            return false;
        }
        default:
            return false;
    }
}

bool castlingmoves(SearchRec& r) {
    for (int side = 1; side >= 0; --side) {
        const MoveRec castling{castmove[state.player][side][0], castmove[state.player][side][1], 1,
                               king, empty};
        if (killmovgen(castling) &&
            trymove(r, castling.newsquare, castling.oldsquare, 1, king, empty))
            return true;
    }
    return false;
}

bool epmoves(SearchRec& r) {
    const MoveRec prev = *r.prevmove;
    if (!doublestep(prev)) return false;
    const int to = (prev.newsquare + prev.oldsquare) / 2;
    for (int side = -1; side <= 1; side += 2) {
        const int from = prev.newsquare + side;
        if (!onboard(from)) continue;
        const MoveRec ep{static_cast<int8_t>(to), static_cast<int8_t>(from), 1, pawn, empty};
        if (killmovgen(ep) && trymove(r, to, from, 1, pawn, empty)) return true;
    }
    return false;
}

// Move ordering: the previous line's move, recaptures of the piece that just moved, the killer
// moves, then all captures and the rest.
void searchmovgen(SearchRec& r) {
    r.movep = &plymove(state.depth);
    r.prevmove = &plymove(state.depth - 1);
    const MoveRec prev = *r.prevmove;
    r.officercount = static_cast<int16_t>(listofficers(state.player, r.officers, r.officerreach));

    r.searchstate = 0;
    if (r.bestline[state.depth].movpiece != empty) {
        *r.movep = r.bestline[state.depth];
        if (searchloop(r)) return;
    }

    r.searchstate = 1;
    if (prev.movpiece != empty && prev.movpiece != king)
        if (capmovesto(r, prev.newsquare)) return;

    if (!r.capturesearch) {
        r.searchstate = 2;
        for (int k = 0; k < 2; ++k) {
            const MoveRec killer = state.killingmove[state.depth][k];
            if (killer.movpiece != empty && killmovgen(killer)) {
                *r.movep = killer;
                if (searchloop(r)) return;
            }
        }
    }

    r.searchstate = 3;
    for (int i = 1; i <= state.pawnno[state.opponent]; ++i) {
        const PieceEntry p = state.piecetab[state.opponent][i];
        if (p.ipiece == empty || p.isquare == prev.newsquare) continue;
        if (capturesof(r, p.isquare, p.ipiece)) return;
    }
    if (r.capturesearch) {
        // A pawn about to promote keeps running.
        const int pp = passedpawnat(state.depth - 2);
        if (pp >= 0 && onboard(pp) && state.board[pp].piece == pawn &&
            state.board[pp].color == state.player)
            if (noncapmovesof(r, pp)) return;
    } else {
        if (castlingmoves(r)) return;
        for (int i = state.pawnno[state.player]; i >= 0; --i) {
            const PieceEntry p = state.piecetab[state.player][i];
            if (p.ipiece != empty && noncapmovesof(r, p.isquare)) return;
        }
    }
    epmoves(r);
}

// The move was searched already at this node (as the line's move, or as a killer).
bool alreadysearched(const SearchRec& r) {
    const MoveRec& m = *r.movep;
    if (r.searchstate >= 1 && eqmove(m, r.bestline[state.depth])) return true;
    if ((r.searchstate == 1 || r.searchstate == 3) && !r.capturesearch &&
        (eqmove(m, state.killingmove[state.depth][0]) ||
         eqmove(m, state.killingmove[state.depth][1])))
        return true;
    return false;
}

bool listedrootmove(const MoveRec& m) {
    for (int i = 0; i < state.rootmovecount; ++i)
        if (eqmove(m, state.rootmoves[i])) return true;
    return false;
}

bool cutvalue(SearchRec& r, int16_t value) {
    if (value > r.alpha) return false;
    if (value > r.maximum) r.maximum = value;
    return true;
}

// Makes the move and prepares the child; true when the move needs no search (skipped, cut off
// below the horizon, or illegal), in which case it is not on the board.
bool searchupdate(SearchRec& r) {
    const MoveRec m = *r.movep;
    if (state.depth == 0 && state.rootmovecount > 0 && !listedrootmove(m)) return true;
    incnode();
    r.nextplies = static_cast<int16_t>(r.plies - 1);
    // First iteration beyond the horizon: only captures of a more valuable piece, recaptures
    // and the piece that moved two plies ago.
    if (state.maxdepth <= 1 && r.capturesearch && state.depth >= 2 && !(m.content < m.movpiece) &&
        r.searchstate != 1 && m.oldsquare != plymove(state.depth - 2).newsquare)
        return true;
    r.nextinf.value = clamp16(statevalu(m) - r.inf.value);
    if (strengthweak() && state.depth <= 1)
        r.nextinf.value = clamp16(r.nextinf.value + strengthbias(m, state.depth));
    checktabat(state.depth) = pieceattacks(m.movpiece, state.player, m.newsquare,
                                           state.piecetab[state.opponent][0].isquare)
                                  ? 1
                                  : 0;
    if (checktabat(state.depth)) r.nextplies = r.plies;
    passedpawnat(state.depth) = passedpawnat(state.depth - 2);
    if (m.movpiece == pawn && (m.newsquare < 24 || m.newsquare >= 96)) {
        passedpawnat(state.depth) = m.newsquare;
        r.nextplies = r.plies;
    }
    if (r.nextplies <= 0 && !checktabat(state.depth) && state.depth > 0 &&
        cutvalue(r, r.nextinf.value))
        return true;
    perform(m, 0);
    if (attacks(state.opponent, state.piecetab[state.player][0].isquare)) {
        perform(m, 1);
        return true;
    }
    int8_t& pp = passedpawnat(state.depth);
    if (pp >= 0 && !(state.board[pp].piece == pawn && state.board[pp].color == state.player))
        pp = -1;
    if (state.depth == 0) {
        ++state.legalmoves;
        const int range = LevelRandTab[levelindex()];
        if (range != 0)
            r.nextinf.value = clamp16(r.nextinf.value + (randomnumber() * range) / 32768);
    }
    r.nextinf.evaluation = r.nextinf.value;
    return false;
}

// True when the position after the move is scored as a draw without a search.
bool drawrepetition(SearchRec& r) {
    if (state.depth == 1) {
        const int c50 = fiftymovecnt();
        const int rep = repetition(0);
        if (rep >= 3) {
            r.nextinf.evaluation = 0;
            return true;
        }
        const int d = c50 >= 96 ? 3 : rep >= 2 ? 2 : c50 >= 20 ? 1 : 0;
        const int correction = (state.repeatevalu / 4) * d;
        r.nextinf.value = clamp16(r.nextinf.value + correction);
        r.nextinf.evaluation = clamp16(r.nextinf.evaluation + correction);
    } else if (state.depth >= 3) {
        if (repetition(1) >= 2) {
            r.nextinf.evaluation = 0;
            return true;
        }
    }
    return false;
}

void updatebestline(SearchRec& r) {
    std::memcpy(r.bestline, r.line, sizeof r.line);
    r.bestline[state.depth] = *r.movep;
    if (state.depth == 0) state.mainevalu = r.maximum;
}

// One candidate move; answers 1 to end the node.
int searchloop(SearchRec& r) {
    if (alreadysearched(r)) return 0;
    if (state.depth < maxply) r.line[state.depth + 1] = zeromove;
    if (r.searchstate == 0) std::memcpy(r.line, r.bestline, sizeof r.line);
    r.nextinf.principv = 0;
    r.zerowindow = 0;
    if (r.inf.principv) {
        if (r.searchstate == 0)
            r.nextinf.principv =
                state.depth < maxply && r.bestline[state.depth + 1].movpiece != empty;
        else
            r.zerowindow = r.maximum >= r.alpha;
    }
    for (;;) {
        if (searchupdate(r)) return 0;
        if (!drawrepetition(r) && state.depth < maxply) {
            swapsides();
            ++state.depth;
            const int16_t childalpha = r.zerowindow ? clamp16(-r.alpha - 1) : clamp16(-r.beta);
            const int16_t v = search(childalpha, clamp16(-r.alpha), r.nextplies, r.nextinf, r.line);
            --state.depth;
            swapsides();
            r.nextinf.evaluation = clamp16(-v);
        }
        perform(*r.movep, 1);
        if (state.skipsearch) return 1;

        const int16_t wasanalysis = state.analysis;
        if (hookscankeys()) searchinterrupt();
        // Time check, at the root (and at the first chance after thinking on the player's time
        // turned into thinking on the engine's own).
        if (!state.skipsearch && state.analysis && (state.depth == 0 || wasanalysis == 0)) {
            stoptime(state.chClock);
            if (state.mainevalu > state.alphawindow && state.chClock.time >= 1.5 * state.wantedtime)
                state.skipsearch = 1;
        }
        // The first iteration always completes.
        if (state.analysis && state.maxdepth <= 1) state.skipsearch = 0;

        if (r.nextinf.evaluation > r.maximum) r.maximum = r.nextinf.evaluation;
        if (eqmove(*r.movep, r.bestline[state.depth])) updatebestline(r);
        if (r.maximum <= r.alpha) return state.skipsearch;
        updatebestline(r);
        if (r.maximum >= r.beta) return 1;
        if (r.plies >= 2 && r.inf.principv && !r.zerowindow) {
            const int raised = r.maximum + 8;
            r.maximum = clamp16(raised < r.beta - 1 ? raised : r.beta - 1);
        }
        r.alpha = r.maximum;
        if (r.zerowindow && !state.skipsearch) {
            // Better than the best so far: search it again with the full window.
            r.zerowindow = 0;
            continue;
        }
        return state.skipsearch;
    }
}

}  // namespace

void initnode() {
    state.nodes.high = 0;
    state.nodes.low = 0;
}

void incnode() {
    if (state.nodes.low < 32767) {
        ++state.nodes.low;
    } else {
        ++state.nodes.high;
        state.nodes.low = 0;
    }
}

uint32_t nodecount() {
    return static_cast<uint32_t>(state.nodes.high) * 32768u + state.nodes.low;
}

void seedrandom(uint32_t seed) {
    state.randomstate = seed;
}

void seedrandomfromclock() {
    seedrandom(hookcalendartime());
}

int16_t randomnumber() {
    state.randomstate = state.randomstate * 1103515245u + 12345u;
    return static_cast<int16_t>((state.randomstate >> 16) & 0x7FFF);
}

void clearkillmove() {
    for (auto& k : state.killingmove) k[0] = k[1] = zeromove;
    checktabat(-1) = 0;
    // A pawn of either side already on its seventh rank (the last from file a to h).
    for (int c = 0; c < 2; ++c) {
        const int16_t color = c == 0 ? state.player : state.opponent;
        int8_t square = -1;
        for (int f = 0; f < 8; ++f) {
            const int s = rank7[color] + f;
            if (state.board[s].piece == pawn && state.board[s].color == color)
                square = static_cast<int8_t>(s);
        }
        passedpawnat(c - 2) = square;
    }
}

void storekillmove(const MoveRec& move) {
    if (move.movpiece == empty) return;
    if (move.newsquare == plymove(state.depth - 1).newsquare) return;  // a recapture
    MoveRec* k = state.killingmove[state.depth];
    if (k[0].movpiece == empty || eqmove(move, k[1])) {
        k[1] = k[0];
        k[0] = move;
    } else if (!eqmove(move, k[0])) {
        k[1] = move;
    }
}

int16_t search(int16_t alpha, int16_t beta, int16_t plies, InfType inf, MoveRec* line) {
    SearchRec& r = state.stackVar[state.depth];
    r.alpha = alpha;
    r.beta = beta;
    r.plies = plies;
    r.inf = inf;
    r.bestline = line;
    r.capturesearch = plies <= 0 && checktabat(state.depth - 1) == 0;
    if (r.capturesearch) {
        // Stand pat.
        r.maximum = clamp16(-r.inf.evaluation);
        if (r.maximum > r.alpha) {
            r.alpha = r.maximum;
            if (r.maximum >= r.beta) return r.maximum;
        }
    } else {
        r.maximum = matevalue(state.depth);
    }
    searchmovgen(r);
    if (state.skipsearch) return r.maximum;
    if (r.maximum == matevalue(state.depth) &&
        !attacks(state.opponent, state.piecetab[state.player][0].isquare))
        return 0;  // stalemate
    storekillmove(r.bestline[state.depth]);
    return r.maximum;
}

int16_t callsearch(int16_t alpha, int16_t beta) {
    state.startinf.principv = state.mainline[0].movpiece != empty ? 1 : 0;
    state.legalmoves = 0;
    const int16_t result = search(alpha, beta, state.maxdepth, state.startinf, state.mainline);
    if (state.legalmoves == 0) state.mainevalu = result;
    return result;
}

bool timeused() {
    stoptime(state.chClock);
    return state.analysis && state.chClock.time >= state.wantedtime;
}

void findmove(int16_t limit) {
    strengthnewsearch();
    limit = strengthlimit(limit);
    inittime(state.chClock);
    starttime(state.chClock);
    initnode();
    state.skipsearch = 0;
    clearkillmove();
    calcpvtable();
    stoptime(state.chClock);

    state.startinf.value = state.startinf.evaluation = clamp16(-state.rootvalue);
    state.maxdepth = 0;
    state.mainline[0] = zeromove;
    state.mainevalu = state.rootvalue;
    state.alphawindow = 32767;
    for (;;) {
        if (state.maxdepth <= 1) state.repeatevalu = state.mainevalu;
        if (state.mainevalu - 128 < state.alphawindow)
            state.alphawindow = clamp16(state.mainevalu - 128);
        ++state.maxdepth;
        const int16_t result = callsearch(state.alphawindow, widewindow);
        if (result <= state.alphawindow && !state.skipsearch && state.legalmoves > 0) {
            // Failed low: look again below the window. The second search may stop at its first
            // move, so its count of legal moves says nothing; a single legal move stays single.
            const int16_t counted = state.legalmoves;
            state.mainevalu = state.alphawindow;
            callsearch(-widewindow, clamp16(state.alphawindow - 16));
            state.legalmoves = counted > 1 ? 2 : counted;
        }
        hookiterationdone();
        if (state.skipsearch || timeused() || state.maxdepth >= limit || state.legalmoves <= 1 ||
            std::abs(static_cast<int>(state.mainevalu)) >= matefound ||
            (strengthweak() && state.analysis && state.chClock.time >= strengthtime()))
            break;
    }
    // A weaker strength under a clock takes its time before it plays, as a person would (a few
    // seconds at most), and still listens to the player meanwhile.
    if (strengthweak() && state.analysis && state.wantedtime < notimelimit &&
        hooks.timeofday != nullptr) {
        const double until = std::min(strengthtime(), strengthmostwait);
        for (stoptime(state.chClock); state.skipsearch == 0 && state.chClock.time < until;
             stoptime(state.chClock)) {
            if (hookscankeys()) searchinterrupt();
            hookpause();
        }
    }
    // Done before the player has moved: wait for the player's command.
    while (state.analysis == 0 && state.skipsearch == 0 && hooks.scankeys != nullptr)
        if (hookscankeys()) searchinterrupt();
    stoptime(state.chClock);
}

int undosearchline() {
    const int olddepth = state.depth;
    for (int ply = state.depth - 1; ply >= 0; --ply) {
        swapsides();
        perform(plymove(ply), 1);
    }
    state.depth = -1;
    // Thinking on the player's time: the assumed reply goes too.
    if (state.opan) takebackmove(plymove(-1));
    return olddepth;
}

void redosearchline(int olddepth) {
    if (state.opan) makemove(plymove(state.depth + 1));
    for (int ply = state.depth + 1; ply < olddepth; ++ply) {
        perform(plymove(ply), 0);
        swapsides();
    }
    state.depth = static_cast<int8_t>(olddepth);
}

void searchinterrupt() {
    const int olddepth = undosearchline();
    MoveRec move = zeromove;
    const int code = hooktakecommand(move);
    if (code >= 0) {
        if (state.analysis) {
            // Play the best move found so far, or leave; anything else waits.
            if (code == 3 || code == 13)
                state.skipsearch = 1;
            else
                hookdropcommand();
        } else {
            state.skipsearch = 1;
            if (state.opan && code == 12 && eqmove(move, plymove(state.depth + 1))) {
                // The player made the move the engine expected: it goes on thinking, now on
                // its own time.
                state.skipsearch = 0;
                if (hooks.enterkeymove) {
                    hookenterkeymove();
                } else {
                    plymove(state.depth + 1) = move;
                    makemove(move);
                }
                startanalysis();
            }
        }
    }
    redosearchline(olddepth);
}

}  // namespace engine
