// The UCI front end: a scripted session through the reader thread, whole lines while the chess
// program keeps sending, a fallen flag, the end of the input, refusals of malformed input, the
// reports after each iteration, a stop behind another command, castling after a long history, a
// single legal reply, positions without a move, and a whole game of the engine against itself in
// which every move is legal.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <thread>

#include "support/engine_helpers.h"
//
#include "engine/hooks.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/uci.h"

using namespace engine;

namespace {

// A clock that moves a hundredth of a second at every reading, so a search under movetime ends
// after a fixed amount of work.
struct TickingClock {
    static inline long centis = 0;
    static void read(TimeOfDay& now) {
        ++centis;
        now.hour = static_cast<uint16_t>(centis / 360000 % 24);
        now.minute = static_cast<uint16_t>(centis / 6000 % 60);
        now.second = static_cast<uint16_t>(centis / 100 % 60);
        now.hundredth = static_cast<uint16_t>(centis % 100);
    }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

std::vector<std::string> startingwith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> result;
    for (const std::string& line : lines(text))
        if (line.rfind(prefix, 0) == 0) result.push_back(line);
    return result;
}

std::string bestmove(const std::string& text) {
    const std::vector<std::string> b = startingwith(text, "bestmove ");
    return b.empty() ? std::string() : b.back().substr(9);
}

// The legal moves (coordinate names) of the position set with the FEN and the moves, which
// go into the history as the game record keeps them.
std::vector<std::string> legalmoves(const std::string& fen, const std::vector<std::string>& moves) {
    enginetest::setup(fen);
    for (const std::string& name : moves) {
        const MoveRec m = enginetest::findmove(name);
        plymove(state.depth + 1) = m;
        makemove(m);
        storemoves();
    }
    std::vector<std::string> result;
    for (const MoveRec& m : enginetest::generated())
        if (!illegalmove(m)) result.push_back(movename(m));
    return result;
}

bool contains(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
}

bool isnumber(const std::string& word, bool sign = false) {
    const size_t from = sign && word.size() > 1 && word[0] == '-' ? 1 : 0;
    return word.size() > from && word.find_first_not_of("0123456789", from) == std::string::npos;
}

bool ismove(const std::string& word) {
    return (word.size() == 4 ||
            (word.size() == 5 && std::string("qrbn").find(word[4]) != std::string::npos)) &&
           word[0] >= 'a' && word[0] <= 'h' && word[1] >= '1' && word[1] <= '8' && word[2] >= 'a' &&
           word[2] <= 'h' && word[3] >= '1' && word[3] <= '8';
}

// A line of the engine other than readyok and bestmove: its identification, or the report of an
// iteration, "info depth D [score cp|mate V] nodes N nps N time MS [pv MOVE...]" (no score with a
// single legal move).
bool wellformed(const std::string& line) {
    if (line == "id name Brivenor" || line == "uciok" || line.rfind("id author ", 0) == 0 ||
        line.rfind("option name ", 0) == 0)
        return true;
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;) w.push_back(word);
    if (w.size() > 3 && w[3] == "nodes") w.insert(w.begin() + 3, {"score", "cp", "0"});
    if (w.size() < 12 || w[0] != "info" || w[1] != "depth" || !isnumber(w[2]) || w[3] != "score" ||
        (w[4] != "cp" && w[4] != "mate") || !isnumber(w[5], true) || w[6] != "nodes" ||
        !isnumber(w[7]) || w[8] != "nps" || !isnumber(w[9]) || w[10] != "time" || !isnumber(w[11]))
        return false;
    if (w.size() == 12) return true;
    if (w[12] != "pv" || w.size() == 13) return false;
    for (size_t i = 13; i < w.size(); ++i)
        if (!ismove(w[i])) return false;
    return true;
}

