// Shorthand for writing a lesson's exercise tables the way a chess book writes positions:
// {wB, "b4"} is a white bishop on b4.
#pragma once

#include <cstddef>
#include <cstdint>

#include "board/board.h"
#include "lessons/lutil.h"

namespace exdata {

constexpr int16_t wK = kWhiteKing, wQ = kWhiteQueen, wR = kWhiteRook, wB = kWhiteBishop,
                  wN = kWhiteKnight, wP = kWhitePawn;
constexpr int16_t bK = kBlackKing, bQ = kBlackQueen, bR = kBlackRook, bB = kBlackBishop,
                  bN = kBlackKnight, bP = kBlackPawn;

// An exercise over a placement list and its solution squares.
template <size_t N, size_t M>
constexpr ExRec exercise(const ExCnfItem (&cnf)[N], const SquareName (&sol)[M]) {
    return {static_cast<int16_t>(N), cnf, static_cast<int16_t>(M), sol};
}

// A yes/no question: yes 1 when the answer is yes.
template <size_t N>
constexpr ExQuestion question(const ExCnfItem (&cnf)[N], int16_t yes) {
    return {static_cast<int16_t>(N), cnf, yes};
}

// A double attack on target: orders 2 lets either attacker take first, 1 only the first.
template <size_t N>
constexpr ExAttackRec attack(const ExCnfItem (&cnf)[N], int16_t orders, const char (&target)[3],
                             const char (&first)[3], const char (&second)[3],
                             const char (&defender)[3]) {
    return {static_cast<int16_t>(N),
            cnf,
            orders,
            {target[0], target[1], 0},
            {first[0], first[1], 0},
            {second[0], second[1], 0},
            {defender[0], defender[1], 0}};
}

}  // namespace exdata
