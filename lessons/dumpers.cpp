// The lessons veldaro-lessons prints, in the menu's order. A lesson module adds its dumper's
// declaration and one entry here.
#include "lessons/lessondump.h"

void DumpL2a(ExerciseWriter& out);
void DumpL5(ExerciseWriter& out);
void DumpL6(ExerciseWriter& out);
void DumpL7(ExerciseWriter& out);
void DumpL8(ExerciseWriter& out);

const LessonDumper LessonDumpers[] = {
    DumpL2a,
    DumpL5,
    DumpL6,
    DumpL7,
    DumpL8,
};
const int LessonDumperCount = sizeof LessonDumpers / sizeof LessonDumpers[0];
