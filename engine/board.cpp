/*
 * Keeps two views of the position in step: the 0x88 board and the per-colour piece table, linked
 * by the table index stored on each board square. A position is set up square by square, then
 * calcpiecetab builds the table and the indexes from the board. After that perform makes and
 * unmakes moves through small helpers that update both views in the shared state. Unmaking relies
 * on what making left on the squares, so moves have to be unmade last first.
 */
#include "engine/board.h"

#include <cstring>

namespace engine {

// Squares are rank * 16 + file, so these are a7 and a2.
const int8_t rank7[2] = {96, 16};

namespace {

// Exchanges the entries of the two squares (newsquare is empty) and records the moved piece's
// new square in its table entry.
inline void movepiece(int newsquare, int oldsquare) {
    // After a capture the swap carries the taken piece's index to oldsquare; the same swap on
    // unmaking brings it back to where insertpiece looks for it.
    BoardEntry moved = state.board[oldsquare];
    state.board[oldsquare] = state.board[newsquare];
    state.board[newsquare] = moved;
    if (moved.index < piecetabsize)
        state.piecetab[moved.color][moved.index].isquare = static_cast<int8_t>(newsquare);
}

// Empties the square, leaving its colour and index for insertpiece.
inline void deletepiece(int square) {
    BoardEntry& e = state.board[square];
    if (e.index < piecetabsize) state.piecetab[e.color][e.index].ipiece = empty;
    e.piece = empty;
}

// Puts a piece back on a square through the index still stored there.
inline void insertpiece(int16_t piece, int16_t color, int square) {
    BoardEntry& e = state.board[square];
    e.piece = piece;
    e.color = color;
    if (e.index < piecetabsize) {
        state.piecetab[color][e.index].ipiece = piece;
        state.piecetab[color][e.index].isquare = static_cast<int8_t>(square);
    }
}

}  // namespace

void clearboard() {
    for (BoardEntry& e : state.board) {
        e.piece = empty;
        e.color = 0;
    }
}

void clearmovtab() {
    std::memset(state.movtab, 0, sizeof state.movtab);
    state.forgottenreach[0] = state.forgottenreach[1] = 0;
}

void forgetmove(const MoveRec& move) {
    if (move.movpiece == empty || move.newsquare < 0 || !onboard(move.newsquare)) return;
    // Board numbers run to 127 and fill two 64-bit words: e5 is 68, so it sets bit 4 of word 1.
    state.forgottenreach[move.newsquare >> 6] |= uint64_t{1} << (move.newsquare & 63);
}

bool insPieceInBoard(int16_t piece, int16_t color, int square) {
    if (square < 0 || square >= boardsize || !onboard(square)) return false;
    if (piece < empty || piece > pawn || (color != white && color != black)) return false;
    state.board[square].piece = piece;
    state.board[square].color = color;
    return true;
}

bool calcpiecetab() {
    bool fits = true;
    for (BoardEntry& e : state.board) e.index = piecetabsize;
    for (auto& row : state.piecetab)
        for (PieceEntry& p : row) p.ipiece = empty;
    for (int c = 0; c < 2; ++c) state.pawnno[c] = state.officierno[c] = -1;

    // Going by type gives the king entry 0, which calcpvtable relies on, and puts officers ahead
    // of pawns. In the starting position officers take 0..7 and pawns 8..15, so officierno ends at
    // 7 and pawnno at 15.
    for (int16_t type = king; type <= pawn; ++type) {
        if (type == pawn) {
            state.officierno[white] = state.pawnno[white];
            state.officierno[black] = state.pawnno[black];
        }
        for (int8_t square : piecetaborder) {
            BoardEntry& e = state.board[square];
            if (e.piece != type) continue;
            if (state.pawnno[e.color] == piecetabsize - 1) {
                // The row is full: a seventeenth piece has no entry, so it cannot stay.
                e.piece = empty;
                e.color = 0;
                fits = false;
                continue;
            }
            int n = ++state.pawnno[e.color];
            state.piecetab[e.color][n].isquare = square;
            state.piecetab[e.color][n].ipiece = type;
            e.index = static_cast<uint8_t>(n);
        }
    }
    return fits;
}

void gencastsquare(int newsquare, int8_t& rooknew, int8_t& rookold) {
    // King to g1 (6): the rook goes from 7 to 5. King to c1 (2): it goes from 0 to 3.
    if ((newsquare & 7) >= 4) {
        rookold = static_cast<int8_t>(newsquare + 1);
        rooknew = static_cast<int8_t>(newsquare - 1);
    } else {
        rookold = static_cast<int8_t>(newsquare - 2);
        rooknew = static_cast<int8_t>(newsquare + 1);
    }
}

void changetype(int16_t newtype, int square) {
    BoardEntry& e = state.board[square];
    e.piece = newtype;
    if (e.index >= piecetabsize) return;
    state.piecetab[e.color][e.index].ipiece = newtype;
    // A promoted pawn's index lies above the officers, so the bound is raised to take it in.
    // Unmaking does not lower it, so entries up to officierno can then be pawns.
    if (state.officierno[e.color] < e.index)
        state.officierno[e.color] = static_cast<int8_t>(e.index);
}

void perform(const MoveRec& move, int resetmove) {
    const int newsquare = move.newsquare;
    const int oldsquare = move.oldsquare;
    if (resetmove == 0) {
        if (move.content != empty) deletepiece(newsquare);
        movepiece(newsquare, oldsquare);
        // For a special move movpiece tells the kind: king castles, pawn takes en passant, any
        // other type is the piece promoted to.
        if (move.spe) {
            if (move.movpiece == king) {
                int8_t rooknew, rookold;
                gencastsquare(newsquare, rooknew, rookold);
                movepiece(rooknew, rookold);
            } else if (move.movpiece == pawn) {
                // The captured pawn stands on the target's file and the mover's rank: e5 (68) to
                // d6 (83) gives 3 | 64 = 67, which is d5.
                deletepiece((newsquare & 7) | (oldsquare & 0x70));
            } else {
                changetype(move.movpiece, newsquare);
            }
        }
    } else {
        // The mover goes back first, because this swap returns the captured piece's index to
        // newsquare; before it, insertpiece would use the mover's index.
        movepiece(oldsquare, newsquare);
        if (move.content != empty) insertpiece(move.content, state.opponent, newsquare);
        if (move.spe) {
            if (move.movpiece == king) {
                int8_t rooknew, rookold;
                gencastsquare(newsquare, rooknew, rookold);
                movepiece(rookold, rooknew);
            } else if (move.movpiece == pawn) {
                insertpiece(pawn, state.opponent, (newsquare & 7) | (oldsquare & 0x70));
            } else {
                changetype(pawn, oldsquare);
            }
        }
    }
}

}  // namespace engine
