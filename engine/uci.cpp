#include "engine/uci.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/board.h"
#include "engine/evalu.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/movgen.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/strength.h"
#include "engine/timelib.h"

namespace engine {

namespace {

constexpr const char* enginename = "Brivenor";

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string w; in >> w;) result.push_back(w);
    return result;
}

std::string firstword(const std::string& line) {
    const std::vector<std::string> w = words(line);
    return w.empty() ? std::string() : w[0];
}

// A whole non-negative number of at most nine digits, or -1.
long number(const std::string& text) {
    if (text.empty() || text.size() > 9) return -1;
    for (char c : text)
        if (c < '0' || c > '9') return -1;
    return std::strtol(text.c_str(), nullptr, 10);
}

// A whole number of any length with an optional sign, held within +-10^15 (some programs send
// negative clocks when a flag has fallen, others a clock of 2^63 - 1 for no limit).
bool gonumber(const std::string& text, long long& value) {
    const size_t from = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (text.size() == from || text.find_first_not_of("0123456789", from) != std::string::npos)
        return false;
    constexpr long long most = 1000000000000000LL;
    long long n = 0;
    for (size_t i = from; i < text.size() && n < most; ++i) n = n * 10 + (text[i] - '0');
    n = std::min(n, most);
    value = text[0] == '-' ? -n : n;
    return true;
}

// A word in the form of a move in coordinates (e2e4, b7b8q), legal or not.
bool looksmove(const std::string& word) {
    return (word.size() == 4 || (word.size() == 5 && std::strchr("qrbn", word[4]))) &&
           word[0] >= 'a' && word[0] <= 'h' && word[1] >= '1' && word[1] <= '8' &&
           word[2] >= 'a' && word[2] <= 'h' && word[3] >= '1' && word[3] <= '8';
}

// The legal move of player with this coordinate name in the position after ply depth, or the
// empty move.
MoveRec legalmovenamed(const std::string& name) {
    ++state.depth;
    MoveRec list[maxmoves];
    const int count = generatemoves(list);
    MoveRec found = zeromove;
    for (int i = 0; i < count; ++i)
        if (movename(list[i]) == name) {
            found = list[i];
            break;
        }
    const bool legal = found.movpiece != empty && !illegalmove(found);
    --state.depth;
    return legal ? found : zeromove;
}

// The legal moves of player after ply depth, counted up to two.
int legalmovecount() {
    ++state.depth;
    MoveRec list[maxmoves];
    const int count = generatemoves(list);
    int legal = 0;
    for (int i = 0; i < count && legal < 2; ++i) legal += illegalmove(list[i]) == 0;
    --state.depth;
    return legal;
}

}  // namespace

// The session whose search is running; the engine's hooks lead to it.
struct UciHooks {
    static inline UciSession* current = nullptr;
    static bool scankeys() { return current && current->checkinput(false); }
    static int takecommand(MoveRec&) { return 3; }  // play the best move found so far
    static void iterationdone() {
        if (current) current->report();
    }
};

UciSession::UciSession(std::ostream& out) : out_(out) {
    newgame();
    position("startpos");
}

UciSession::~UciSession() {
    if (UciHooks::current == this) UciHooks::current = nullptr;
}

void UciSession::info(const std::string& text) {
    out_ << "info string " << text << std::endl;
}

void UciSession::newgame() {
    initchesstime();
    clearpvtable();
    clearhint();
    seedrandomfromclock();
    state.moveno = 0;
}

