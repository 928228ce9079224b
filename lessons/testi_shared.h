// Texts several lessons share: the piece names, whose move it is, the grades of a final score,
// and the instruction of the mating exercises.
#pragma once

#include "app/testi.h"

// "White Rook" ... "Black Pawn": LNP, then t c a d r p (rook, knight, bishop, queen, king,
// pawn), then b (white) or n (black).
extern const LangText LNPtb, LNPcb, LNPab, LNPdb, LNPrb, LNPpb;
extern const LangText LNPtn, LNPcn, LNPan, LNPdn, LNPrn, LNPpn;
// "White moves", "Black moves".
extern const LangText Lmb, Lmn;
// The grades "FAIR", "EXCELLENT", "OUTSTANDING!", and the advice to review the lesson.
extern const LangText tb2200f, tb2201f, tb2202f, tb2203f;
// "Give checkmate. Show the piece to move and where to move it".
extern const LangText L8e0;

extern const NamedText SharedTexts[];
extern const int SharedTextsCount;
