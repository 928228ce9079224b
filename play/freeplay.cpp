#include "play/freeplay.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/lessons.h"
#include "engine/board.h"
#include "engine/fen.h"
#include "engine/iochess.h"
#include "engine/movgen.h"
#include "engine/openlib.h"
#include "engine/small.h"
#include "engine/timelib.h"
#include "lessons/playmode.h"
#include "platform/platform.h"
#include "play/pgn.h"
#include "play/playhin.h"
#include "play/playloop.h"
#include "play/talk.h"

using namespace engine;

namespace {

constexpr const char* kInitial = "initial";
constexpr int kHistory = -1 - minply;  // the most plies the engine's history holds
constexpr long kLongest = 999999999;   // a clock's hundredths: more than a hundred days

struct Game {
    int startply = 0;
    std::string start = kInitial;
    std::vector<MoveRec> moves;  // from the start, the taken-back ones last
    int back = 0, window = 0, book = 0, turned = 0;
    long clocks[2] = {0, 0};
    bool ended = false;  // the position ends the game: nothing to resume
    bool lost = false;   // the engine's history no longer fits the list: nothing to keep
};

bool followed = false;  // the engine's game is the one followed
Game game;              // as of the last step
std::string kept;       // the words of a game from the file, until Lesson 13 rebuilds it
std::vector<MoveRec> recorded;  // the moves of the followed game as last added to games.pgn

// The first empty entry below the current position: the oldest end of the history.
int sentinel() {
    int s = state.depth;
    while (s > minply && plymove(s).movpiece != empty) --s;
    return s;
}

// A game clock in hundredths as it stood at the last move: the engine plans its time from its
// own clock, which runs only while it thinks, and reading a running clock costs time.
long hundredths(int16_t colour) {
    const double time = state.chesstime[colour].time;
    return time > 0 ? std::min(std::lround(time * 100), kLongest) : 0;
}

// The legal move of player with this name, or the empty move.
MoveRec legalmove(const std::string& name) {
    MoveRec found = zeromove;
    ++state.depth;
    initmovgen();
    for (movgen(); state.next.movpiece != empty && found.movpiece == empty; movgen())
        if (movename(state.next) == name && !illegalmove(state.next)) found = state.next;
    --state.depth;
    return found;
}

bool nolegalmove() {
    ++state.depth;
    initmovgen();
    bool none = true;
    for (movgen(); none && state.next.movpiece != empty; movgen())
        none = illegalmove(state.next) != 0;
    --state.depth;
    return none;
}

// Mate, stalemate, or a draw by the fifty-move rule or threefold repetition.
bool ended() {
    return state.EndGame || fiftymovecnt() >= 100 || repetition(0) >= 3 || nolegalmove();
}

std::string words(const Game& g) {
    std::string w = std::to_string(g.startply) + ' ' + std::to_string(g.back) + ' ' +
                    std::to_string(g.window) + ' ' + std::to_string(g.book) + ' ' +
                    std::to_string(g.turned) + ' ' + std::to_string(g.clocks[white]) + ' ' +
                    std::to_string(g.clocks[black]) + ' ' + g.start;
    for (const MoveRec& m : g.moves) w += ' ' + movename(m);
    return w;
}

bool number(const std::string& word, long most, long& n) {
    char* end = nullptr;
    errno = 0;
    n = std::strtol(word.c_str(), &end, 10);
    return errno == 0 && !word.empty() && *end == '\0' && n >= 0 && n <= most;
}

// "e2e4", or a promotion "e7e8q" (q, r, b or n).
bool isMoveName(const std::string& w) {
    auto square = [&](size_t i) {
        return w[i] >= 'a' && w[i] <= 'h' && w[i + 1] >= '1' && w[i + 1] <= '8';
    };
    const bool promotion = w.size() == 5 && std::string("qrbn").find(w[4]) != std::string::npos;
    return (w.size() == 4 || promotion) && square(0) && square(2);
}

// The words of a kept game read into g and the names of its moves; false when they are not
// the words of a game.
bool parse(const std::string& text, Game& g, std::vector<std::string>& names) {
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    if (w.size() < 8) return false;
    long v[7];
    const long most[7] = {32767, kHistory, kHistory, 200, 1, kLongest, kLongest};
    for (int i = 0; i < 7; ++i)
        if (!number(w[i], most[i], v[i])) return false;
    size_t i = 7;
    if (w[i] == kInitial) {
        g.start = kInitial;
        ++i;
    } else {
        if (w.size() < i + 6) return false;
        g.start = w[i];
        for (size_t k = i + 1; k < i + 6; ++k) g.start += ' ' + w[k];
        i += 6;
    }
    names.assign(w.begin() + static_cast<long>(i), w.end());
    for (const std::string& name : names)
        if (!isMoveName(name)) return false;
    g.startply = static_cast<int>(v[0]);
    g.back = static_cast<int>(v[1]);
    g.window = static_cast<int>(v[2]);
    g.book = static_cast<int>(v[3]);
    g.turned = static_cast<int>(v[4]);
    g.clocks[white] = v[5];
    g.clocks[black] = v[6];
    return g.back <= g.window && static_cast<size_t>(g.window) <= names.size() &&
           g.startply + names.size() <= 32767;
}

// Sets the kept game up in the engine; empty when it holds up, else what is wrong with it.
std::string rebuild(const std::string& text) {
    Game g;
    std::vector<std::string> names;
    if (!parse(text, g, names)) return "is damaged";
    PlayHooks();  // the opening book is found through them
    initplay(DefLevel);
    initgame(0);
    state.moveno = static_cast<int16_t>(g.startply);
    if (g.start != kInitial) {
        std::string error;
        if (!setupfen(g.start, &error)) return "starts from a wrong position (" + error + ")";
        // A position loaded from the saved game: no history, castling where the pieces stand.
        resetmoves();
        state.programcolor = state.player;
        if (currentfen() != g.start) return "starts from a position no saved game gives";
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const MoveRec m = legalmove(names[i]);
        if (m.movpiece == empty)
            return "has a move that is not legal (" + names[i] + " at ply " +
                   std::to_string(g.startply + i + 1) + ")";
        g.moves.push_back(m);
        plymove(0) = m;
        makemove(m);
        storemoves();
    }
    // The history as short as the engine had it: what it no longer held was forgotten.
    const int s = sentinel();
    if (g.window > -1 - s) return "is damaged";
    const int dropped = -1 - s - g.window;
    for (int p = s + 1; p <= s + dropped; ++p) {
        forgetmove(plymove(p));
        plymove(p) = zeromove;
    }
    for (int i = 0; i < g.back; ++i) takebackmove(plymove(state.depth));
    if (ended()) return "has ended";
    state.uselib = static_cast<int16_t>(g.book);
    for (int16_t c = white; c <= black; ++c) state.chesstime[c].time = g.clocks[c] / 100.0;
    startclock(state.player);
    turned = static_cast<int16_t>(g.turned);
    game = g;
    return {};
}

bool samemoves(const std::vector<MoveRec>& a, const std::vector<MoveRec>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const MoveRec& x, const MoveRec& y) { return eqmove(x, y) != 0; });
}

