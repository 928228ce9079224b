// The lessons veldaro-lessons prints, in the menu's order. A lesson module adds its dumper's
// declaration and one entry here.
#include "lessons/lessondump.h"

// Gathers the lessons' dump functions, which are defined outside this list, into one table with
// its length, so that a caller can walk the table and hand the functions an ExerciseWriter.
void DumpLess1(ExerciseWriter& out);
void DumpL2a(ExerciseWriter& out);
void DumpL2Pieces(ExerciseWriter& out);
void DumpL2fin(ExerciseWriter& out);
void DumpL3a(ExerciseWriter& out);
void DumpL3b(ExerciseWriter& out);
void DumpL4a(ExerciseWriter& out);
void DumpL4b(ExerciseWriter& out);
void DumpL4c(ExerciseWriter& out);
void DumpL5(ExerciseWriter& out);
void DumpL6(ExerciseWriter& out);
void DumpL7(ExerciseWriter& out);
void DumpL8(ExerciseWriter& out);
void DumpL9(ExerciseWriter& out);
void DumpL11(ExerciseWriter& out);
void DumpL12(ExerciseWriter& out);
void DumpL13a(ExerciseWriter& out);

const LessonDumper LessonDumpers[] = {
    DumpLess1,
    DumpL2a,
    DumpL2Pieces,
    DumpL2fin,
    DumpL3a,
    DumpL3b,
    DumpL4a,
    DumpL4b,
    DumpL4c,
    DumpL5,
    DumpL6,
    DumpL7,
    DumpL8,
    DumpL9,
    DumpL11,
    DumpL12,
    DumpL13a,
};
// Taken from the array itself, so a new entry needs no count changed by hand: the seventeen
// pointers above give 17.
const int LessonDumperCount = sizeof LessonDumpers / sizeof LessonDumpers[0];
