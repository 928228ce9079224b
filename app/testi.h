// The shell's and the lessons' texts. The texts themselves are in the catalogues art/<lang>.texts,
// compiled into texts/catalogue.h (which declares every one of them and AllTexts, the list of
// all); these declarations say where each is used.
#pragma once

#include <cstdint>

#include "base/texts.h"

// Text panel.
extern const LangText t0000, t0001, t0002, t0003, t0004, t00041, t0005, t0006, t0007;
extern const LangText t0181, t0182, t0183, t0184, t0161, t0170, t0190;

// The quit confirmation.
extern const LangText t0000end, t0001end;

// Main-menu titles (each lesson names its own in its registration, app/lessons.h), and the
// blank entry's.
extern const LangText tm1000, tm200a, tm200b, tm200c, tm200d, tm200e, tm200f, tm200g, tm200h,
    tm300a, tm300b, tm400a, tm400b, tm400c, tm5000, tm6000, tm7000, tm8000, tm9000, tm10000,
    tm11000, tm12000, tmblank, tm13000;

// ---- Exercises: the framework's shared texts and Lesson 2a -------------------------------

// "EXERCISES", the answer's heading "right"; "possible solution", the two instructions of the
// marking exercises, and "and now do the correct move" of the double attacks.
extern const LangText L_ESERCIZI, LRispEs;
extern const LangText tu0001, tu0002, tu0003, tu0004;

// Lesson 2a: title and subtitle, the presentation's heading, the exercises' instruction and
// help, the group names (also the exercise titles) and "All the pieces".
extern const LangText ta2000, ta2001, ta2002, ta2003, ta2004;
extern const LangText ta2010, ta2011, ta2012, ta2013, ta2014, ta2015;

// The piece names, LNP + piece letter (t rook, c knight, a bishop, d queen, r king, p pawn) +
// colour letter (b white, n black): "White Rook" ... "Black Pawn".
extern const LangText LNPtb, LNPcb, LNPab, LNPdb, LNPrb, LNPpb;
extern const LangText LNPtn, LNPcn, LNPan, LNPdn, LNPrn, LNPpn;
// Whose move an exercise asks for: "White moves", "Black moves".
extern const LangText Lmb, Lmn;

// ---- End of the exercise texts -----------------------------------------------------------
