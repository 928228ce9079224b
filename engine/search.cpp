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

SearchRec stackVar[maxply + 1];
MoveRec killingmove[maxply + 1][2];
int16_t checktab[maxply + 2];
int8_t passedpawn[maxply + 3];
InfType startinf;
int16_t alphawindow = 32767;
int16_t repeatevalu = 0;
int16_t skipsearch = 0;
int16_t maxdepth = 0;
MoveRec mainline[linelength];
int16_t legalmoves = 0;
MoveRec rootmoves[maxmoves];
int16_t rootmovecount = 0;
NodeCounter nodes = {0, 0};
int16_t analysis = 0;
int16_t opan = 0;

namespace {

uint32_t randomstate = 1;

inline void swapsides() {
    const int16_t t = player;
    player = opponent;
    opponent = t;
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
    const int forward = pawndir[player];
    for (int side = -1; side <= 1; side += 2) {
        const int from = square - forward + side;
        if (!onboard(from) || board[from].piece != pawn || board[from].color != player) continue;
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
    const int16_t content = board[square].piece;
    if (content == empty || content == king || board[square].color != opponent) return false;
    return capturesof(r, square, content);
}

// The quiet moves of player's piece on the square, in the order of the move generator.
bool noncapmovesof(SearchRec& r, int square) {
    const int16_t type = board[square].piece;
    switch (type) {
        case king:
        case knight: {
            const int16_t* steps = type == king ? dirtab : knightdir;
            for (int k = 7; k >= 0; --k) {
                const int to = square + steps[k];
                if (onboard(to) && board[to].piece == empty &&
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
                for (int to = square + dirtab[k]; onboard(to) && board[to].piece == empty;
                     to += dirtab[k])
                    if (trymove(r, to, square, 0, type, empty)) return true;
            return false;
        }
        case pawn: {
            const int forward = pawndir[player];
            const int to = square + forward;
            if (!onboard(to) || board[to].piece != empty) return false;
            if (to < 8 || to >= 112) return searchpromote(r, to, square, empty);
            if (trymove(r, to, square, 0, pawn, empty)) return true;
            const int to2 = to + forward;
            if ((square < 24 || square >= 96) && onboard(to2) && board[to2].piece == empty)
                return trymove(r, to2, square, 0, pawn, empty);
            return false;
        }
        default:
            return false;
    }
}

bool castlingmoves(SearchRec& r) {
    for (int side = 1; side >= 0; --side) {
        const MoveRec castling{castmove[player][side][0], castmove[player][side][1], 1, king,
                               empty};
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
    r.movep = &plymove(depth);
    r.prevmove = &plymove(depth - 1);
    const MoveRec prev = *r.prevmove;
    r.officercount = static_cast<int16_t>(listofficers(player, r.officers, r.officerreach));

    r.searchstate = 0;
    if (r.bestline[depth].movpiece != empty) {
        *r.movep = r.bestline[depth];
        if (searchloop(r)) return;
    }

    r.searchstate = 1;
    if (prev.movpiece != empty && prev.movpiece != king)
        if (capmovesto(r, prev.newsquare)) return;

    if (!r.capturesearch) {
        r.searchstate = 2;
        for (int k = 0; k < 2; ++k) {
            const MoveRec killer = killingmove[depth][k];
            if (killer.movpiece != empty && killmovgen(killer)) {
                *r.movep = killer;
                if (searchloop(r)) return;
            }
        }
    }

    r.searchstate = 3;
    for (int i = 1; i <= pawnno[opponent]; ++i) {
        const PieceEntry p = piecetab[opponent][i];
        if (p.ipiece == empty || p.isquare == prev.newsquare) continue;
        if (capturesof(r, p.isquare, p.ipiece)) return;
    }
    if (r.capturesearch) {
        // A pawn about to promote keeps running.
        const int pp = passedpawnat(depth - 2);
        if (pp >= 0 && onboard(pp) && board[pp].piece == pawn && board[pp].color == player)
            if (noncapmovesof(r, pp)) return;
    } else {
        if (castlingmoves(r)) return;
        for (int i = pawnno[player]; i >= 0; --i) {
            const PieceEntry p = piecetab[player][i];
            if (p.ipiece != empty && noncapmovesof(r, p.isquare)) return;
        }
    }
    epmoves(r);
}

// The move was searched already at this node (as the line's move, or as a killer).
bool alreadysearched(const SearchRec& r) {
    const MoveRec& m = *r.movep;
    if (r.searchstate >= 1 && eqmove(m, r.bestline[depth])) return true;
    if ((r.searchstate == 1 || r.searchstate == 3) && !r.capturesearch &&
        (eqmove(m, killingmove[depth][0]) || eqmove(m, killingmove[depth][1])))
        return true;
    return false;
}

bool listedrootmove(const MoveRec& m) {
    for (int i = 0; i < rootmovecount; ++i)
        if (eqmove(m, rootmoves[i])) return true;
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
    if (depth == 0 && rootmovecount > 0 && !listedrootmove(m)) return true;
    incnode();
    r.nextplies = static_cast<int16_t>(r.plies - 1);
    // First iteration beyond the horizon: only captures of a more valuable piece, recaptures
    // and the piece that moved two plies ago.
    if (maxdepth <= 1 && r.capturesearch && depth >= 2 && !(m.content < m.movpiece) &&
        r.searchstate != 1 && m.oldsquare != plymove(depth - 2).newsquare)
        return true;
    r.nextinf.value = clamp16(statevalu(m) - r.inf.value);
    if (strengthweak() && depth <= 1)
        r.nextinf.value = clamp16(r.nextinf.value + strengthbias(m, depth));
    checktabat(depth) =
        pieceattacks(m.movpiece, player, m.newsquare, piecetab[opponent][0].isquare) ? 1 : 0;
    if (checktabat(depth)) r.nextplies = r.plies;
    passedpawnat(depth) = passedpawnat(depth - 2);
    if (m.movpiece == pawn && (m.newsquare < 24 || m.newsquare >= 96)) {
        passedpawnat(depth) = m.newsquare;
        r.nextplies = r.plies;
    }
    if (r.nextplies <= 0 && !checktabat(depth) && depth > 0 && cutvalue(r, r.nextinf.value))
        return true;
    perform(m, 0);
    if (attacks(opponent, piecetab[player][0].isquare)) {
        perform(m, 1);
        return true;
    }
    int8_t& pp = passedpawnat(depth);
    if (pp >= 0 && !(board[pp].piece == pawn && board[pp].color == player)) pp = -1;
    if (depth == 0) {
        ++legalmoves;
        const int range = LevelRandTab[levelindex()];
        if (range != 0)
            r.nextinf.value = clamp16(r.nextinf.value + (randomnumber() * range) / 32768);
    }
    r.nextinf.evaluation = r.nextinf.value;
    return false;
}

// True when the position after the move is scored as a draw without a search.
bool drawrepetition(SearchRec& r) {
    if (depth == 1) {
        const int c50 = fiftymovecnt();
        const int rep = repetition(0);
        if (rep >= 3) {
            r.nextinf.evaluation = 0;
            return true;
        }
        const int d = c50 >= 96 ? 3 : rep >= 2 ? 2 : c50 >= 20 ? 1 : 0;
        const int correction = (repeatevalu / 4) * d;
        r.nextinf.value = clamp16(r.nextinf.value + correction);
        r.nextinf.evaluation = clamp16(r.nextinf.evaluation + correction);
    } else if (depth >= 3) {
        if (repetition(1) >= 2) {
            r.nextinf.evaluation = 0;
            return true;
        }
    }
    return false;
}

void updatebestline(SearchRec& r) {
    std::memcpy(r.bestline, r.line, sizeof r.line);
    r.bestline[depth] = *r.movep;
    if (depth == 0) mainevalu = r.maximum;
}

// One candidate move; answers 1 to end the node.
int searchloop(SearchRec& r) {
    if (alreadysearched(r)) return 0;
    if (depth < maxply) r.line[depth + 1] = zeromove;
    if (r.searchstate == 0) std::memcpy(r.line, r.bestline, sizeof r.line);
    r.nextinf.principv = 0;
    r.zerowindow = 0;
    if (r.inf.principv) {
        if (r.searchstate == 0)
            r.nextinf.principv = depth < maxply && r.bestline[depth + 1].movpiece != empty;
        else
            r.zerowindow = r.maximum >= r.alpha;
    }
    for (;;) {
        if (searchupdate(r)) return 0;
        if (!drawrepetition(r) && depth < maxply) {
            swapsides();
            ++depth;
            const int16_t childalpha = r.zerowindow ? clamp16(-r.alpha - 1) : clamp16(-r.beta);
            const int16_t v = search(childalpha, clamp16(-r.alpha), r.nextplies, r.nextinf, r.line);
            --depth;
            swapsides();
            r.nextinf.evaluation = clamp16(-v);
        }
        perform(*r.movep, 1);
        if (skipsearch) return 1;

        const int16_t wasanalysis = analysis;
        if (hookscankeys()) searchinterrupt();
        // Time check, at the root (and at the first chance after thinking on the player's time
        // turned into thinking on the engine's own).
        if (!skipsearch && analysis && (depth == 0 || wasanalysis == 0)) {
            stoptime(chClock);
            if (mainevalu > alphawindow && chClock.time >= 1.5 * wantedtime) skipsearch = 1;
        }
        // The first iteration always completes.
        if (analysis && maxdepth <= 1) skipsearch = 0;

        if (r.nextinf.evaluation > r.maximum) r.maximum = r.nextinf.evaluation;
        if (eqmove(*r.movep, r.bestline[depth])) updatebestline(r);
        if (r.maximum <= r.alpha) return skipsearch;
        updatebestline(r);
        if (r.maximum >= r.beta) return 1;
        if (r.plies >= 2 && r.inf.principv && !r.zerowindow) {
            const int raised = r.maximum + 8;
            r.maximum = clamp16(raised < r.beta - 1 ? raised : r.beta - 1);
        }
        r.alpha = r.maximum;
        if (r.zerowindow && !skipsearch) {
            // Better than the best so far: search it again with the full window.
            r.zerowindow = 0;
            continue;
        }
        return skipsearch;
    }
}

}  // namespace

void initnode() {
    nodes.high = 0;
    nodes.low = 0;
}

void incnode() {
    if (nodes.low < 32767) {
        ++nodes.low;
    } else {
        ++nodes.high;
        nodes.low = 0;
    }
}

uint32_t nodecount() {
    return static_cast<uint32_t>(nodes.high) * 32768u + nodes.low;
}

void seedrandom(uint32_t seed) {
    randomstate = seed;
}

void seedrandomfromclock() {
    seedrandom(hookcalendartime());
}

int16_t randomnumber() {
    randomstate = randomstate * 1103515245u + 12345u;
    return static_cast<int16_t>((randomstate >> 16) & 0x7FFF);
}

void clearkillmove() {
    for (auto& k : killingmove) k[0] = k[1] = zeromove;
    checktabat(-1) = 0;
    // A pawn of either side already on its seventh rank (the last from file a to h).
    for (int c = 0; c < 2; ++c) {
        const int16_t color = c == 0 ? player : opponent;
        int8_t square = -1;
        for (int f = 0; f < 8; ++f) {
            const int s = rank7[color] + f;
            if (board[s].piece == pawn && board[s].color == color) square = static_cast<int8_t>(s);
        }
        passedpawnat(c - 2) = square;
    }
}

void storekillmove(const MoveRec& move) {
    if (move.movpiece == empty) return;
    if (move.newsquare == plymove(depth - 1).newsquare) return;  // a recapture
    MoveRec* k = killingmove[depth];
    if (k[0].movpiece == empty || eqmove(move, k[1])) {
        k[1] = k[0];
        k[0] = move;
    } else if (!eqmove(move, k[0])) {
        k[1] = move;
    }
}

int16_t search(int16_t alpha, int16_t beta, int16_t plies, InfType inf, MoveRec* line) {
    SearchRec& r = stackVar[depth];
    r.alpha = alpha;
    r.beta = beta;
    r.plies = plies;
    r.inf = inf;
    r.bestline = line;
    r.capturesearch = plies <= 0 && checktabat(depth - 1) == 0;
    if (r.capturesearch) {
        // Stand pat.
        r.maximum = clamp16(-r.inf.evaluation);
        if (r.maximum > r.alpha) {
            r.alpha = r.maximum;
            if (r.maximum >= r.beta) return r.maximum;
        }
    } else {
        r.maximum = matevalue(depth);
    }
    searchmovgen(r);
    if (skipsearch) return r.maximum;
    if (r.maximum == matevalue(depth) && !attacks(opponent, piecetab[player][0].isquare))
        return 0;  // stalemate
    storekillmove(r.bestline[depth]);
    return r.maximum;
}

int16_t callsearch(int16_t alpha, int16_t beta) {
    startinf.principv = mainline[0].movpiece != empty ? 1 : 0;
    legalmoves = 0;
    const int16_t result = search(alpha, beta, maxdepth, startinf, mainline);
    if (legalmoves == 0) mainevalu = result;
    return result;
}

bool timeused() {
    stoptime(chClock);
    return analysis && chClock.time >= wantedtime;
}

void findmove(int16_t limit) {
    strengthnewsearch();
    limit = strengthlimit(limit);
    inittime(chClock);
    starttime(chClock);
    initnode();
    skipsearch = 0;
    clearkillmove();
    calcpvtable();
    stoptime(chClock);

    startinf.value = startinf.evaluation = clamp16(-rootvalue);
    maxdepth = 0;
    mainline[0] = zeromove;
    mainevalu = rootvalue;
    alphawindow = 32767;
    for (;;) {
        if (maxdepth <= 1) repeatevalu = mainevalu;
        if (mainevalu - 128 < alphawindow) alphawindow = clamp16(mainevalu - 128);
        ++maxdepth;
        const int16_t result = callsearch(alphawindow, widewindow);
        if (result <= alphawindow && !skipsearch && legalmoves > 0) {
            // Failed low: look again below the window. The second search may stop at its first
            // move, so its count of legal moves says nothing; a single legal move stays single.
            const int16_t counted = legalmoves;
            mainevalu = alphawindow;
            callsearch(-widewindow, clamp16(alphawindow - 16));
            legalmoves = counted > 1 ? 2 : counted;
        }
        hookiterationdone();
        if (skipsearch || timeused() || maxdepth >= limit || legalmoves <= 1 ||
            std::abs(static_cast<int>(mainevalu)) >= matefound ||
            (strengthweak() && analysis && chClock.time >= strengthtime()))
            break;
    }
    // A weaker strength under a clock takes its time before it plays, as a person would (a few
    // seconds at most), and still listens to the player meanwhile.
    if (strengthweak() && analysis && wantedtime < notimelimit && hooks.timeofday != nullptr) {
        const double until = std::min(strengthtime(), strengthmostwait);
        for (stoptime(chClock); skipsearch == 0 && chClock.time < until; stoptime(chClock)) {
            if (hookscankeys()) searchinterrupt();
            hookpause();
        }
    }
    // Done before the player has moved: wait for the player's command.
    while (analysis == 0 && skipsearch == 0 && hooks.scankeys != nullptr)
        if (hookscankeys()) searchinterrupt();
    stoptime(chClock);
}

int undosearchline() {
    const int olddepth = depth;
    for (int ply = depth - 1; ply >= 0; --ply) {
        swapsides();
        perform(plymove(ply), 1);
    }
    depth = -1;
    // Thinking on the player's time: the assumed reply goes too.
    if (opan) takebackmove(plymove(-1));
    return olddepth;
}

void redosearchline(int olddepth) {
    if (opan) makemove(plymove(depth + 1));
    for (int ply = depth + 1; ply < olddepth; ++ply) {
        perform(plymove(ply), 0);
        swapsides();
    }
    depth = static_cast<int8_t>(olddepth);
}

void searchinterrupt() {
    const int olddepth = undosearchline();
    MoveRec move = zeromove;
    const int code = hooktakecommand(move);
    if (code >= 0) {
        if (analysis) {
            // Play the best move found so far, or leave; anything else waits.
            if (code == 3 || code == 13)
                skipsearch = 1;
            else
                hookdropcommand();
        } else {
            skipsearch = 1;
            if (opan && code == 12 && eqmove(move, plymove(depth + 1))) {
                // The player made the move the engine expected: it goes on thinking, now on
                // its own time.
                skipsearch = 0;
                if (hooks.enterkeymove) {
                    hookenterkeymove();
                } else {
                    plymove(depth + 1) = move;
                    makemove(move);
                }
                startanalysis();
            }
        }
    }
    redosearchline(olddepth);
}

}  // namespace engine
