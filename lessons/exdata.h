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

}  // namespace exdata
