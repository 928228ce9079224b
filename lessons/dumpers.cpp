// The lessons veldaro-lessons prints, in the menu's order. A lesson module adds its dumper's
// declaration and one entry here.
#include "lessons/lessondump.h"

void DumpL2a(ExerciseWriter& out);
void DumpL3a(ExerciseWriter& out);
void DumpL3b(ExerciseWriter& out);
void DumpL4a(ExerciseWriter& out);
void DumpL4b(ExerciseWriter& out);
void DumpL4c(ExerciseWriter& out);

const LessonDumper LessonDumpers[] = {
    DumpL2a,
    DumpL3a,
    DumpL3b,
    DumpL4a,
    DumpL4b,
    DumpL4c,
};
const int LessonDumperCount = sizeof LessonDumpers / sizeof LessonDumpers[0];
