/*
 * Translates between FEN text and the engine's global state, in both directions. Castling rights,
 * the en-passant square and the half-move clock have no fields of their own here: setupfen writes
 * them as made-up moves at negative plies, and currentfen reads them back from that history.
 * Setting up runs in a fixed order, since the piece table is built from the filled board and the
 * check test needs both the table and the side to move. The naming functions work only on their
 * arguments and also serve currentfen.
 */
#include "engine/fen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/movgen.h"
#include "engine/small.h"

namespace engine {

namespace {

// Returns false so that a caller can clean up and leave in one statement. The clearing also
// applies to fields rejected before setupfen touches the board, so a bad FEN never leaves the
// previous position standing.
bool fail(std::string* error, const std::string& why) {
    clearboard();
    clearmovtab();
    calcpiecetab();
    state.depth = -1;
    if (error) *error = why;
    return false;
}

// Expects a lower-case letter; the caller folds the case first and works out the colour itself.
// The result empty means the letter is unknown.
int16_t piecefromletter(char c) {
    switch (c) {
        case 'k':
            return king;
        case 'q':
            return queen;
        case 'r':
            return rook;
        case 'b':
            return bishop;
        case 'n':
            return knight;
        case 'p':
            return pawn;
        default:
            return empty;
    }
}

}  // namespace

bool setupfen(const std::string& fen, std::string* error) {
    std::istringstream in(fen);
    // Missing trailing fields fall back to these defaults, and a missing side becomes white
    // further down, so a placement alone is accepted. A sixth field is not read.
    std::string placement, side, castling = "-", ep = "-", clock = "0";
    in >> placement >> side;
    if (!(in >> castling)) castling = "-";
    if (!(in >> ep)) ep = "-";
    if (!(in >> clock)) clock = "0";
    if (placement.empty()) return fail(error, "no position given");
    if (castling != "-" && castling.find_first_not_of("KQkq") != std::string::npos)
        return fail(error, "bad castling rights");
    if (side.empty()) side = "w";
    // Reversible plies played before the position; past 255 they change nothing.
    if (clock.empty() || clock.size() > 4 || clock.find_first_not_of("0123456789") != clock.npos)
        return fail(error, "bad half-move clock");
    // At most four digits get this far, so stoi can neither throw nor overflow; "9999" becomes
    // 255.
    const int16_t halfmoves = static_cast<int16_t>(std::min(std::stoi(clock), 255));

    clearboard();
    clearmovtab();
    // FEN starts with the eighth rank, so rank counts down from 7. file is the next free file, and
    // 8 means the rank is full.
    int rank = 7, file = 0;
    int kings[2] = {0, 0};
    for (char c : placement) {
        if (c == '/') {
            // A slash is accepted only after exactly eight files. The test for rank 0 stops a
            // ninth rank before rank could go negative and index outside the board.
            if (file != 8 || rank == 0) return fail(error, "bad rank in piece placement");
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) return fail(error, "rank too long in piece placement");
        } else {
            // Setting bit 0x20 folds a capital to lower case: 'N' (0x4E) becomes 'n' (0x6E). A
            // letter the folding leaves unchanged is therefore a black piece.
            const char lower = static_cast<char>(c | 0x20);
            const int16_t type = piecefromletter(lower);
            if (type == empty) return fail(error, std::string("bad piece letter '") + c + "'");
            // Must come before the square is computed, because file 8 would give an index beyond
            // the rank's eight squares.
            if (file > 7) return fail(error, "rank too long in piece placement");
            const int16_t color = c == lower ? black : white;
            const int square = rank * 16 + file;
            if (type == pawn && (rank == 0 || rank == 7))
                return fail(error, "pawn on the first or last rank");
            if (type == king) ++kings[color];
            insPieceInBoard(type, color, square);
            ++file;
        }
    }
    if (rank != 0 || file != 8) return fail(error, "piece placement does not cover eight ranks");
    if (kings[white] != 1 || kings[black] != 1)
        return fail(error, "each side needs exactly one king");
    if (!calcpiecetab()) return fail(error, "more than 16 pieces of one colour");

    if (side == "w")
        state.player = white;
    else if (side == "b")
        state.player = black;
    else
        return fail(error, "side to move must be w or b");
    state.opponent = static_cast<int16_t>(1 - state.player);
    state.depth = -1;
    // Entry 0 of a side's piecetab is read as its king, which is why the king count and
    // calcpiecetab come first.
    if (attacks(state.player, state.piecetab[state.opponent][0].isquare))
        return fail(error, "the side not to move is in check");