bool UciSession::command(const std::string& line) {
    const std::vector<std::string> w = words(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    const size_t at = line.find(cmd) + cmd.size();
    const std::string args = at < line.size() ? line.substr(at) : std::string();
    if (cmd == "uci") {
        out_ << "id name " << enginename << "\n"
             << "id author the Veldaro developers\n"
             << "option name Level type spin default 5 min 0 max 9\n"
             << "option name Strength type spin default " << int{fullstrength} << " min 0 max "
             << int{fullstrength} << "\n"
             << "option name UCI_LimitStrength type check default false\n"
             << "option name UCI_Elo type spin default " << strengthelo[fullstrength] << " min "
             << strengthelo[0] << " max " << strengthelo[fullstrength] << "\n"
             << "uciok" << std::endl;
    } else if (cmd == "isready") {
        out_ << "readyok" << std::endl;
    } else if (cmd == "ucinewgame") {
        newgame();
    } else if (cmd == "setoption") {
        setoption(args);
    } else if (cmd == "position") {
        position(args);
    } else if (cmd == "go") {
        go(args);
    } else if (cmd == "stop" || cmd == "ponderhit") {
        // Nothing is running.
    } else if (cmd == "quit") {
        return false;
    } else if (cmd == "bench") {
        int d = 6;
        if (w.size() > 1) {
            const long n = number(w[1]);
            if (n < 1 || n > maxply) {
                info("bench depth must be 1.." + std::to_string(maxply));
                return true;
            }
            d = static_cast<int>(n);
        }
        const std::string saved = lastposition_;
        benchsearch(d, out_);
        position(saved);
    } else {
        info("unknown command: " + cmd);
    }
    return true;
}

void UciSession::setoption(const std::string& args) {
    const std::vector<std::string> w = words(args);
    // setoption name <name> value <value>
    if (w.size() == 4 && w[0] == "name" && w[2] == "value" &&
        (w[1] == "Level" || w[1] == "level")) {
        const long n = number(w[3]);
        if (n >= 0 && n < levelcount) {
            level_ = static_cast<int>(n);
            return;
        }
        info("Level must be 0..9");
        return;
    }
    if (w.size() == 4 && w[0] == "name" && w[2] == "value" && w[1] == "Strength") {
        const long n = number(w[3]);
        if (n >= 0 && n <= fullstrength) {
            strength_ = static_cast<int8_t>(n);
            return;
        }
        info("Strength must be 0.." + std::to_string(fullstrength));
        return;
    }
    if (w.size() == 4 && w[0] == "name" && w[2] == "value" && w[1] == "UCI_LimitStrength" &&
        (w[3] == "true" || w[3] == "false")) {
        limitstrength_ = w[3] == "true";
        return;
    }
    if (w.size() == 4 && w[0] == "name" && w[2] == "value" && w[1] == "UCI_Elo") {
        const long n = number(w[3]);
        if (n >= strengthelo[0] && n <= strengthelo[fullstrength]) {
            elo_ = static_cast<int>(n);
            return;
        }
        info("UCI_Elo must be " + std::to_string(strengthelo[0]) + ".." +
             std::to_string(strengthelo[fullstrength]));
        return;
    }
    info("unknown option:" + args);
}

void UciSession::position(const std::string& args) {
    const std::vector<std::string> w = words(args);
    size_t i = 0;
    std::string fen;
    if (i < w.size() && w[i] == "startpos") {
        fen = startfen;
        ++i;
    } else if (i < w.size() && w[i] == "fen") {
        for (++i; i < w.size() && w[i] != "moves"; ++i) fen += (fen.empty() ? "" : " ") + w[i];
    } else {
        info("position needs startpos or fen");
        return;
    }
    std::string error;
    if (!setupfen(fen, &error)) {
        info("bad position (" + error + "), keeping the previous one");
        // The refused position left the board cleared; the last good one comes back.
        position(lastposition_);
        return;
    }
    // Plies played before the position, from the full-move number.
    const std::vector<std::string> f = words(fen);
    const long fullmove = f.size() >= 6 ? number(f[5]) : 1;
    state.moveno = static_cast<int16_t>((fullmove > 0 && fullmove < 5000 ? fullmove - 1 : 0) * 2 +
                                        (state.player == black ? 1 : 0));
    state.programcolor = state.player;
    std::string good = "fen " + fen;
    if (i < w.size() && w[i] == "moves") {
        good += " moves";
        for (++i; i < w.size(); ++i) {
            const MoveRec m = legalmovenamed(w[i]);
            if (m.movpiece == empty) {
                info("illegal move " + w[i] + ", the moves from there on are ignored");
                break;
            }
            plymove(state.depth + 1) = m;
            makemove(m);
            storemoves();
            good += " " + w[i];
        }
    } else if (i < w.size()) {
        info("unexpected " + w[i] + " in position");
    }
    lastposition_ = good;
}

std::string UciSession::principalline() {
    // Each move of the line is checked on the board before it is named, and the board is given
    // back as it was.
    std::string text;
    int made = 0;
    const int8_t root = state.depth;
    for (int i = 0; i < linelength && state.mainline[i].movpiece != empty; ++i) {
        const MoveRec m = state.mainline[i];
        state.depth = static_cast<int8_t>(root + i);
        ++state.depth;
        MoveRec list[maxmoves];
        const int count = generatemoves(list);
        bool known = false;
        for (int k = 0; k < count && !known; ++k) known = eqmove(list[k], m) != 0;
        --state.depth;
        if (!known || illegalmove(m)) break;
        plymove(state.depth + 1) = m;
        ++state.depth;
        perform(m, 0);
        std::swap(state.player, state.opponent);
        ++made;
        text += (text.empty() ? "" : " ") + movename(m);
        if (state.depth >= maxply - 1) break;
    }
    for (; made > 0; --made) {
        std::swap(state.player, state.opponent);
        perform(plymove(state.depth), 1);
        --state.depth;
    }
    state.depth = root;
    return text;
}

void UciSession::report() {
    stoptime(state.chClock);
    const double seconds = state.chClock.time;
    const uint32_t n = nodecount();
    out_ << "info depth " << state.maxdepth;
    // A single legal move is played after one shallow iteration, whose value says little.
    if (!singlereply_) {
        const int v = state.mainevalu;
        if (std::abs(v) >= matefound) {
            const int ply = (32000 - std::abs(v) + 64) / 128;
            const int moves = (ply + 1) / 2;
            out_ << " score mate " << (v > 0 ? moves : -moves);
        } else {
            out_ << " score cp " << v * 100 / 256;
        }
    }
    out_ << " nodes " << n << " nps " << (seconds > 0 ? static_cast<uint64_t>(n / seconds) : 0)
         << " time " << static_cast<uint64_t>(seconds * 1000 + 0.5);
    // The search keeps its root at ply 0 while the line is named from one ply above.
    --state.depth;
    const std::string pv = principalline();
    ++state.depth;
    if (!pv.empty()) out_ << " pv " << pv;
    out_ << std::endl;
}

bool UciSession::checkinput(bool stopnow) {
    ++pollcount_;
    takeinput(false);
    if (!stoprequested_ && (pollcount_ & 255) == 0 && harddeadline_ > 0) {
        stoptime(state.chClock);
        if (state.chClock.time >= harddeadline_) stoprequested_ = true;
    }
    if (!stoprequested_ && nodelimit_ > 0 && nodecount() >= nodelimit_) stoprequested_ = true;
    // The first iteration always completes, so a stop waits for the second.
    return stoprequested_ && (stopnow || state.maxdepth > 1);
}

void UciSession::takeinput(bool wait) {
    if (!poll) return;
    std::string line;
    while (!stoprequested_ && poll(pollcontext, line, wait ? pollwait : pollpeek)) {
        const std::string cmd = firstword(line);
        const bool during = cmd == "isready" || cmd == "ponderhit" || cmd.empty();
        if (during || cmd == "stop") poll(pollcontext, line, polltake);
        if (cmd == "isready") out_ << "readyok" << std::endl;
        // Any other command (quit too) waits its turn: it comes after this search's bestmove.
        if (!during) stoprequested_ = true;
    }
}

void UciSession::go(const std::string& args) {
    const std::vector<std::string> w = words(args);
    // Figures as another engine reads them: any length (a huge clock is a large one), any sign.
    constexpr long long unset = LLONG_MIN;
    long long depthlimit = unset, nodes = unset, movetime = unset, movestogo = 0, mate = unset;
    long long clock[2] = {unset, unset}, increment[2] = {0, 0};
    bool infinite = false;
    state.rootmovecount = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const std::string& key = w[i];
        auto take = [&](long long& into) {
            const bool good = i + 1 < w.size() && gonumber(w[i + 1], into);
            if (i + 1 < w.size()) ++i;  // a bad figure is left out with its name
            if (!good) info("go " + key + " needs a number");
        };
        if (key == "depth")
            take(depthlimit);
        else if (key == "nodes")
            take(nodes);
        else if (key == "movetime")
            take(movetime);
        else if (key == "movestogo")
            take(movestogo);
        else if (key == "mate")
            take(mate);
        else if (key == "wtime")
            take(clock[white]);
        else if (key == "btime")
            take(clock[black]);
        else if (key == "winc")
            take(increment[white]);
        else if (key == "binc")
            take(increment[black]);
        else if (key == "infinite")
            infinite = true;
        else if (key == "ponder")
            ;  // thinking on the opponent's time is not offered
        else if (key == "searchmoves") {
            // The moves up to the next word that is not one.
            for (; i + 1 < w.size(); ++i) {
                const MoveRec m = legalmovenamed(w[i + 1]);
                if (m.movpiece == empty) {
                    if (!looksmove(w[i + 1])) break;
                    info("searchmoves: " + w[i + 1] + " is not a legal move");
                } else if (state.rootmovecount < maxmoves) {
                    state.rootmoves[state.rootmovecount++] = m;
                }
            }
        } else
            info("go: unknown " + key);
    }

    const int legal = legalmovecount();
    if (legal == 0) {
        state.rootmovecount = 0;
        info(attacks(state.opponent, state.piecetab[state.player][0].isquare) ? "checkmated"
                                                                              : "stalemate");
        out_ << "bestmove 0000" << std::endl;
        return;
    }

    singlereply_ = legal == 1;
    state.MyLevel = static_cast<uint8_t>(level_);
    state.strength = strength_;
    state.strengthrating = static_cast<int16_t>(limitstrength_ ? elo_ : 0);
    state.programcolor = state.player;
    harddeadline_ = 0;
    // At or below one node the search looks one ply ahead, as at depth one.
    if (nodes != unset && nodes <= 1) depthlimit = std::min(depthlimit == unset ? 1 : depthlimit, 1LL);
    nodelimit_ = nodes > 1 ? static_cast<uint32_t>(std::min<long long>(nodes, UINT32_MAX)) : 0;
    // A mate in n is n moves of the side to move: 2n - 1 plies, the last one extended by its check.
    if (mate != unset) {
        const long long plies = 2 * std::clamp<long long>(mate, 1, maxply) - 1;
        depthlimit = depthlimit == unset ? plies : std::min(depthlimit, plies);
    }
    stoprequested_ = false;
    pollcount_ = 0;
    const bool levelmode = !infinite && movetime == unset && clock[state.player] == unset &&
                           depthlimit == unset && nodes == unset;
    if (levelmode) {
        // No limit given: the level's average time per move with a control at move 40.
        state.level = 0;
        state.averagetime = AverageTimeTab[levelindex()];
    } else {
        state.level = 1;
        state.wantedtime = notimelimit;
        if (movetime != unset) {
            // At or below zero: the move after the first iteration.
            state.wantedtime = std::max(0LL, movetime) / 1000.0;
            harddeadline_ = std::max(0.005, state.wantedtime - 0.02);
        } else if (clock[state.player] != unset && !infinite) {
            // A clock at or below zero (a fallen flag): one iteration, at once.
            const double left = std::max(0LL, clock[state.player]) / 1000.0;
            const double inc = std::max(0LL, increment[state.player]) / 1000.0;
            const long long togo = movestogo > 0 ? std::min(movestogo, 40LL) : 30;
            double planned = left / togo + 0.75 * inc;
            if (planned > 0.4 * left) planned = 0.4 * left;
            state.wantedtime = 0.6 * planned;
            harddeadline_ = std::max(0.005, std::min(2.0 * planned, 0.45 * left) - 0.03);
        }
    }
    startanalysis();
    const int16_t limit = static_cast<int16_t>(
        depthlimit == unset ? maxply : std::clamp<long long>(depthlimit, 1, maxply));

    const EngineHooks saved = hooks;
    hooks.scankeys = UciHooks::scankeys;
    hooks.takecommand = UciHooks::takecommand;
    hooks.dropcommand = nullptr;
    hooks.enterkeymove = nullptr;
    hooks.iterationdone = UciHooks::iterationdone;
    UciHooks::current = this;
    state.depth = 0;
    findmove(limit);
    state.depth = -1;
    UciHooks::current = nullptr;
    hooks = saved;
    state.rootmovecount = 0;
    state.strengthrating = 0;
    if (levelmode) state.chesstime[state.programcolor & 1].time += state.chClock.time;

    // Under "go infinite" the move waits for stop (another command ends the wait too).
    if (infinite) takeinput(true);
    out_ << "bestmove " << movename(state.mainline[0]) << std::endl;
}