// The engine's end of a pipe from the chess program: lines written by the test come in one
// character at a time, and a read waits for them (or for the pipe to be closed).
class InputPipe : public std::streambuf {
  public:
    void send(const std::string& line) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            data_ += line + "\n";
        }
        arrived_.notify_all();
    }
    void close() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closed_ = true;
        }
        arrived_.notify_all();
    }

  protected:
    int_type underflow() override {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_.wait(lock, [this] { return read_ < data_.size() || closed_; });
        if (read_ == data_.size()) return traits_type::eof();
        current_ = data_[read_++];
        setg(&current_, &current_, &current_ + 1);
        return traits_type::to_int_type(current_);
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::string data_;
    size_t read_ = 0;
    bool closed_ = false;
    char current_ = 0;
};

// The engine's standard output: a small buffer of its own (no lock, like the buffer of a stream
// on a file) emptied into what the chess program reads at every flush.
class OutputPipe : public std::streambuf {
  public:
    OutputPipe() { setp(buffer_, buffer_ + sizeof buffer_); }
    std::string received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

  protected:
    int_type overflow(int_type c) override {
        sync();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override {
        std::lock_guard<std::mutex> lock(mutex_);
        received_.append(pbase(), pptr());
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

  private:
    char buffer_[64];
    std::mutex mutex_;
    std::string received_;
};

class Uci : public ::testing::Test {
  protected:
    void SetUp() override {
        hooks = EngineHooks{};
        hooks.timeofday = TickingClock::read;
    }
    void TearDown() override { hooks = EngineHooks{}; }

    static std::string run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        uciLoop(in, out);
        return out.str();
    }
};

TEST_F(Uci, ScriptedSession) {
    const std::string out =
        run("uci\n"
            "isready\n"
            "ucinewgame\n"
            "position startpos moves e2e4 c7c5 g1f3\n"
            "go movetime 200\n"
            "stop\n"
            "isready\n"
            "position startpos moves e2e4 c7c5 g1f3 d7d6\n"
            "go wtime 60000 btime 60000 winc 1000 binc 1000\n"
            "isready\n"
            "quit\n"
            "go depth 1\n");
    EXPECT_EQ(startingwith(out, "id name ").at(0), "id name Brivenor");
    EXPECT_EQ(startingwith(out, "uciok").size(), 1u);
    EXPECT_EQ(startingwith(out, "option name Level type spin").size(), 1u);
    EXPECT_EQ(startingwith(out, "readyok").size(), 3u);
    const std::vector<std::string> moves = startingwith(out, "bestmove ");
    ASSERT_EQ(moves.size(), 2u) << out;  // nothing after quit
    EXPECT_TRUE(contains(legalmoves(startfen, {"e2e4", "c7c5", "g1f3"}), moves[0].substr(9)))
        << out;
    EXPECT_TRUE(
        contains(legalmoves(startfen, {"e2e4", "c7c5", "g1f3", "d7d6"}), moves[1].substr(9)))
        << out;
    EXPECT_TRUE(startingwith(out, "info string").empty()) << out;
}

// go infinite keeps its move until stop comes, whenever the search itself has finished.
TEST_F(Uci, InfiniteWaitsForStop) {
    const std::string out =
        run("position fen k7/8/1K6/8/8/8/7Q/8 w - - 0 1\n"
            "go infinite\n"
            "isready\n"
            "stop\n"
            "quit\n");
    EXPECT_EQ(startingwith(out, "readyok").size(), 1u);
    const std::vector<std::string> all = lines(out);
    const auto ready = std::find(all.begin(), all.end(), "readyok");
    const auto best = std::find_if(
        all.begin(), all.end(), [](const std::string& l) { return l.rfind("bestmove", 0) == 0; });
    ASSERT_NE(best, all.end()) << out;
    EXPECT_LT(ready, best) << out;
}

// A chess program that keeps asking isready and sends stop while the engine writes: every line it
// reads is whole and well formed, every isready is answered, and every bestmove is a legal move of
// the position of its own go. The input is tied to the output as standard input is to standard
// output.
TEST_F(Uci, LinesStayWholeWhileTheProgramKeepsSending) {
    const std::vector<std::string> game = {"e2e4", "c7c5", "g1f3", "d7d6", "d2d4", "c5d4",
                                           "f3d4", "g8f6", "b1c3", "a7a6", "c1e3", "e7e5"};
    const int rounds = 60, asks = 12;
    // The engine's position is global: the answers are worked out before it starts.
    std::vector<std::string> positions;
    std::vector<std::vector<std::string>> legal;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<std::string> moves(game.begin(), game.begin() + round % game.size());
        std::string position = "position startpos";
        if (!moves.empty()) position += " moves";
        for (const std::string& m : moves) position += " " + m;
        positions.push_back(position);
        legal.push_back(legalmoves(startfen, moves));
    }

