// The texts of Lesson 4: check (4a), castling (4b) and checkmate (4c).
#pragma once

#include "app/testi.h"

// 4a: "LESSON 4.a", "KING IN CHECK"; the presentation's pages; "King in Check"; the
// exercises' instruction.
extern const LangText t400, t401, t401t, t405, t401a, t411, t412, t415, t420;
// 4b: "LESSON 4.b", "CASTLING"; the presentation's pages; the exercises' questions and
// explanations; the advice after a wrong square.
extern const LangText t4b00, t4b001, t4b01c, t4b01l, t4b02, t4b09;
extern const LangText L4b1, t4b26, t4b29, t4b33, t4b40;
// 4c: "LESSON 4.c", "CHECKMATE"; the presentation's pages.
extern const LangText t4c00, t4c01, t4c10, t4c13, t4c18;
