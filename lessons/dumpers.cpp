// The lessons veldaro-lessons prints, in the menu's order. A lesson module adds its dumper's
// declaration and one entry here.
#include "lessons/lessondump.h"

void DumpL2a(ExerciseWriter& out);
void DumpL2Pieces(ExerciseWriter& out);
void DumpL2fin(ExerciseWriter& out);

const LessonDumper LessonDumpers[] = {
    DumpL2a,
    DumpL2Pieces,
    DumpL2fin,
};
const int LessonDumperCount = sizeof LessonDumpers / sizeof LessonDumpers[0];
