// The texts of the reasons a wrong answer is given (rules/reasons.cpp fills them in), in the
// catalogues art/<lang>.texts under the fit kinds "reason" (the sentences) and "piece" (the
// names put into them). In a text, {P} is a piece with its article as the subject, {p} the same
// within the sentence, {q} a second piece as the object, {Q} the second piece as a subject, {S}
// and {T} squares ("D4"), {N} a count.
#pragma once

#include "base/texts.h"

// Pieces by the engine's types (king, queen, rook, bishop, knight, pawn), as subject and as
// object.
extern const LangText trPieceKing, trPieceQueen, trPieceRook, trPieceBishop, trPieceKnight,
    trPiecePawn;
extern const LangText trObjectKing, trObjectQueen, trObjectRook, trObjectBishop, trObjectKnight,
    trObjectPawn;

// Marking and moves.
extern const LangText trOwnSquare, trOwnPiece, trBlocked, trPawnStraight, trPawnCapture,
    trPawnTwoSteps, trPawnBack, trNothingToCapture, trLeftOne, trLeftMany;
extern const LangText trLinesKing, trLinesQueen, trLinesRook, trLinesBishop, trLinesKnight,
    trLinesPawn;
extern const LangText trWouldBeInCheck, trStillInCheck, trNoCheck, trKingEscapes, trCanCapture,
    trCanBlock, trLoses;
// Castling.
extern const LangText trCastleKingMoved, trCastleRookMoved, trCastleBetween, trCastleInCheck,
    trCastleThrough, trCastleInto, trCastleAllowed;
// Whether a capture pays.
extern const LangText trWorthMore, trUndefended;
// Where the pieces stand at the start.
extern const LangText trPlaceRook, trPlaceKnight, trPlaceBishop, trPlaceQueen, trPlaceKing,
    trPlacePawnWhite, trPlacePawnBlack;
// A square's name typed.
extern const LangText trFileRight, trRankRight, trNeitherRight;
