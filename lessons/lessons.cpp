#include "app/lessons.h"

#include "lessons/l2a.h"
#include "lessons/l5.h"
#include "lessons/l6.h"
#include "lessons/l7.h"
#include "lessons/l8.h"

const LessonProc LessonTable[24] = {
    nullptr,  // 0  1.   Less1
    [] { Less2_a(); },  // 1  2.a
    nullptr,  // 2  2.b  L2King
    nullptr,  // 3  2.c  L2Rook
    nullptr,  // 4  2.d  L2Bishop
    nullptr,  // 5  2.e  L2Queen
    nullptr,  // 6  2.f  L2Knight
    nullptr,  // 7  2.g  L2Pawn
    nullptr,  // 8  2.h  L2fin
    nullptr,  // 9  3.a  L3a
    nullptr,  // 10 3.b  L3b
    nullptr,  // 11 4.a  L4a
    nullptr,  // 12 4.b  L4b
    nullptr,  // 13 4.c  L4c
    L5,       // 14 5.   L5
    L6,       // 15 6.   L6
    L7,       // 16 7.   L7
    L8,       // 17 8.   L8
    nullptr,  // 18 9.   L9
    nullptr,  // 19 10.  L10
    nullptr,  // 20 11.  L11
    nullptr,  // 21 12.  L12
    nullptr,  // 22      (blank)
    nullptr,  // 23 13.  L13a
};
