// The rules service: lesson positions on the engine's board, and the rule a move breaks.
#include "rules/rules.h"

#include <cstring>

#include "engine/board.h"
#include "engine/movgen.h"

namespace rules {

namespace e = engine;

Position::Position() {
    for (int16_t& p : piece) p = -1;
}

void Position::put(int16_t code, int16_t square) {
    if (square >= 0 && square < 64) piece[square] = code;
}

namespace {

// ---- Squares and pieces between the lesson board and the engine ---------------------------

int esq(int16_t square) {
    return (square / 8) * 16 + square % 8;
}
int16_t lsq(int square) {
    return static_cast<int16_t>((square >> 4) * 8 + (square & 7));
}

// Board code -> engine type and colour (white codes 8..13 are king, queen, bishop, knight,
// rook, pawn; black ones 6 below).
bool engineType(int16_t code, int16_t& type, int16_t& color) {
    static const int16_t types[6] = {e::king, e::queen, e::bishop, e::knight, e::rook, e::pawn};
    if (code >= 8 && code <= 13) {
        type = types[code - 8];
        color = e::white;
        return true;
    }
    if (code >= 2 && code <= 7) {
        type = types[code - 2];
        color = e::black;
        return true;
    }
    return false;
}

int16_t boardCode(int16_t type, int16_t color) {
    static const int16_t codes[7] = {-1, 8, 9, 12, 10, 11, 13};  // by engine type
    if (type <= e::empty || type > e::pawn) return -1;
    return static_cast<int16_t>(codes[type] - (color == e::black ? 6 : 0));
}

int16_t codeAt(int square) {
    const e::BoardEntry& b = e::state.board[square];
    return b.piece == e::empty ? -1 : boardCode(b.piece, b.color);
}

// The engine's position as a lesson question found it, put back when the question is done.
struct EngineState {
    e::BoardEntry board[e::boardsize];
    e::PieceEntry piecetab[2][e::piecetabsize];
    int8_t officierno[2], pawnno[2];
    int16_t player, opponent, programcolor;
    int8_t depth;
    e::MoveRec movtab[e::movtabsize];
    uint64_t forgottenreach[2];

