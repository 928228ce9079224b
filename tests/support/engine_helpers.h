// Small helpers for the engine tests: set a position, find a generated move by name, make and
// take back moves the way game control does, and compare positions.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movgen.h"

namespace enginetest {

inline void setup(const std::string& fen) {
    std::string error;
    ASSERT_TRUE(engine::setupfen(fen, &error)) << fen << ": " << error;
}

// The pseudo-legal moves of player after the move of ply depth, in generation order.
inline std::vector<engine::MoveRec> generated() {
    ++engine::state.depth;
    engine::initmovgen();
    std::vector<engine::MoveRec> moves;
    for (;;) {
        engine::movgen();
        if (engine::state.next.movpiece == engine::empty) break;
        moves.push_back(engine::state.next);
    }
    --engine::state.depth;
    return moves;
}

inline std::vector<std::string> names(const std::vector<engine::MoveRec>& moves) {
    std::vector<std::string> result;
    for (const engine::MoveRec& m : moves) result.push_back(engine::movename(m));
    return result;
}

// The generated move with this coordinate name; a failed expectation and the empty move if none.
inline engine::MoveRec findmove(const std::string& name) {
    for (const engine::MoveRec& m : generated())
        if (engine::movename(m) == name) return m;
    ADD_FAILURE() << "no generated move " << name;
    return engine::zeromove;
}

// Makes a move into the next ply of movtab and hands the turn over.
inline void makemove(const engine::MoveRec& m) {
    ++engine::state.depth;
    engine::plymove(engine::state.depth) = m;
    engine::perform(m, 0);
    std::swap(engine::state.player, engine::state.opponent);
}

inline void takebackmove() {
    std::swap(engine::state.player, engine::state.opponent);
    engine::perform(engine::plymove(engine::state.depth), 1);
    --engine::state.depth;
}

inline void play(const std::vector<std::string>& moves) {
    for (const std::string& name : moves) enginetest::makemove(enginetest::findmove(name));
}

// What a position is: the pieces on the squares and the piece table with pawnno (colour and
// index of an empty square are never read, so they are left out; officierno may rise for good
// after a promotion).
struct Snapshot {
    std::vector<int> squares;
    std::vector<int> table;
    bool operator==(const Snapshot&) const = default;
};

inline Snapshot snapshot() {
    Snapshot s;
    for (int sq = 0; sq < engine::boardsize; ++sq) {
        const engine::BoardEntry& e = engine::state.board[sq];
        s.squares.push_back(e.piece);
        s.squares.push_back(e.piece ? e.color : -1);
        s.squares.push_back(e.piece ? e.index : -1);
    }
    for (int c = 0; c < 2; ++c) {
        for (int i = 0; i < engine::piecetabsize; ++i) {
            const engine::PieceEntry& p = engine::state.piecetab[c][i];
            s.table.push_back(p.ipiece);
            s.table.push_back(p.ipiece ? p.isquare : -1);
        }
        s.table.push_back(engine::state.pawnno[c]);
    }
    return s;
}

// Prints the occupied squares as piece, colour and index ("Pw12@e2"), then the table.
inline void PrintTo(const Snapshot& s, std::ostream* os) {
    for (size_t i = 0; i + 2 < s.squares.size(); i += 3)
        if (s.squares[i])
            *os << " KQRBNP"[s.squares[i]] << (s.squares[i + 1] ? 'b' : 'w') << s.squares[i + 2]
                << '@' << engine::squarename(static_cast<int>(i / 3)) << ' ';
    *os << "| table";
    for (int v : s.table) *os << ' ' << v;
}

inline int sq(const char* name) {
    return (name[1] - '1') * 16 + (name[0] - 'a');
}

}  // namespace enginetest
