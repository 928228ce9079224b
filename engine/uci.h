// The Universal Chess Interface on top of the engine, so that any chess program with a UCI
// front end can play against it and other engines can be matched with it.
//
// Commands: uci, isready, ucinewgame, setoption name Level value 0..9 (and Strength,
// UCI_LimitStrength, UCI_Elo), position startpos|fen ...
// [moves ...], go [depth N] [nodes N] [movetime MS] [wtime MS btime MS winc MS binc MS
// movestogo N] [mate N] [searchmoves MOVE...] [infinite], stop, quit, and bench [depth]. Illegal or
// malformed input is answered with an "info string" and otherwise ignored.
#pragma once

#include <cstdint>
#include <deque>
#include <istream>
#include <ostream>
#include <string>

#include "engine/strength.h"

namespace engine {

// One UCI session over the engine's state. Lines are carried out one at a time; while a
// search runs, poll (when set) is asked for what the GUI has sent meanwhile.
class UciSession {
  public:
    explicit UciSession(std::ostream& out);
    ~UciSession();
    UciSession(const UciSession&) = delete;
    UciSession& operator=(const UciSession&) = delete;

    // Carries out one line; false once the session is to end (quit).
    bool command(const std::string& line);

    // What arrives while a search runs: the next waiting line (pollpeek leaves it waiting,
    // polltake takes it out, pollwait waits until one has come and leaves it); false when
    // nothing is waiting or, for pollwait, when the input has ended. Lines are taken strictly in
    // order: isready and ponderhit are answered during the search, stop ends it, and any other
    // line ends it too but stays waiting, to be carried out after the bestmove. Without it a
    // search runs to its own limits.
    static constexpr int pollpeek = 0, polltake = 1, pollwait = 2;
    bool (*poll)(void* context, std::string& line, int mode) = nullptr;
    void* pollcontext = nullptr;

    int uciLevel() const { return level_; }

  private:
    friend struct UciHooks;
    void position(const std::string& args);
    void go(const std::string& args);
    void setoption(const std::string& args);
    void newgame();
    void info(const std::string& text);
    void report();                  // one info line after an iteration
    bool checkinput(bool stopnow);  // during a search: true when it is to stop
    void takeinput(bool wait);      // the lines that came during the search (waiting for one)
    std::string principalline();

    std::ostream& out_;
    int level_ = 5;
    int8_t strength_ = fullstrength;  // the Strength option
    bool limitstrength_ = false;      // UCI_LimitStrength: UCI_Elo chooses the strength instead
    int elo_ = strengthelo[fullstrength];
    std::string lastposition_ = "startpos";
    // Limits of the running search.
    double harddeadline_ = 0;  // seconds of chClock, 0 = none
    uint32_t nodelimit_ = 0;   // 0 = none
    bool stoprequested_ = false;
    bool singlereply_ = false;  // the position of the running search has one legal move
    unsigned pollcount_ = 0;
};

// Runs a session on the two streams until quit or the end of the input, which counts as stop and
// then quit. A reader thread takes the lines in, so that stop and isready are answered while the
// engine thinks; only the session writes to out (in is untied from any stream while it runs).
void uciLoop(std::istream& in, std::ostream& out);

// Searches each position of the benchmark set to the depth and prints one line per position;
// answers the total node count (the engine's signature: it changes only when the search or the
// evaluation does).
uint64_t benchsearch(int depth, std::ostream& out);

}  // namespace engine