    EngineState() {
        std::memcpy(board, e::state.board, sizeof board);
        std::memcpy(piecetab, e::state.piecetab, sizeof piecetab);
        std::memcpy(officierno, e::state.officierno, sizeof officierno);
        std::memcpy(pawnno, e::state.pawnno, sizeof pawnno);
        player = e::state.player;
        opponent = e::state.opponent;
        programcolor = e::state.programcolor;
        depth = e::state.depth;
        std::memcpy(movtab, e::state.movtab, sizeof movtab);
        std::memcpy(forgottenreach, e::state.forgottenreach, sizeof forgottenreach);
    }
    ~EngineState() {
        std::memcpy(e::state.board, board, sizeof board);
        std::memcpy(e::state.piecetab, piecetab, sizeof piecetab);
        std::memcpy(e::state.officierno, officierno, sizeof officierno);
        std::memcpy(e::state.pawnno, pawnno, sizeof pawnno);
        e::state.player = player;
        e::state.opponent = opponent;
        e::state.programcolor = programcolor;
        e::state.depth = depth;
        std::memcpy(e::state.movtab, movtab, sizeof movtab);
        std::memcpy(e::state.forgottenreach, forgottenreach, sizeof forgottenreach);
    }
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;
};

void setSide(int16_t color) {
    e::state.player = color;
    e::state.opponent = static_cast<int16_t>(1 - color);
}

// The lesson position on the engine's board, side to move, with a history that grants only
// the castling rights given: a king or rook without one is marked as moved, as a set-up
// position is.
void load(const Position& pos, int16_t side) {
    e::clearboard();
    for (int16_t s = 0; s < 64; ++s) {
        int16_t type, color;
        if (engineType(pos.piece[s], type, color)) e::insPieceInBoard(type, color, esq(s));
    }
    e::calcpiecetab();
    setSide(side);
    e::clearmovtab();
    e::state.depth = -1;
    int ply = -1;
    auto marker = [&](int square) {
        e::plymove(ply--) = e::MoveRec{static_cast<int8_t>(square), static_cast<int8_t>(square), 0,
                                       e::pawn, e::empty};
    };
    for (int16_t color = e::white; color <= e::black; ++color) {
        const int base = color == e::white ? 0 : 112;
        const uint8_t rights = static_cast<uint8_t>(pos.castling >> (2 * color)) & 3;
        if (rights == 0) {
            marker(base + 4);
        } else {
            if (!(rights & 2)) marker(base + 7);
            if (!(rights & 1)) marker(base);
        }
    }
    e::plymove(ply) = e::zeromove;
}

// ---- Questions on the engine's board -----------------------------------------------------

// The pseudo-legal move from -> to of player (a promotion: to a queen), or false.
bool findMove(int from, int to, e::MoveRec& found) {
    e::MoveRec list[e::maxmoves];
    ++e::state.depth;
    const int n = e::generatemoves(list);
    --e::state.depth;
    for (int i = 0; i < n; ++i)
        if (list[i].oldsquare == from && list[i].newsquare == to) {
            found = list[i];
            return true;
        }
    return false;
}

int kingSquare(int16_t color) {
    for (int s = 0; s < 128; ++s)
        if (e::onboard(s) && e::state.board[s].piece == e::king && e::state.board[s].color == color)
            return s;
    return -1;
}

// A piece of color that attacks square (the cheapest), or -1.
int attackerOf(int16_t color, int square) {
    int best = -1;
    for (int s = 0; s < 128; ++s) {
        if (!e::onboard(s) || s == square) continue;
        const e::BoardEntry& b = e::state.board[s];
        if (b.piece == e::empty || b.color != color) continue;
        if (!e::pieceattacks(b.piece, color, s, square)) continue;
        if (best < 0 || b.piece > e::state.board[best].piece) best = s;
    }
    return best;
}

Reason at(Why why, int square) {
    Reason r;
    r.why = why;
    r.square = lsq(square);
    return r;
}
Reason pieceAt(Why why, int square) {
    Reason r = at(why, square);
    r.piece = codeAt(square);
    return r;
}

// Whether the king or the rook of a castling has moved, read from the history as the engine's
// castling test reads it.
bool hasMoved(int square) {
    if (e::forgottenreached(square)) return true;
    for (int ply = e::state.depth; ply >= e::minply; --ply) {
        const e::MoveRec& m = e::plymove(ply);
        if (m.movpiece == e::empty) break;
        if (m.newsquare == square) return true;
    }
    return false;
}

// Why player may not castle on that side, the king on its square.
Reason castlingRule(bool kingside) {
    const int16_t me = e::state.player;
    const int base = me == e::white ? 0 : 112;
    const int kingsq = base + 4, rooksq = base + (kingside ? 7 : 0);
    const int step = kingside ? 1 : -1;
    if (e::state.board[kingsq].piece != e::king || e::state.board[kingsq].color != me) return {};
    if (hasMoved(kingsq)) return Reason{Why::CastleKingMoved};
    if (e::state.board[rooksq].piece != e::rook || e::state.board[rooksq].color != me ||
        hasMoved(rooksq))
        return Reason{Why::CastleRookMoved};
    for (int s = kingsq + step; s != rooksq; s += step)
        if (e::state.board[s].piece != e::empty) return pieceAt(Why::CastleBetween, s);
    if (const int a = attackerOf(e::state.opponent, kingsq); a >= 0)
        return pieceAt(Why::CastleInCheck, a);
    if (e::attacks(e::state.opponent, kingsq + step)) return at(Why::CastleThrough, kingsq + step);
    if (e::attacks(e::state.opponent, kingsq + 2 * step))
        return at(Why::CastleInto, kingsq + 2 * step);
    Reason allowed = at(Why::CastleAllowed, kingsq + step);
    allowed.square2 = lsq(kingsq + 2 * step);
    return allowed;
}

// Why the piece on from (of player) does not reach to. castling: a king's two steps along its
// first rank are a castling.
Reason notReached(int from, int to, bool castling) {
    if (from == to) return Reason{Why::OwnSquare};
    const e::BoardEntry piece = e::state.board[from];
    if (piece.piece == e::empty) return {};
    const e::BoardEntry target = e::state.board[to];
    if (target.piece != e::empty && target.color == piece.color) return pieceAt(Why::OwnPiece, to);
    e::MoveRec m;
    if (findMove(from, to, m)) return {};

    Reason lines{Why::NotOnLines, boardCode(piece.piece, piece.color)};
    const int d = to - from;
    if (piece.piece == e::pawn) {
        const int forward = e::pawndir[piece.color];
        const bool same = (to & 7) == (from & 7);
        const bool ahead = (forward > 0) == (d > 0);
        if (!ahead && (to >> 4) != (from >> 4)) return Reason{Why::PawnBack};
        if (same && d == forward) return Reason{Why::PawnCapture};
        if (same && d == 2 * forward) {
            if ((from >> 4) != (piece.color == e::white ? 1 : 6)) return Reason{Why::PawnTwoSteps};
            if (e::state.board[from + forward].piece != e::empty)
                return pieceAt(Why::Blocked, from + forward);
            return Reason{Why::PawnCapture};
        }
        if (d == forward + 1 || d == forward - 1) return Reason{Why::PawnStraight};
        return lines;
    }
    if (castling && piece.piece == e::king && (to >> 4) == (from >> 4) && (d == 2 || d == -2)) {
        // A castling's own rule; none when the king is not on its square (then, as for any
        // king's move, the king moves one square).
        const Reason r = castlingRule(d > 0);
        if (r.why != Why::None && r.why != Why::CastleAllowed) return r;
    }
    const e::AttackEntry& line = e::attackentry(d);
    if ((line.pieceset & e::bittab[piece.piece]) == 0) return lines;
    for (int s = from + line.direction; s != to; s += line.direction)
        if (e::state.board[s].piece != e::empty) return pieceAt(Why::Blocked, s);
    return {};
}

// Why the move of player from -> to is not legal; None when it is (m then holds it).
Reason illegal(int from, int to, e::MoveRec& m) {
    m = e::zeromove;  // no move, unless a legal one is found
    const e::BoardEntry piece = e::state.board[from];
    if (piece.piece == e::empty || piece.color != e::state.player) return {};
    if (!findMove(from, to, m)) {
        m = e::zeromove;
        return notReached(from, to, true);
    }
    const int kingBefore = kingSquare(e::state.player);
    if (kingBefore < 0) return {};
    const int checkBefore = attackerOf(e::state.opponent, kingBefore);
    e::perform(m, 0);
    const int checker = attackerOf(e::state.opponent, kingSquare(e::state.player));
    Reason r;
    if (checker >= 0)
        r = pieceAt(checker == checkBefore ? Why::StillInCheck : Why::WouldBeInCheck, checker);
    e::perform(m, 1);
    if (r.why != Why::None) m = e::zeromove;
    return r;
}

// The legal moves of player.
int legalMoves(e::MoveRec* out) {
    e::MoveRec list[e::maxmoves];
    ++e::state.depth;
    const int n = e::generatemoves(list);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        e::perform(list[i], 0);
        const int king = kingSquare(e::state.player);
        const bool safe = king < 0 || !e::attacks(e::state.opponent, king);
        e::perform(list[i], 1);
        if (safe) out[k++] = list[i];
    }
    --e::state.depth;
    return k;
}

// Piece values for deciding what hangs: king counts as the most valuable.
int value(int16_t type) {
    static const int values[7] = {0, 100, 9, 5, 3, 3, 1};
    return values[type];
}

// After the mover's move m (made), the defence of the side now to move against mate: an
// escape of the king, a capture of the checker, a block; NoCheck without check.
Reason defence() {
    const int king = kingSquare(e::state.player);
    if (king < 0) return {};
    const int checker = attackerOf(e::state.opponent, king);
    if (checker < 0) return Reason{Why::NoCheck};
    e::MoveRec moves[e::maxmoves];
    const int n = legalMoves(moves);
    for (int i = 0; i < n; ++i)
        if (moves[i].oldsquare == king) return at(Why::KingEscapes, moves[i].newsquare);
    for (int i = 0; i < n; ++i)
        if (moves[i].newsquare == checker) {
            Reason r = pieceAt(Why::CanCapture, moves[i].oldsquare);
            r.piece2 = codeAt(checker);
            r.square2 = lsq(checker);
            return r;
        }
    // In check, any other legal move steps into the line of the check.
    if (n > 0) {
        Reason r = pieceAt(Why::CanBlock, moves[0].oldsquare);
        r.square2 = lsq(moves[0].newsquare);
        return r;
    }
    return {};  // mate after all: another mate than the course's, nothing to say
}

// After the mover's move (made), the best capture the side now to move has of a piece that
// hangs: undefended, or taken by a cheaper piece (only of the piece on square when given).
Reason winningCapture(int square = -1) {
    e::MoveRec moves[e::maxmoves];
    const int n = legalMoves(moves);
    int best = -1, bestValue = 0;
    for (int i = 0; i < n; ++i) {
        const e::MoveRec& m = moves[i];
        if (m.content == e::empty || m.content == e::king) continue;
        if (square >= 0 && m.newsquare != square) continue;
        const int16_t taker = e::state.board[m.oldsquare].piece;
        const bool cheaper = value(taker) < value(m.content);
        // Defended: the mover could take back on that square once the capture is made.
        e::perform(m, 0);
        setSide(e::state.opponent);
        const bool defended = e::attacks(e::state.player, m.newsquare) != 0;
        setSide(e::state.opponent);
        e::perform(m, 1);
        if ((cheaper || !defended) && value(m.content) > bestValue) {
            best = i;
            bestValue = value(m.content);
        }
    }
    if (best < 0) return {};
    Reason r = pieceAt(Why::Loses, moves[best].oldsquare);
    r.piece2 = boardCode(moves[best].content, e::state.opponent);
    r.square2 = lsq(moves[best].newsquare);
    return r;
}

// The colour of the piece on a lesson square, or -1.
int16_t colorOf(const Position& pos, int16_t square) {
    int16_t type, color;
    if (square < 0 || square > 63 || !engineType(pos.piece[square], type, color)) return -1;
    return color;
}

bool squares(int16_t from, int16_t to) {
    return from >= 0 && from < 64 && to >= 0 && to < 64;
}

// A move question: the legal-move test, then what follows a legal move (made) when asked.
template <typename After>
Reason afterMove(const Position& pos, int16_t from, int16_t to, After after) {
    if (!squares(from, to)) return {};
    EngineState keep;
    load(pos, pos.side);
    e::MoveRec m;
    Reason r = illegal(esq(from), esq(to), m);
    if (r.why != Why::None || m.movpiece == e::empty) return r;
    // Recorded at its ply, so that the reply's generation sees it (a double step).
    e::plymove(e::state.depth + 1) = m;
    ++e::state.depth;
    e::perform(m, 0);
    setSide(e::state.opponent);
    r = after(m);
    setSide(e::state.opponent);
    e::perform(m, 1);
    --e::state.depth;
    return r;
}

}  // namespace