namespace {

// Lines waiting between a reader thread and the session.
struct LineQueue {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<std::string> lines;
    std::atomic<size_t> size{0};
    bool closed = false;

    void push(std::string line) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(std::move(line));
            size = lines.size();
        }
        arrived.notify_all();
    }
    void close() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed = true;
        }
        arrived.notify_all();
    }
    // The next line without waiting (take removes it).
    bool peek(std::string& line, bool take) {
        if (size == 0) return false;
        std::lock_guard<std::mutex> lock(mutex);
        if (lines.empty()) return false;
        line = lines.front();
        if (take) lines.pop_front();
        size = lines.size();
        return true;
    }
    // The next line without taking it, waiting for it; false once the input has ended.
    bool waitpeek(std::string& line) {
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait(lock, [this] { return !lines.empty() || closed; });
        if (lines.empty()) return false;
        line = lines.front();
        return true;
    }
    // The next line, waiting for it; false once the input has ended.
    bool next(std::string& line) {
        std::unique_lock<std::mutex> lock(mutex);
        arrived.wait(lock, [this] { return !lines.empty() || closed; });
        if (lines.empty()) return false;
        line = lines.front();
        lines.pop_front();
        size = lines.size();
        return true;
    }
};

}  // namespace

void uciLoop(std::istream& in, std::ostream& out) {
    // The session thread alone writes the output: a stream tied to the input (standard input is
    // tied to standard output) would be flushed by the reader at every line, while the session
    // writes to it.
    std::ostream* const tied = in.tie(nullptr);
    LineQueue queue;
    std::thread reader([&] {
        std::string line;
        while (std::getline(in, line)) {
            const bool quit = firstword(line) == "quit";
            queue.push(line);
            if (quit) {
                queue.close();
                return;
            }
        }
        // The chess program has gone: a search in progress plays its move, and the session ends.
        queue.push("stop");
        queue.push("quit");
        queue.close();
    });
    {
        UciSession session(out);
        session.pollcontext = &queue;
        session.poll = [](void* context, std::string& line, int mode) {
            LineQueue& q = *static_cast<LineQueue*>(context);
            return mode == UciSession::pollwait ? q.waitpeek(line)
                                                : q.peek(line, mode == UciSession::polltake);
        };
        std::string line;
        while (queue.next(line))
            if (!session.command(line)) break;
    }
    reader.join();
    in.tie(tied);
}

