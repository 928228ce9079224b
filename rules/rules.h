// Why an answer breaks a rule of chess: the rules service the lessons and play mode ask after a
// wrong answer. Every reason is computed from the position with the engine's own move generator
// and attack test, so it holds for any position the course shows; none is stored per exercise.
//
// Squares are the lesson board's 0..63 (a1 = 0), pieces the board's codes (white king 8 ..
// pawn 13, black 2 .. 7, -1 empty). A lesson position is set up on the engine's board only for
// the time of one question: the engine's own game (Lesson 13's, kept between visits) is put
// back afterwards.
#pragma once

#include <cstdint>

namespace rules {

// A lesson position and the colour to move (0 white, 1 black). No castling right unless
// given (bit 1 white long, 2 white short, 4 black long, 8 black short).
struct Position {
    int16_t piece[64];
    int16_t side = 0;
    uint8_t castling = 0;
    Position();
    void put(int16_t code, int16_t square);
};

enum class Why : uint8_t {
    None,              // no clear rule: nothing is said
    OwnSquare,         // the piece's own square
    OwnPiece,          // one of the mover's own pieces stands on square
    NotOnLines,        // not on the lines of piece: how it moves
    Blocked,           // piece on square is in the way
    PawnStraight,      // a pawn moves straight ahead (not diagonally to an empty square)
    PawnCapture,       // a pawn captures only diagonally (not straight ahead)
    PawnTwoSteps,      // two squares only from its first rank
    PawnBack,          // a pawn never moves back
    NothingToCapture,  // square is empty
    SquaresLeft,       // count squares are still to be marked
    WouldBeInCheck,    // piece on square would give check to the mover's king
    StillInCheck,      // piece on square still gives check
    NoCheck,           // the move (or the piece from square) gives no check
    KingEscapes,       // not mate: the king can still go to square
    CanCapture,        // not mate: piece on square can take piece2 on square2
    CanBlock,          // not mate: piece on square can block on square2
    Loses,             // piece on square would take piece2 on square2
    CastleKingMoved,   // the king has moved
    CastleRookMoved,   // the rook has moved (or is not on its square)
    CastleBetween,     // square between king and rook is occupied
    CastleInCheck,     // the king is in check (from piece on square)
    CastleThrough,     // the king would pass over square, which is attacked
    CastleInto,        // the king would land on square, which is attacked
    CastleAllowed,     // castling is allowed: square (crossed) and square2 (landed on) are free
    WorthMore,         // a capture that pays: piece2 is worth more than piece
    Undefended,        // a capture that pays: piece2 on square2 is not defended
    PlaceRook,         // where a piece stands at the start (2a)
    PlaceKnight,
    PlaceBishop,
    PlaceQueen,
    PlaceKing,
    PlacePawnWhite,
    PlacePawnBlack,
    FileRight,     // a square's name typed: square, the file right and the rank not
    RankRight,     // the rank right and the file not
    NeitherRight,  // neither
};

struct Reason {
    Why why = Why::None;
    int16_t piece = -1;
    int16_t square = -1;
    int16_t piece2 = -1;
    int16_t square2 = -1;
    int16_t count = 0;
};

// The piece on from cannot go to to in one move (a marking exercise, castling not counted):
// its own square, a piece of its own colour there, not on its lines, the way blocked, the pawn's
// rules. None when it can.
Reason WhyNotReached(const Position& pos, int16_t from, int16_t to);
// The piece on from cannot capture on to: an empty square, a piece of its own, or not reached.
Reason WhyNoCapture(const Position& pos, int16_t from, int16_t to);
// The move from -> to of the side to move is not legal: as WhyNotReached, castling included,
// or it leaves the mover's king in check. None for a legal move, and for a piece not the
// mover's.
Reason WhyIllegal(const Position& pos, int16_t from, int16_t to);
// WhyIllegal, then for a legal move that does not attack the opponent's king: NoCheck; for a
// check that loses a piece, as WhyLoses.
Reason WhyNoCheck(const Position& pos, int16_t from, int16_t to);
// WhyIllegal, then for a legal move that does not mate: no check, or one escape of the king,
// one capture of the checking piece, one block.
Reason WhyNotMate(const Position& pos, int16_t from, int16_t to);
// WhyIllegal, then for a legal move after which the opponent wins a piece of the mover's: the
// capture that takes it (the most valuable piece that hangs, or is attacked by a cheaper one).
Reason WhyLoses(const Position& pos, int16_t from, int16_t to);
// Whether colour may castle on that side (kingside true: short), and why: the rule that
// forbids it, or CastleAllowed.
Reason CastlingReason(const Position& pos, int16_t color, bool kingside);
// Whether the capture the piece on from can make pays (its most valuable one): WorthMore when
// it takes a piece worth more than itself, else Loses when the opponent then wins a piece, else
// Undefended. None without a capture.
Reason CaptureReason(const Position& pos, int16_t from);
// A piece of code put on square (the queen of a mate to show): why the other side is not mated
// then, as WhyNotMate.
Reason WhyNotMateWith(const Position& pos, int16_t code, int16_t square);

// The same questions on the engine's own position as it stands, the game of play mode (its
// history says whether king and rooks have moved).
Reason WhyIllegalInGame(int16_t from, int16_t to);

// Where a piece stands at the start of a game (2a): the rule for its kind and colour.
Reason StartSquareRule(int16_t code);
// The square name typed against the marked square's (Lesson 1): which part is wrong.
Reason NameMismatch(int16_t typed, int16_t marked);

}  // namespace rules