Reason WhyNotReached(const Position& pos, int16_t from, int16_t to) {
    const int16_t color = colorOf(pos, from);
    if (color < 0 || !squares(from, to)) return {};
    EngineState keep;
    load(pos, color);
    return notReached(esq(from), esq(to), false);
}

Reason WhyNoCapture(const Position& pos, int16_t from, int16_t to) {
    const int16_t color = colorOf(pos, from);
    if (color < 0 || !squares(from, to)) return {};
    if (from != to && pos.piece[to] < 0) {
        Reason r;
        r.why = Why::NothingToCapture;
        r.square = to;
        return r;
    }
    return WhyNotReached(pos, from, to);
}

Reason WhyIllegal(const Position& pos, int16_t from, int16_t to) {
    return afterMove(pos, from, to, [](const e::MoveRec&) { return Reason{}; });
}

Reason WhyNoCheck(const Position& pos, int16_t from, int16_t to) {
    return afterMove(pos, from, to, [](const e::MoveRec&) {
        const int king = kingSquare(e::state.player);
        if (king >= 0 && !e::attacks(e::state.opponent, king)) return Reason{Why::NoCheck};
        return winningCapture();
    });
}

Reason WhyNotMate(const Position& pos, int16_t from, int16_t to) {
    return afterMove(pos, from, to, [](const e::MoveRec&) { return defence(); });
}

