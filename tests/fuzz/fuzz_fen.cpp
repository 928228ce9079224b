// A position set up from a FEN line: its legal moves counted three ways agree, and a short
// search from it (two plies, at most 20,000 nodes) answers a legal move.
#include <set>
#include <sstream>
#include <string>

#include "engine/fen.h"
#include "engine/movgen.h"
#include "engine/perft.h"
#include "engine/uci.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 200) return 0;
    std::string fen(reinterpret_cast<const char*>(data), size);
    if (fen.find_first_of("\r\n") != std::string::npos) return 0;
    fuzz::machine();
    if (!engine::setupfen(fen)) return 0;

    const uint64_t legal = engine::perft(1, false);
    fuzz::require(engine::perft(1, true) == legal, "bulk and full counts agree at one ply");
    std::set<std::string> moves;
    uint64_t below = 0;
    for (const engine::DivideEntry& e : engine::divide(2)) {
        moves.insert(engine::movename(e.move));
        below += e.nodes;
    }
    fuzz::require(moves.size() == legal, "divide lists every legal move once");
    fuzz::require(below == engine::perft(2, true), "divide adds up to the two-ply count");

    std::ostringstream out;
    {
        engine::UciSession session(out);
        session.command("position fen " + fen);
        // Bounded by nodes too: a crafted position can make two plies take millions of them.
        session.command("go depth 2 nodes 20000");
    }
    std::istringstream lines(out.str());
    std::string line, best;
    while (std::getline(lines, line))
        if (line.rfind("bestmove ", 0) == 0) best = line.substr(9, line.find(' ', 9) - 9);
    fuzz::require(!best.empty(), "a search answers bestmove");
    fuzz::require(legal == 0 ? best == "0000" : moves.count(best) == 1,
                  "the search's move is legal");
    return 0;
}
