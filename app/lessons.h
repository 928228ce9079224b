// The lesson each main-menu entry runs. An entry without a lesson (the blank entry 22, and
// lessons still to come) runs nothing.
#pragma once

using LessonProc = void (*)();
extern const LessonProc LessonTable[24];
