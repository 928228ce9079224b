// The texts of Lesson 3: capturing (3a) and the en passant capture (3b).
#pragma once

#include "app/testi.h"

// "LESSON 3.a", "LESSON 3.b", "CAPTURING", "'EN PASSANT'", and 3a's instruction.
extern const LangText t3000, t3000b, t3001, t3002b, t3010;
// The presentation of 3b: the double step, the capture, the example from a game.
extern const LangText t3010b, t3016b, t3023b, t3026b;
// 3b's questions for the white and the black pawn, "GOOD !", and the closing rule.
extern const LangText t3031b, t3031n, t3040b, t3041b;