    // History, newest first from ply -1: the double step, then the markers of lost castling rights.
    int ply = -1;
    // Each record written moves ply one further back, so ply ends on the free slot for the
    // sentinel. With a double step and no castling rights at all, the records take -1, -2 and -3
    // and the sentinel lands at -4.
    if (ep != "-") {
        if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || (ep[1] != '3' && ep[1] != '6'))
            return fail(error, "bad en-passant square");
        const int epfile = ep[0] - 'a';
        const int eprank = ep[1] - '1';
        // The pawn of opponent that has just made the double step past the en-passant square.
        if (eprank != (state.player == white ? 5 : 2))
            return fail(error, "en-passant square on the wrong rank");
        const int mid = eprank * 16 + epfile;
        // With white to move and e6 given, mid is 84, the black pawn now stands on e5 (68) and
        // came from e7 (100).
        const int to = mid + pawndir[state.opponent];
        const int from = mid - pawndir[state.opponent];
        if (state.board[to].piece != pawn || state.board[to].color != state.opponent ||
            state.board[mid].piece != empty || state.board[from].piece != empty)
            return fail(error, "en-passant square without a double step");
        plymove(ply--) =
            MoveRec{static_cast<int8_t>(to), static_cast<int8_t>(from), 0, pawn, empty};
    }
    for (int16_t color = white; color <= black; ++color) {
        const int base = color == white ? 0 : 112;
        const char kingside = color == white ? 'K' : 'k';
        const char queenside = color == white ? 'Q' : 'q';
        const bool hask = castling.find(kingside) != std::string::npos;
        const bool hasq = castling.find(queenside) != std::string::npos;
        // A pawn move that stands still: non-reversible, so it also ends the reversible run.
        auto marker = [&](int square) {
            plymove(ply--) =
                MoveRec{static_cast<int8_t>(square), static_cast<int8_t>(square), 0, pawn, empty};
        };
        // One marker on the king's square cancels both rights; otherwise only the rook's corner is
        // marked. For "Kq" the markers go to a1 (0) and h8 (119).
        if (!hask && !hasq) {
            marker(base + 4);
        } else {
            if (!hask) marker(base + 7);
            if (!hasq) marker(base);
        }
    }
    // The oldest end of the history: the empty move (so no square is taken for the destination of
    // a move before the position), content 1 when the game began from the initial position, and
    // the half-move clock unless a double step has just been made.
    MoveRec& sentinel = plymove(ply);
    sentinel = zeromove;
    // A search backwards from position 0 can match only at the start, so this is a prefix test and
    // the two counters may have any value. ply is still -1 only if no double step or marker was
    // written.
    if (ply == -1 && fen.rfind("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0) == 0)
        sentinel.content = 1;
    if (ep == "-") sentinel.spe = halfmoves;
    return true;
}

std::string currentfen() {
    std::string fen;
    for (int rank = 7; rank >= 0; --rank) {
        int blanks = 0;
        for (int file = 0; file < 8; ++file) {
            const BoardEntry& e = state.board[rank * 16 + file];
            if (e.piece == empty) {
                ++blanks;
                continue;
            }
            if (blanks) fen += static_cast<char>('0' + blanks);
            blanks = 0;
            // The string is indexed by piece code, with the space standing for empty: code 5 gives
            // 'n', raised to 'N' for white.
            const char letter = " kqrbnp"[e.piece];
            fen += e.color == white ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
        if (blanks) fen += static_cast<char>('0' + blanks);
        if (rank) fen += '/';
    }
    fen += state.player == white ? " w " : " b ";
    std::string castling;
    ++state.depth;  // the rights of the next ply, as the move generator reads them
    for (int16_t color = white; color <= black; ++color) {
        uint8_t flags;
        calccastling(color, flags);
        if (flags & 2) castling += color == white ? 'K' : 'k';
        if (flags & 1) castling += color == white ? 'Q' : 'q';
    }
    // Must be undone before the last move is looked up, or plymove would give the ply after it.
    --state.depth;
    fen += castling.empty() ? "-" : castling;
    const MoveRec& last = plymove(state.depth);
    const bool doublestep =
        last.movpiece == pawn && std::abs(last.newsquare - last.oldsquare) == 32;
    // The en-passant square is the midpoint of the double step: e2 (20) to e4 (52) gives 36, e3.
    // Marker moves have a difference of 0 and never pass the test.
    fen += doublestep ? ' ' + squarename((last.newsquare + last.oldsquare) / 2) : " -";
    // moveno counts plies, so 0 and 1 give move 1, and 2 gives move 2.
    fen += ' ' + std::to_string(fiftymovecnt()) + ' ' + std::to_string(state.moveno / 2 + 1);
    return fen;
}

// The low three bits are the file and the bits from 4 up the rank: 52 is file 4, rank 3, "e4".
std::string squarename(int square) {
    if (square < 0 || !onboard(square)) return "--";
    std::string name;
    name += static_cast<char>('a' + (square & 7));
    name += static_cast<char>('1' + (square >> 4));
    return name;
}

std::string movename(const MoveRec& move) {
    if (move.movpiece == empty) return "0000";
    std::string name = squarename(move.oldsquare) + squarename(move.newsquare);
    // On a king or pawn move spe does not mean promotion. Otherwise movpiece is already the new
    // piece, and its code less one picks the letter: queen, code 2, gives 'q'.
    if (move.spe && move.movpiece != king && move.movpiece != pawn)
        name += " qrbn"[move.movpiece - 1];
    return name;
}

}  // namespace engine
