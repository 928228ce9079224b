#include "engine/uci.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdlib>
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

// Negative clock readings are accepted (some programs send them when a flag has fallen).
bool signednumber(const std::string& text, long& value) {
    if (!text.empty() && text[0] == '-') {
        const long n = number(text.substr(1));
        if (n < 0) return false;
        value = -n;
        return true;
    }
    value = number(text);
    return value >= 0;
}

// The legal move of player with this coordinate name in the position after ply depth, or the
// empty move.
MoveRec legalmovenamed(const std::string& name) {
    ++depth;
    MoveRec list[maxmoves];
    const int count = generatemoves(list);
    MoveRec found = zeromove;
    for (int i = 0; i < count; ++i)
        if (movename(list[i]) == name) {
            found = list[i];
            break;
        }
    const bool legal = found.movpiece != empty && !illegalmove(found);
    --depth;
    return legal ? found : zeromove;
}

// The legal moves of player after ply depth, counted up to two.
int legalmovecount() {
    ++depth;
    MoveRec list[maxmoves];
    const int count = generatemoves(list);
    int legal = 0;
    for (int i = 0; i < count && legal < 2; ++i) legal += illegalmove(list[i]) == 0;
    --depth;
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
    if (attackentry(1).pieceset == 0) calcattacktab();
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
    moveno = 0;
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
        return !quitrequested_;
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
    moveno = static_cast<int16_t>((fullmove > 0 && fullmove < 5000 ? fullmove - 1 : 0) * 2 +
                                  (player == black ? 1 : 0));
    programcolor = player;
    std::string good = "fen " + fen;
    if (i < w.size() && w[i] == "moves") {
        good += " moves";
        for (++i; i < w.size(); ++i) {
            const MoveRec m = legalmovenamed(w[i]);
            if (m.movpiece == empty) {
                info("illegal move " + w[i] + ", the moves from there on are ignored");
                break;
            }
            plymove(depth + 1) = m;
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
    const int8_t root = depth;
    for (int i = 0; i < linelength && mainline[i].movpiece != empty; ++i) {
        const MoveRec m = mainline[i];
        depth = static_cast<int8_t>(root + i);
        ++depth;
        MoveRec list[maxmoves];
        const int count = generatemoves(list);
        bool known = false;
        for (int k = 0; k < count && !known; ++k) known = eqmove(list[k], m) != 0;
        --depth;
        if (!known || illegalmove(m)) break;
        plymove(depth + 1) = m;
        ++depth;
        perform(m, 0);
        std::swap(player, opponent);
        ++made;
        text += (text.empty() ? "" : " ") + movename(m);
        if (depth >= maxply - 1) break;
    }
    for (; made > 0; --made) {
        std::swap(player, opponent);
        perform(plymove(depth), 1);
        --depth;
    }
    depth = root;
    return text;
}

void UciSession::report() {
    stoptime(chClock);
    const double seconds = chClock.time;
    const uint32_t n = nodecount();
    out_ << "info depth " << maxdepth;
    // A single legal move is played after one shallow iteration, whose value says little.
    if (!singlereply_) {
        const int v = mainevalu;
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
    --depth;
    const std::string pv = principalline();
    ++depth;
    if (!pv.empty()) out_ << " pv " << pv;
    out_ << std::endl;
}

bool UciSession::checkinput(bool stopnow) {
    ++pollcount_;
    if (poll && !stoprequested_) {
        std::string line;
        while (poll(pollcontext, line, pollpeek)) {
            const std::string cmd = firstword(line);
            if (cmd == "isready") {
                poll(pollcontext, line, polltake);
                out_ << "readyok" << std::endl;
            } else if (cmd == "stop") {
                poll(pollcontext, line, polltake);
                stoprequested_ = true;
                break;
            } else if (cmd == "ponderhit" || cmd.empty()) {
                poll(pollcontext, line, polltake);
            } else if (cmd == "quit") {
                // Left waiting: the session ends once the move is out.
                stoprequested_ = true;
                quitrequested_ = true;
                break;
            } else {
                // Left for after the search; a stop or quit behind it still counts now.
                if (poll(pollcontext, line, pollfindquit)) quitrequested_ = stoprequested_ = true;
                if (poll(pollcontext, line, polltakestop)) stoprequested_ = true;
                break;
            }
        }
    }
    if (!stoprequested_ && (pollcount_ & 255) == 0 && harddeadline_ > 0) {
        stoptime(chClock);
        if (chClock.time >= harddeadline_) stoprequested_ = true;
    }
    if (!stoprequested_ && nodelimit_ > 0 && nodecount() >= nodelimit_) stoprequested_ = true;
    // The first iteration always completes, so a stop waits for the second.
    return stoprequested_ && (stopnow || maxdepth > 1);
}

void UciSession::go(const std::string& args) {
    const std::vector<std::string> w = words(args);
    long depthlimit = 0, nodes = 0, movetime = -1, movestogo = 0;
    constexpr long noclock = LONG_MIN;
    long clock[2] = {noclock, noclock}, increment[2] = {0, 0};
    bool infinite = false;
    for (size_t i = 0; i < w.size(); ++i) {
        const std::string& key = w[i];
        const bool hasvalue = i + 1 < w.size();
        long value = 0;
        auto take = [&](long& into, bool allownegative) {
            const bool good = hasvalue && (allownegative ? signednumber(w[i + 1], value)
                                                         : (value = number(w[i + 1])) >= 0);
            if (hasvalue) ++i;  // a bad figure is left out with its name
            if (!good) {
                info("go " + key + " needs a number");
                return;
            }
            into = value;
        };
        if (key == "depth")
            take(depthlimit, false);
        else if (key == "nodes")
            take(nodes, false);
        else if (key == "movetime")
            take(movetime, false);
        else if (key == "movestogo")
            take(movestogo, false);
        else if (key == "wtime")
            take(clock[white], true);
        else if (key == "btime")
            take(clock[black], true);
        else if (key == "winc")
            take(increment[white], true);
        else if (key == "binc")
            take(increment[black], true);
        else if (key == "infinite")
            infinite = true;
        else if (key == "ponder")
            ;  // thinking on the opponent's time is not offered
        else
            info("go: unknown " + key);
    }

    const int legal = legalmovecount();
    if (legal == 0) {
        info(attacks(opponent, piecetab[player][0].isquare) ? "checkmated" : "stalemate");
        out_ << "bestmove 0000" << std::endl;
        return;
    }

    singlereply_ = legal == 1;
    MyLevel = static_cast<uint8_t>(level_);
    strength = limitstrength_ ? strengthforelo(elo_) : strength_;
    programcolor = player;
    harddeadline_ = 0;
    nodelimit_ = static_cast<uint32_t>(nodes);
    stoprequested_ = false;
    pollcount_ = 0;
    const bool levelmode =
        !infinite && movetime < 0 && clock[player] == noclock && depthlimit == 0 && nodes == 0;
    if (levelmode) {
        // No limit given: the level's average time per move with a control at move 40.
        level = 0;
        averagetime = AverageTimeTab[levelindex()];
    } else {
        level = 1;
        wantedtime = 1e9;
        if (movetime >= 0) {
            wantedtime = movetime / 1000.0;
            harddeadline_ = std::max(0.005, wantedtime - 0.02);
        } else if (clock[player] != noclock && !infinite) {
            // A clock at or below zero (a fallen flag): one iteration, at once.
            const double left = std::max(0L, clock[player]) / 1000.0;
            const double inc = std::max(0L, increment[player]) / 1000.0;
            const long togo = movestogo > 0 ? std::min(movestogo, 40L) : 30;
            double planned = left / togo + 0.75 * inc;
            if (planned > 0.4 * left) planned = 0.4 * left;
            wantedtime = 0.6 * planned;
            harddeadline_ = std::max(0.005, std::min(2.0 * planned, 0.45 * left) - 0.03);
        }
    }
    startanalysis();
    const int16_t limit =
        static_cast<int16_t>(depthlimit > 0 ? std::min<long>(depthlimit, maxply) : maxply);

    const EngineHooks saved = hooks;
    hooks.scankeys = UciHooks::scankeys;
    hooks.takecommand = UciHooks::takecommand;
    hooks.dropcommand = nullptr;
    hooks.enterkeymove = nullptr;
    hooks.iterationdone = UciHooks::iterationdone;
    UciHooks::current = this;
    depth = 0;
    findmove(limit);
    depth = -1;
    UciHooks::current = nullptr;
    hooks = saved;
    if (levelmode) chesstime[programcolor & 1].time += chClock.time;

    // Under "go infinite" the move waits for stop (another command ends the wait too).
    if (infinite && poll) {
        std::string line;
        while (!stoprequested_ && poll(pollcontext, line, pollwait)) {
            const std::string cmd = firstword(line);
            if (cmd == "stop") {
                poll(pollcontext, line, polltake);
                break;
            }
            if (cmd == "quit") {
                quitrequested_ = true;
                break;
            }
            if (cmd != "isready" && cmd != "ponderhit" && !cmd.empty()) break;
            poll(pollcontext, line, polltake);
            if (cmd == "isready") out_ << "readyok" << std::endl;
        }
    }
    out_ << "bestmove " << movename(mainline[0]) << std::endl;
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
    // Whether a line with this first word waits anywhere in the queue (take removes the first).
    bool find(const std::string& word, bool take) {
        if (size == 0) return false;
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return firstword(l) == word; });
        if (found == lines.end()) return false;
        if (take) lines.erase(found);
        size = lines.size();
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
            switch (mode) {
                case UciSession::pollwait:
                    return q.waitpeek(line);
                case UciSession::polltakestop:
                    return q.find("stop", true);
                case UciSession::pollfindquit:
                    return q.find("quit", false);
                default:
                    return q.peek(line, mode == UciSession::polltake);
            }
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
    const uint8_t savedlevel = MyLevel;
    const int16_t savedmode = level;
    const int8_t savedstrength = strength;
    strength = fullstrength;
    MyLevel = 5;
    level = 1;
    uint64_t total = 0;
    int n = 0;
    for (const char* fen : positions) {
        ++n;
        if (!setupfen(fen)) continue;
        programcolor = player;
        clearpvtable();
        startanalysis();
        wantedtime = 1e9;
        depth = 0;
        findmove(static_cast<int16_t>(depthlimit));
        depth = -1;
        total += nodecount();
        out << "bench " << n << ": " << movename(mainline[0]) << " value " << mainevalu << " nodes "
            << nodecount() << std::endl;
    }
    MyLevel = savedlevel;
    level = savedmode;
    strength = savedstrength;
    hooks = saved;
    out << "bench depth " << depthlimit << ": " << total << " nodes" << std::endl;
    return total;
}

}  // namespace engine
