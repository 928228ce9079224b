#include "app/lessons.h"

#include "lessons/l12.h"
#include "lessons/l13a.h"
#include "lessons/l2a.h"
#include "lessons/l2fin.h"
#include "lessons/l2move.h"
#include "lessons/l3a.h"
#include "lessons/l3b.h"
#include "lessons/l4a.h"
#include "lessons/l4b.h"
#include "lessons/l4c.h"
#include "lessons/l5.h"
#include "lessons/l6.h"
#include "lessons/l7.h"
#include "lessons/l8.h"
#include "lessons/l11.h"
#include "lessons/l9.h"
#include "lessons/less1.h"

const LessonProc LessonTable[24] = {
    [] { Less1(); },  // 0  1.   Less1
    [] { Less2_a(); },  // 1  2.a
    [] { L2King(); },  // 2  2.b  L2King
    [] { L2Rook(); },  // 3  2.c  L2Rook
    [] { L2Bishop(); },  // 4  2.d  L2Bishop
    [] { L2Queen(); },  // 5  2.e  L2Queen
    [] { L2Knight(); },  // 6  2.f  L2Knight
    [] { L2Pawn(); },  // 7  2.g  L2Pawn
    [] { L2fin(); },  // 8  2.h  L2fin
    L3a,  // 9  3.a  L3a
    L3b,  // 10 3.b  L3b
    L4a,  // 11 4.a  L4a
    L4b,  // 12 4.b  L4b
    L4c,  // 13 4.c  L4c
    L5,       // 14 5.   L5
    L6,       // 15 6.   L6
    L7,       // 16 7.   L7
    L8,       // 17 8.   L8
    L9,       // 18 9.   L9
    L10,      // 19 10.  L10
    L11,      // 20 11.  L11
    L12,      // 21 12.
    nullptr,  // 22      (blank)
    L13a,     // 23 13.
};