    InputPipe inpipe;
    OutputPipe outpipe;
    std::istream in(&inpipe);
    std::ostream out(&outpipe);
    in.tie(&out);
    std::thread engine([&] { uciLoop(in, out); });
    inpipe.send("uci");
    for (int round = 0; round < rounds; ++round) {
        inpipe.send(positions[round]);
        inpipe.send(round % 2 ? "go infinite" : "go depth 3");
        for (int k = 0; k < asks; ++k) {
            inpipe.send("isready");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        inpipe.send("stop");
    }
    inpipe.send("quit");
    engine.join();

    size_t readyok = 0;
    std::vector<std::string> best;
    for (const std::string& line : lines(outpipe.received())) {
        if (line == "readyok")
            ++readyok;
        else if (line.rfind("bestmove ", 0) == 0)
            best.push_back(line.substr(9));
        else
            EXPECT_TRUE(wellformed(line)) << line;
    }
    EXPECT_EQ(readyok, static_cast<size_t>(rounds * asks));
    ASSERT_EQ(best.size(), static_cast<size_t>(rounds));
    for (int round = 0; round < rounds; ++round)
        EXPECT_TRUE(contains(legal[round], best[round]))
            << "round " << round << ": " << best[round];
}

// A fallen flag (a clock at or below zero) plays after the first iteration.
TEST_F(Uci, ClockAtOrBelowZeroMovesAtOnce) {
    for (const char* go : {"go wtime -1000 btime -1000", "go wtime 0 btime 5000 winc -10"}) {
        std::ostringstream out;
        UciSession session(out);
        session.command("position startpos");
        session.command(go);
        EXPECT_EQ(startingwith(out.str(), "info depth").size(), 1u) << go << "\n" << out.str();
        EXPECT_TRUE(contains(legalmoves(startfen, {}), bestmove(out.str()))) << out.str();
    }
}

// The input ends during go infinite (the chess program has gone): the engine plays its move and
// the session ends, as after stop and quit.
TEST_F(Uci, EndOfInputStopsAndQuits) {
    for (const char* script :
         {"position startpos\ngo infinite\n", "position startpos\ngo depth 20\n"}) {
        std::promise<std::string> done;
        std::future<std::string> result = done.get_future();
        std::thread([&done, script] { done.set_value(run(script)); }).detach();
        if (result.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            ADD_FAILURE() << "still searching a minute after the input ended: " << script;
            std::_Exit(1);  // the search cannot be left running behind the other tests
        }
        const std::string out = result.get();
        EXPECT_TRUE(contains(legalmoves(startfen, {}), bestmove(out))) << out;
    }
}

// Every refusal is an info string; the session goes on with what it had.
TEST_F(Uci, MalformedInputIsIgnored) {
    std::ostringstream out;
    UciSession session(out);
    const char* refused[] = {
        "position startpos moves e2e4 e7e5 g1f3",
        "position fen 8/8/8/8/8/8/8/8 w - - 0 1",  // refused: the position stays
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w XYZ - 0 1",
        "position",
        "position sideways",
        "setoption name Level value 12",
        "setoption name Colour value blue",
        "go depth x movetime 100",  // the bad figure is left out
        "bench 99",
        "frobnicate",
        "",
    };
    for (const char* line : refused) EXPECT_TRUE(session.command(line));
    EXPECT_EQ(startingwith(out.str(), "info string").size(), 10u) << out.str();
    EXPECT_NE(out.str().find("bad castling rights"), std::string::npos) << out.str();
    out.str("");
    session.command("go depth 2");
    EXPECT_TRUE(contains(legalmoves(startfen, {"e2e4", "e7e5", "g1f3"}), bestmove(out.str())))
        << out.str();

    // An illegal move ends the list; the moves before it stand.
    out.str("");
    session.command("position startpos moves e2e4 e7e5 e1e3 d2d4");
    EXPECT_EQ(startingwith(out.str(), "info string illegal move e1e3").size(), 1u) << out.str();
    session.command("go depth 2");
    EXPECT_TRUE(contains(legalmoves(startfen, {"e2e4", "e7e5"}), bestmove(out.str())));
    // Promotions are named with their piece.
    out.str("");
    session.command("position fen 8/1P6/8/8/8/8/k7/4K3 w - - 0 1 moves b7b8n a2b3");
    EXPECT_TRUE(startingwith(out.str(), "info string").empty()) << out.str();
    EXPECT_EQ(state.board[enginetest::sq("b8")].piece, knight);
    session.command("setoption name Level value 2");
    EXPECT_EQ(session.uciLevel(), 2);
    EXPECT_FALSE(session.command("quit"));
}

TEST_F(Uci, ReportsEachIteration) {
    std::ostringstream out;
    UciSession session(out);
    session.command("position startpos");
    session.command("go depth 3");
    const std::vector<std::string> info = startingwith(out.str(), "info depth");
    ASSERT_EQ(info.size(), 3u) << out.str();
    for (size_t i = 0; i < info.size(); ++i) {
        std::istringstream words(info[i]);
        std::string w, pv;
        std::vector<std::string> all;
        while (words >> w) all.push_back(w);
        EXPECT_EQ(all.at(2), std::to_string(i + 1));
        EXPECT_EQ(all.at(3), "score");
        EXPECT_EQ(all.at(4), "cp");
        EXPECT_TRUE(contains(all, "nodes") && contains(all, "nps") && contains(all, "pv"));
        // The line is legal move after move.
        const auto from = std::find(all.begin(), all.end(), "pv") + 1;
        std::vector<std::string> line;
        for (auto it = from; it != all.end(); ++it) {
            EXPECT_TRUE(contains(legalmoves(startfen, line), *it)) << info[i];
            line.push_back(*it);
        }
        EXPECT_FALSE(line.empty());
    }

    struct Case {
        const char* fen;
        const char* score;
    };
    for (const Case& c : {Case{"k7/8/1K6/8/8/8/7Q/8 w - - 0 1", "score mate 1"},
                          Case{"r6k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1", "score mate 2"}}) {
        out.str("");
        session.command(std::string("position fen ") + c.fen);
        session.command("go depth 5");
        EXPECT_NE(out.str().find(c.score), std::string::npos) << c.fen << "\n" << out.str();
    }
}

// The lines waiting while the engine thinks, served without a reader thread; after stopafter
// polls a stop comes (the chess program's own stop, for searches that would go on for long).
struct WaitingLines {
    static inline std::deque<std::string> lines;
    static inline int stopafter = -1;
    static bool poll(void*, std::string& line, int mode) {
        if (lines.empty() && stopafter >= 0 && --stopafter < 0) lines.push_back("stop");
        if (lines.empty()) return false;
        line = lines.front();
        if (mode == UciSession::polltake) lines.pop_front();
        return true;
    }
};

// While a search runs, isready is answered and ponderhit taken; stop ends it, and so does any
// other command, which stays waiting in its place (after the bestmove it is carried out). A stop
// behind such a command is the next search's: it is not taken now.
TEST_F(Uci, CommandsDuringASearchAreTakenInOrder) {
    struct Case {
        std::deque<std::string> sent, left;
        size_t readyok;
    };
    const Case cases[] = {
        {{"isready", "ucinewgame", "stop"}, {"ucinewgame", "stop"}, 1},
        {{"ucinewgame", "isready", "quit"}, {"ucinewgame", "isready", "quit"}, 0},
        {{"isready", "ponderhit", "stop", "isready"}, {"isready"}, 1},
        {{"quit", "stop"}, {"quit", "stop"}, 0},
        {{"position startpos moves e2e4", "go infinite", "stop"},
         {"position startpos moves e2e4", "go infinite", "stop"},
         0},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        UciSession session(out);
        session.poll = WaitingLines::poll;
        WaitingLines::lines = c.sent;
        WaitingLines::stopafter = -1;
        session.command("position startpos");
        EXPECT_TRUE(session.command("go depth 9"));
        EXPECT_EQ(startingwith(out.str(), "info depth").size(), 2u) << out.str();
        EXPECT_EQ(startingwith(out.str(), "readyok").size(), c.readyok) << out.str();
        EXPECT_TRUE(contains(legalmoves(startfen, {}), bestmove(out.str()))) << out.str();
        EXPECT_EQ(WaitingLines::lines, c.left);
    }
}

// Bestmove lines the engine has sent through the pipe, waiting up to a minute for count of them.
size_t awaitbestmoves(OutputPipe& pipe, size_t count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    size_t seen = 0;
    while ((seen = startingwith(pipe.received(), "bestmove ").size()) < count &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return seen;
}

// Whole sequences written at once by a chess program: nothing queued is skipped or reordered,
// and a stop stops the search running when it is read.
TEST_F(Uci, QueuedCommandsAreNeitherSkippedNorReordered) {
    // 300 rounds behind one another, then quit: a move for every go.
    std::string script = "uci\n";
    for (int i = 0; i < 300; ++i)
        script += "isready\nposition startpos moves e2e4 e7e5\ngo movetime 5\nisready\n";
    const std::string out = run(script + "quit\n");
    EXPECT_EQ(startingwith(out, "readyok").size(), 600u);
    const std::vector<std::string> best = startingwith(out, "bestmove ");
    ASSERT_EQ(best.size(), 300u) << out.substr(0, 2000);
    const std::vector<std::string> legal = legalmoves(startfen, {"e2e4", "e7e5"});
    for (const std::string& b : best) EXPECT_TRUE(contains(legal, b.substr(9))) << b;

    // The later position ends the timed search; the stop is that of go infinite, which then
    // plays at once. The input stays open, so nothing but the stop can end the second search.
    struct Sequence {
        std::vector<std::string> sent;
        std::vector<std::vector<std::string>> played;  // the moves before each bestmove
    };
    const Sequence sequences[] = {
        {{"position startpos", "go movetime 1000", "position startpos moves e2e4", "go infinite",
          "stop"},
         {{}, {"e2e4"}}},
        {{"position startpos", "go depth 30", "isready", "ucinewgame", "stop"}, {{}}},
    };
    for (const Sequence& sequence : sequences) {
        InputPipe inpipe;
        OutputPipe outpipe;
        std::istream in(&inpipe);
        std::ostream engineout(&outpipe);
        std::thread engine([&] { uciLoop(in, engineout); });
        for (const std::string& line : sequence.sent) inpipe.send(line);
        const size_t seen = awaitbestmoves(outpipe, sequence.played.size());
        inpipe.send("quit");
        engine.join();
        const std::vector<std::string> moves = startingwith(outpipe.received(), "bestmove ");
        EXPECT_EQ(seen, sequence.played.size()) << outpipe.received();
        ASSERT_EQ(moves.size(), sequence.played.size()) << outpipe.received();
        for (size_t i = 0; i < moves.size(); ++i)
            EXPECT_TRUE(contains(legalmoves(startfen, sequence.played[i]), moves[i].substr(9)))
                << moves[i];
    }
}

// Odd figures in go are read as other engines read them: no refusal, and a limit at or below
// zero (or one node, or one ply) plays after the first iteration; a huge clock is a large clock.
TEST_F(Uci, OddGoValues) {
    struct Case {
        const char* go;
        size_t iterations;  // 0: more than two
    };
    const Case cases[] = {
        {"go movetime -5", 1},
        {"go movetime 0", 1},
        {"go depth 0", 1},
        {"go depth -3", 1},
        {"go nodes 0", 1},
        {"go nodes 1", 1},
        {"go depth 99999999999999999999", 0},
        {"go wtime 9223372036854775807 btime 9223372036854775807", 0},
        {"go wtime 9223372036854775807 btime 9223372036854775807 winc 99999999999 movestogo 0", 0},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        UciSession session(out);
        session.poll = WaitingLines::poll;
        WaitingLines::lines.clear();
        WaitingLines::stopafter = 3000;
        session.command("position startpos moves e2e4");
        session.command(c.go);
        const size_t n = startingwith(out.str(), "info depth").size();
        if (c.iterations)
            EXPECT_EQ(n, c.iterations) << c.go << "\n" << out.str();
        else
            EXPECT_GT(n, 2u) << c.go << "\n" << out.str();
        EXPECT_TRUE(startingwith(out.str(), "info string").empty()) << c.go << "\n" << out.str();
        EXPECT_TRUE(contains(legalmoves(startfen, {"e2e4"}), bestmove(out.str()))) << out.str();
    }
}

// go searchmoves chooses among the moves listed (a word that is not a move ends the list, a move
// that is not legal is refused), and go mate N stops once it has the mate.
TEST_F(Uci, SearchmovesAndMate) {
    std::ostringstream out;
    UciSession session(out);
    const char* mate2 = "position fen r6k/6pp/7N/8/8/1Q6/8/6K1 w - - 0 1";
    struct Case {
        const char* position;
        const char* go;
        std::vector<std::string> allowed;
        size_t refusals;
    };
    const Case cases[] = {
        {"position startpos", "go searchmoves a2a3 h2h3 depth 3", {"a2a3", "h2h3"}, 0},
        {"position startpos", "go depth 3 searchmoves b1c3 e2e5", {"b1c3"}, 1},
        {mate2, "go depth 5 searchmoves b3b4", {"b3b4"}, 0},
        {mate2, "go mate 2", {"b3g8"}, 0},
        {"position fen k7/8/1K6/8/8/8/7Q/8 w - - 0 1", "go mate 1", {"h2b8", "h2h8"}, 0},
    };
    for (const Case& c : cases) {
        out.str("");
        session.command(c.position);
        session.command(c.go);
        EXPECT_TRUE(contains(c.allowed, bestmove(out.str()))) << c.go << "\n" << out.str();
        EXPECT_EQ(startingwith(out.str(), "info string").size(), c.refusals) << out.str();
        // Each iteration's line begins with a move listed.
        if (std::string(c.go).find("searchmoves") != std::string::npos) {
            for (const std::string& line : startingwith(out.str(), "info depth"))
                EXPECT_TRUE(contains(c.allowed, line.substr(line.find(" pv ") + 4, 4))) << line;
        }
    }
    out.str("");
    session.command(mate2);
    session.command("go mate 2");
    EXPECT_NE(out.str().find("score mate 2"), std::string::npos) << out.str();
    EXPECT_LE(startingwith(out.str(), "info depth").size(), 3u) << out.str();
}

// Castling rights survive the history's window: the king that went to f1 and back may not
// castle 120 plies later, neither in the engine's own move nor in the moves it is given.
TEST_F(Uci, NoCastlingAfterTheKingMovedLongAgo) {
    std::string moves = " moves g1f3 g8f6 e2e3 e7e6 f1e2 f8e7 e1f1 e8f8 f1e1 f8e8";
    for (int i = 0; i < 30; ++i) moves += " b1c3 b8c6 c3b1 c6b8";
    std::ostringstream out;
    UciSession session(out);
    session.command("position startpos" + moves);
    session.command("go depth 1");
    EXPECT_NE(bestmove(out.str()), "e1g1");
    session.command("position startpos" + moves + " e1g1");
    EXPECT_NE(out.str().find("info string illegal move e1g1"), std::string::npos) << out.str();
    session.command("position startpos" + moves + " a2a3 e8g8");
    EXPECT_NE(out.str().find("info string illegal move e8g8"), std::string::npos) << out.str();
}

// With a single legal move the engine plays it after one shallow iteration and gives no score.
TEST_F(Uci, SingleReplyReportsNoScore) {
    std::ostringstream out;
    UciSession session(out);
    session.command("position fen R6k/8/8/8/8/8/8/K5R1 b - - 0 1");
    session.command("go depth 6");
    EXPECT_EQ(bestmove(out.str()), "h8h7");
    const std::vector<std::string> info = startingwith(out.str(), "info depth");
    ASSERT_FALSE(info.empty());
    for (const std::string& line : info) {
        EXPECT_EQ(line.find(" score "), std::string::npos) << line;
        EXPECT_TRUE(wellformed(line)) << line;
    }
}

// The strength options: Strength chooses a step, UCI_LimitStrength hands the choice to UCI_Elo;
// a weaker step stops at a shallower depth. Values out of range are refused.
TEST_F(Uci, StrengthOptions) {
    std::ostringstream out;
    UciSession session(out);
    session.command("uci");
    EXPECT_EQ(
        startingwith(out.str(), "option name Strength type spin default 4 min 0 max 4").size(), 1u);
    EXPECT_EQ(
        startingwith(out.str(), "option name UCI_LimitStrength type check default false").size(),
        1u);
    EXPECT_EQ(startingwith(out.str(), "option name UCI_Elo type spin").size(), 1u);
    struct Case {
        std::vector<std::string> options;
        size_t iterations;
    };
    const Case cases[] = {
        {{}, 5},
        {{"Strength value 0"}, 2},
        {{"Strength value 0", "UCI_Elo value 1900", "UCI_LimitStrength value true"}, 5},
        {{"UCI_Elo value 850"}, 2},
        {{"UCI_Elo value 1900"}, 5},
        {{"UCI_LimitStrength value false", "Strength value 1"}, 3},
    };
    for (const Case& c : cases) {
        for (const std::string& o : c.options) session.command("setoption name " + o);
        out.str("");
        session.command("position startpos moves e2e4 e7e5");
        session.command("go depth 5");
        EXPECT_EQ(startingwith(out.str(), "info depth").size(), c.iterations) << out.str();
        EXPECT_TRUE(contains(legalmoves(startfen, {"e2e4", "e7e5"}), bestmove(out.str())));
        EXPECT_TRUE(startingwith(out.str(), "info string").empty()) << out.str();
    }
    for (const char* refused : {"Strength value 5", "Strength value -1", "UCI_Elo value 849",
                                "UCI_Elo value 3000", "UCI_LimitStrength value yes"}) {
        out.str("");
        session.command(std::string("setoption name ") + refused);
        EXPECT_EQ(startingwith(out.str(), "info string").size(), 1u) << refused;
    }
}

TEST_F(Uci, NoMoveToPlay) {
    std::ostringstream out;
    UciSession session(out);
    for (const char* fen : {"k7/2Q5/1K6/8/8/8/8/8 b - - 0 1", "R5k1/5ppp/8/8/8/8/5PPP/6K1 b - -"}) {
        out.str("");
        session.command(std::string("position fen ") + fen);
        session.command("go movetime 100");
        EXPECT_EQ(bestmove(out.str()), "0000") << fen;
    }
}

// The engine plays both sides at a fixed depth until the game ends by the rules (or the ply
// limit); every move it sends is legal in its position.
TEST_F(Uci, SelfPlayGameIsLegal) {
    std::ostringstream out;
    UciSession session(out);
    session.command("ucinewgame");
    std::vector<std::string> moves;
    std::string ending;
    for (int ply = 0; ply < 300 && ending.empty(); ++ply) {
        std::string position = "position startpos";
        if (!moves.empty()) {
            position += " moves";
            for (const std::string& m : moves) position += " " + m;
        }
        out.str("");
        session.command(position);
        session.command(ply % 2 ? "go depth 3" : "go depth 2");
        const std::string move = bestmove(out.str());
        const std::vector<std::string> legal = legalmoves(startfen, moves);
        if (legal.empty()) {
            EXPECT_EQ(move, "0000");
            ending = "no legal move";
            break;
        }
        ASSERT_TRUE(contains(legal, move)) << "ply " << ply << ": " << move << "\n" << out.str();
        moves.push_back(move);
        legalmoves(startfen, moves);  // the position after the move, with its history
        if (repetition(0) >= 3) ending = "threefold repetition";
        if (fiftymovecnt() >= 100) ending = "fifty moves";
    }
    std::cout << "self-play: " << moves.size() << " plies, "
              << (ending.empty() ? "ply limit" : ending) << "\n";
}

}  // namespace
