// veldaro-position: a developer's look at the engine's move generator.
//
//   veldaro-position moves [FEN]       the generated move list, in generation order
//   veldaro-position perft N [FEN]     number of legal move paths of N plies
//   veldaro-position divide N [FEN]    the same below each legal move
//   veldaro-position bench [N] [FEN]   perft N (default 6) with its speed in nodes per second
//   veldaro-position book [FILE]       every line of the opening book in coordinate notation,
//                                      one a row (FILE defaults to the program's OPENING.LIB)
//
// FEN defaults to the initial position. --nobulk (before the command) makes every move of the
// last ply as well instead of counting it in bulk.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/movgen.h"
#include "engine/openlib.h"
#include "engine/perft.h"
#include "platform/platform.h"

using namespace engine;

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: veldaro-position [--nobulk] moves [FEN]\n"
                 "       veldaro-position [--nobulk] perft N [FEN]\n"
                 "       veldaro-position [--nobulk] divide N [FEN]\n"
                 "       veldaro-position [--nobulk] bench [N] [FEN]\n"
                 "       veldaro-position book [FILE]\n");
    return 2;
}

const char* piecename(int16_t type) {
    static const char* names[] = {"", "K", "Q", "R", "B", "N", ""};
    return type >= 0 && type <= pawn ? names[type] : "?";
}

bool parseplies(const char* text, int& plies) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || n < 1 || n > maxply + 1) return false;
    plies = static_cast<int>(n);
    return true;
}

std::string joinfen(int argc, char** argv, int from) {
    std::string fen;
    for (int i = from; i < argc; ++i) {
        if (!fen.empty()) fen += ' ';
        fen += argv[i];
    }
    return fen.empty() || fen == "startpos" ? std::string(startfen) : fen;
}

void printmoves() {
    state.depth = 0;
    initmovgen();
    int legal = 0;
    for (int n = 1;; ++n) {
        movgen();
        if (state.next.movpiece == empty) break;
        const MoveRec m = state.next;
        plymove(state.depth) = m;
        perform(m, 0);
        const bool ok = !attacks(state.opponent, state.piecetab[state.player][0].isquare);
        perform(m, 1);
        legal += ok;
        const char* kind = "";
        if (m.spe)
            kind = m.movpiece == king   ? "  castling"
                   : m.movpiece == pawn ? "  en passant"
                                        : "  promotion";
        std::printf(
            "%3d  %-6s %s%s%s%s%s\n", n, movename(m).c_str(),
            piecename(m.spe && m.movpiece != king && m.movpiece != pawn ? pawn : m.movpiece),
            squarename(m.oldsquare).c_str(), m.content != empty ? "x" : "-",
            squarename(m.newsquare).c_str(), ok ? kind : "  (leaves the king attacked)");
    }
    state.depth = -1;
    std::printf("%u pseudo-legal moves, %d legal\n", static_cast<unsigned>(state.bufcount), legal);
}

std::string bookfile;

// Decodes the book through the engine's own tree walk from the initial position.
int printbook() {
    if (bookfile.empty()) bookfile = platform::dataPath("OPENING.LIB");
    hooks.filepath = [](const char*, bool) { return bookfile; };
    resetopening();
    if (state.openings[0] == 0) {
        std::fprintf(stderr, "veldaro-position: cannot read %s\n", bookfile.c_str());
        return 1;
    }
    setupfen(startfen);
    for (const std::vector<MoveRec>& line : booklines()) {
        std::string text;
        for (const MoveRec& m : line) text += (text.empty() ? "" : " ") + movename(m);
        std::printf("%s\n", text.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    bool bulk = true;
    if (arg < argc && std::strcmp(argv[arg], "--nobulk") == 0) {
        bulk = false;
        ++arg;
    }
    if (arg >= argc) return usage();
    const std::string command = argv[arg++];
    if (command == "book") {
        if (arg + 1 < argc) return usage();
        if (arg < argc) bookfile = argv[arg];
        return printbook();
    }
    int plies = 6;
    if (command == "perft" || command == "divide") {
        if (arg >= argc || !parseplies(argv[arg], plies)) return usage();
        ++arg;
    } else if (command == "bench") {
        if (arg < argc && parseplies(argv[arg], plies)) ++arg;
    } else if (command != "moves") {
        return usage();
    }

    std::string error;
    if (!setupfen(joinfen(argc, argv, arg), &error)) {
        std::fprintf(stderr, "veldaro-position: %s\n", error.c_str());
        return 1;
    }

    if (command == "moves") {
        printmoves();
    } else if (command == "perft") {
        std::printf("%" PRIu64 "\n", perft(plies, bulk));
    } else if (command == "divide") {
        uint64_t total = 0;
        for (const DivideEntry& e : divide(plies, bulk)) {
            std::printf("%s: %" PRIu64 "\n", movename(e.move).c_str(), e.nodes);
            total += e.nodes;
        }
        std::printf("\nNodes searched: %" PRIu64 "\n", total);
    } else {
        const auto start = std::chrono::steady_clock::now();
        const uint64_t nodes = perft(plies, bulk);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("perft %d: %" PRIu64 " nodes in %.3f s, %.0f nodes/s\n", plies, nodes, seconds,
                    seconds > 0 ? nodes / seconds : 0.0);
    }
    return 0;
}