uint64_t benchsearch(int depthlimit, std::ostream& out) {
    static const char* const positions[] = {
        startfen,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R1BQKB1R w KQ - 0 8",
        "2r3k1/pp3ppp/2n1b3/3p4/3P4/2PB1N2/P4PPP/R5K1 w - - 0 20",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "3r2k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
        "8/8/4k3/8/2p5/8/2PK4/8 w - - 0 1",
        "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/5N1P/PPBN1PP1/R1BQR1K1 b - - 0 13",
    };
    const EngineHooks saved = hooks;
    hooks = EngineHooks{};
    hooks.timeofday = saved.timeofday;
    const uint8_t savedlevel = state.MyLevel;
    const int16_t savedmode = state.level;
    const int8_t savedstrength = state.strength;
    const int16_t savedrating = state.strengthrating;
    state.strength = fullstrength;
    state.strengthrating = 0;
    state.MyLevel = 5;
    state.level = 1;
    uint64_t total = 0;
    int n = 0;
    for (const char* fen : positions) {
        ++n;
        if (!setupfen(fen)) continue;
        state.programcolor = state.player;
        clearpvtable();
        startanalysis();
        state.wantedtime = notimelimit;
        state.depth = 0;
        findmove(static_cast<int16_t>(depthlimit));
        state.depth = -1;
        total += nodecount();
        out << "bench " << n << ": " << movename(state.mainline[0]) << " value " << state.mainevalu
            << " nodes " << nodecount() << std::endl;
    }
    state.MyLevel = savedlevel;
    state.level = savedmode;
    state.strength = savedstrength;
    state.strengthrating = savedrating;
    hooks = saved;
    out << "bench depth " << depthlimit << ": " << total << " nodes" << std::endl;
    return total;
}

}  // namespace engine
