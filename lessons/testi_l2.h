// The texts of the piece lessons 2b to 2g and of the review Lesson 2h. The suffix tells the
// lesson: king (2.b), r rook (2.c), a bishop (2.d), q queen (2.e), kn knight (2.f), w pawn
// (2.g), fin and f the review (2.h).
#pragma once

#include "app/testi.h"
#include "lessons/testi_shared.h"

// Each piece lesson: "LESSON 2.x", the lesson screen's subtitle, the movement title and rule of
// the presentation. The king lesson has its own name for the title picture and the exercises
// ("KING" under "HIS MAJESTY THE KING"); the others use their subtitle.
extern const LangText tb2000king, tb2001king, tb2002king, tb2003king, tb2004king;
extern const LangText tb2000r, tb2001r, tb2003r, tb2004r;
extern const LangText tb2000a, tb2001a, tb2003a, tb2004a;
extern const LangText tb2000q, tb2001q, tb2003q, tb2004q;
extern const LangText tb2000kn, tb2001kn, tb2003kn, tb2004kn;
// The pawn's second rule page, and the words the presentation blinks.
extern const LangText tb2000w, tb2001w, tb2003w, tb2004w, tb2005w, tb2006w, tb2007w;

// Lesson 2h: its title, subtitle and instruction; the exercise titles King, Queen, Pawn, Knight,
// The Rook, Bishop (the grades are shared: lessons/testi_shared.h).
extern const LangText tb2000fin, tb2001fin, tb2002fin;
extern const LangText tb2010f, tb2011f, tb2012f, tb2013f, tb2014f, tb2015f;

// Every table above, for checks of the whole collection.