Reason WhyLoses(const Position& pos, int16_t from, int16_t to) {
    return afterMove(pos, from, to, [](const e::MoveRec&) { return winningCapture(); });
}

Reason CastlingReason(const Position& pos, int16_t color, bool kingside) {
    EngineState keep;
    load(pos, color);
    return castlingRule(kingside);
}

Reason CaptureReason(const Position& pos, int16_t from) {
    const int16_t color = colorOf(pos, from);
    if (color < 0) return {};
    int16_t to = -1;
    {
        EngineState keep;
        load(pos, color);
        e::MoveRec moves[e::maxmoves];
        const int n = legalMoves(moves);
        int best = 0;
        for (int i = 0; i < n; ++i)
            if (moves[i].oldsquare == esq(from) && value(moves[i].content) > best) {
                best = value(moves[i].content);
                to = lsq(moves[i].newsquare);
            }
    }
    if (to < 0) return {};
    int16_t type = e::empty, c = 0, victim = e::empty;
    engineType(pos.piece[from], type, c);
    engineType(pos.piece[to], victim, c);
    Reason r;
    if (value(victim) > value(type)) {
        r.why = Why::WorthMore;  // even if the capturer is taken back
    } else {
        // Taken back: the capturer is lost for less than it is worth.
        Position moved = pos;
        moved.side = color;
        const int target = esq(to);
        const Reason lost = afterMove(
            moved, from, to, [target](const e::MoveRec&) { return winningCapture(target); });
        if (lost.why != Why::None) return lost;
        r.why = Why::Undefended;
    }
    r.piece = pos.piece[from];
    r.square = from;
    r.piece2 = pos.piece[to];
    r.square2 = to;
    return r;
}

