// The lessons veldaro-lessons prints, in the menu's order. A lesson module adds its dumper's
// declaration and one entry here.
#include "lessons/lessondump.h"

void DumpL2a(ExerciseWriter& out);

const LessonDumper LessonDumpers[] = {
    DumpL2a,
};
const int LessonDumperCount = sizeof LessonDumpers / sizeof LessonDumpers[0];
