#include "engine/board.h"

#include <cstring>

namespace engine {

BoardEntry board[boardsize];
PieceEntry piecetab[2][piecetabsize];
int8_t officierno[2] = {-1, -1};
int8_t pawnno[2] = {-1, -1};
int16_t player = white;
int16_t opponent = black;
int8_t depth = -1;
MoveRec movtab[movtabsize];
uint64_t forgottenreach[2] = {0, 0};
const int8_t rank7[2] = {96, 16};
int16_t programcolor = white;

namespace {

// Exchanges the entries of the two squares (newsquare is empty) and records the moved piece's
// new square in its table entry.
inline void movepiece(int newsquare, int oldsquare) {
    BoardEntry moved = board[oldsquare];
    board[oldsquare] = board[newsquare];
    board[newsquare] = moved;
    if (moved.index < piecetabsize)
        piecetab[moved.color][moved.index].isquare = static_cast<int8_t>(newsquare);
}

// Empties the square, leaving its colour and index for insertpiece.
inline void deletepiece(int square) {
    BoardEntry& e = board[square];
    if (e.index < piecetabsize) piecetab[e.color][e.index].ipiece = empty;
    e.piece = empty;
}

// Puts a piece back on a square through the index still stored there.
inline void insertpiece(int16_t piece, int16_t color, int square) {
    BoardEntry& e = board[square];
    e.piece = piece;
    e.color = color;
    if (e.index < piecetabsize) {
        piecetab[color][e.index].ipiece = piece;
        piecetab[color][e.index].isquare = static_cast<int8_t>(square);
    }
}

}  // namespace

void clearboard() {
    for (BoardEntry& e : board) {
        e.piece = empty;
        e.color = 0;
    }
}

void clearmovtab() {
    std::memset(movtab, 0, sizeof movtab);
    forgottenreach[0] = forgottenreach[1] = 0;
}

void forgetmove(const MoveRec& move) {
    if (move.movpiece == empty || move.newsquare < 0 || !onboard(move.newsquare)) return;
    forgottenreach[move.newsquare >> 6] |= uint64_t{1} << (move.newsquare & 63);
}

bool insPieceInBoard(int16_t piece, int16_t color, int square) {
    if (square < 0 || square >= boardsize || !onboard(square)) return false;
    if (piece < empty || piece > pawn || (color != white && color != black)) return false;
    board[square].piece = piece;
    board[square].color = color;
    return true;
}

bool calcpiecetab() {
    bool fits = true;
    for (BoardEntry& e : board) e.index = piecetabsize;
    for (auto& row : piecetab)
        for (PieceEntry& p : row) p.ipiece = empty;
    for (int c = 0; c < 2; ++c) pawnno[c] = officierno[c] = -1;

    for (int16_t type = king; type <= pawn; ++type) {
        if (type == pawn) {
            officierno[white] = pawnno[white];
            officierno[black] = pawnno[black];
        }
        for (int8_t square : piecetaborder) {
            BoardEntry& e = board[square];
            if (e.piece != type) continue;
            if (pawnno[e.color] == piecetabsize - 1) {
                // The row is full: a seventeenth piece has no entry, so it cannot stay.
                e.piece = empty;
                e.color = 0;
                fits = false;
                continue;
            }
            int n = ++pawnno[e.color];
            piecetab[e.color][n].isquare = square;
            piecetab[e.color][n].ipiece = type;
            e.index = static_cast<uint8_t>(n);
        }
    }
    return fits;
}

void gencastsquare(int newsquare, int8_t& rooknew, int8_t& rookold) {
    if ((newsquare & 7) >= 4) {
        rookold = static_cast<int8_t>(newsquare + 1);
        rooknew = static_cast<int8_t>(newsquare - 1);
    } else {
        rookold = static_cast<int8_t>(newsquare - 2);
        rooknew = static_cast<int8_t>(newsquare + 1);
    }
}

void changetype(int16_t newtype, int square) {
    BoardEntry& e = board[square];
    e.piece = newtype;
    if (e.index >= piecetabsize) return;
    piecetab[e.color][e.index].ipiece = newtype;
    if (officierno[e.color] < e.index) officierno[e.color] = static_cast<int8_t>(e.index);
}

void perform(const MoveRec& move, int resetmove) {
    const int newsquare = move.newsquare;
    const int oldsquare = move.oldsquare;
    if (resetmove == 0) {
        if (move.content != empty) deletepiece(newsquare);
        movepiece(newsquare, oldsquare);
        if (move.spe) {
            if (move.movpiece == king) {
                int8_t rooknew, rookold;
                gencastsquare(newsquare, rooknew, rookold);
                movepiece(rooknew, rookold);
            } else if (move.movpiece == pawn) {
                deletepiece((newsquare & 7) | (oldsquare & 0x70));
            } else {
                changetype(move.movpiece, newsquare);
            }
        }
    } else {
        movepiece(oldsquare, newsquare);
        if (move.content != empty) insertpiece(move.content, opponent, newsquare);
        if (move.spe) {
            if (move.movpiece == king) {
                int8_t rooknew, rookold;
                gencastsquare(newsquare, rooknew, rookold);
                movepiece(rookold, rooknew);
            } else if (move.movpiece == pawn) {
                insertpiece(pawn, opponent, (newsquare & 7) | (oldsquare & 0x70));
            } else {
                changetype(pawn, oldsquare);
            }
        }
    }
}

}  // namespace engine