Reason WhyNotMateWith(const Position& pos, int16_t code, int16_t square) {
    int16_t type, color;
    if (!engineType(code, type, color) || square < 0 || square > 63 || pos.piece[square] >= 0)
        return {};
    Position placed = pos;
    placed.put(code, square);
    EngineState keep;
    load(placed, static_cast<int16_t>(1 - color));
    return defence();
}

Reason WhyIllegalInGame(int16_t from, int16_t to) {
    if (!squares(from, to)) return {};
    e::MoveRec m;
    return illegal(esq(from), esq(to), m);
}

Reason StartSquareRule(int16_t code) {
    int16_t type, color;
    if (!engineType(code, type, color)) return {};
    switch (type) {
        case e::rook:
            return Reason{Why::PlaceRook};
        case e::knight:
            return Reason{Why::PlaceKnight};
        case e::bishop:
            return Reason{Why::PlaceBishop};
        case e::queen:
            return Reason{Why::PlaceQueen};
        case e::king:
            return Reason{Why::PlaceKing};
        default:
            return Reason{color == e::white ? Why::PlacePawnWhite : Why::PlacePawnBlack};
    }
}

Reason NameMismatch(int16_t typed, int16_t marked) {
    if (typed < 0 || typed > 63 || marked < 0 || marked > 63 || typed == marked) return {};
    Reason r;
    r.square = typed;
    if (typed % 8 == marked % 8)
        r.why = Why::FileRight;
    else if (typed / 8 == marked / 8)
        r.why = Why::RankRight;
    else
        r.why = Why::NeitherRight;
    return r;
}

}  // namespace rules
