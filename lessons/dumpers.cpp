// The lessons veldaro-lessons prints, in the menu's order. A lesson module adds its dumper's
// declaration and one entry here.
#include "lessons/lessondump.h"

void DumpLess1(ExerciseWriter& out);
void DumpL2a(ExerciseWriter& out);
void DumpL2Pieces(ExerciseWriter& out);
void DumpL2fin(ExerciseWriter& out);
void DumpL12(ExerciseWriter& out);
void DumpL13a(ExerciseWriter& out);

const LessonDumper LessonDumpers[] = {
    DumpLess1,
    DumpL2a,
    DumpL2Pieces,
    DumpL2fin,
    DumpL12,
    DumpL13a,
};
const int LessonDumperCount = sizeof LessonDumpers / sizeof LessonDumpers[0];