// The followed game as PGN sees it: the moves played, not those taken back; Brivenor on the
// side the saved game calls the program's.
PgnGame pgngame() {
    PgnGame p;
    if (game.start != kInitial) p.start = game.start;
    p.moves.assign(game.moves.begin(), game.moves.end() - game.back);
    p.engineWhite = game.turned != 0;
    p.level = state.MyLevel;
    p.strength = DefStrength;
    return p;
}

// A game that has ended, or is given up for a new one after at least one move, is added to the
// games file, once.
void recordgame() {
    if (!followed || game.lost) return;
    PgnGame p = pgngame();
    if (p.moves.empty() || samemoves(p.moves, recorded)) return;
    recorded = p.moves;
    if (const std::string path = PgnGamesPath(); !path.empty()) AppendPgn(path, PgnText(p));
}

}  // namespace

void FreePlayNewGame() {
    recordgame();
    recorded.clear();
    followed = engine::state.exercise == 0;
    kept.clear();
    game = Game{};
    game.startply = state.moveno;
    // A new game from the initial position may use the book; a loaded position never does.
    const std::string fen = currentfen();
    game.start = plymove(sentinel()).content == 1 && fen == startfen ? kInitial : fen;
    if (followed)
        FreePlayStep();
    else
        ProgressChanged();
}

void FreePlayStep() {
    // Only between moves does the history hold the game alone.
    if (!followed || state.depth > -1) return;
    const int s = sentinel();
    const int window = -1 - s, back = -1 - state.depth;
    const int length = state.moveno - game.startply + back;
    game.lost = game.lost || length < window;
    if (game.lost) return;
    game.moves.resize(static_cast<size_t>(length));
    for (int k = 0; k < window; ++k)
        game.moves[static_cast<size_t>(length - window + k)] = plymove(s + 1 + k);
    game.back = back;
    game.window = window;
    game.book = state.uselib;
    game.turned = turned ? 1 : 0;
    for (int16_t c = white; c <= black; ++c) game.clocks[c] = hundredths(c);
    game.ended = ended();
    if (game.ended) recordgame();
    ProgressChanged();
}

void FreePlaySavePgn() {
    if (followed && !game.lost) WritePgn(platform::userPath("CHESS.PGN"), PgnText(pgngame()));
}

std::string FreePlayText() {
    if (!followed) return kept;
    if (game.lost || game.ended) return {};
    return words(game);
}

bool TakeFreePlay(const std::string& text) {
    followed = false;
    kept.clear();
    Game g;
    std::vector<std::string> names;
    if (!text.empty() && !parse(text, g, names)) return false;
    kept = text;
    return true;
}

bool ResumeFreePlay() {
    if (followed || kept.empty()) return false;
    const std::string text = kept;
    kept.clear();
    const std::string wrong = rebuild(text);
    if (wrong.empty()) {
        followed = true;
        FreePlayStep();
        return true;
    }
    std::fprintf(stderr, "veldaro: free play's kept game %s; a new game starts\n", wrong.c_str());
    ProgressChanged();
    return false;
}
