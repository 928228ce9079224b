// The lesson each main-menu entry runs. An entry without a lesson (the blank entry 22, and
// lessons still to come) runs nothing. The lessons module, above the shell, fills the table
// (lessons/lessons.cpp); the menu loop only runs it.
#pragma once

using LessonProc = void (*)();
extern const LessonProc LessonTable[24];
