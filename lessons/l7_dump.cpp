// Lesson 7's exercises for veldaro-lessons: the checks, then the ways out of check.
#include "lessons/l7.h"
#include "lessons/lessondump.h"
#include "lessons/movedump.h"

void DumpL7(ExerciseWriter& out) {
    DumpMoveSeries(out, "7", 1, ExSer7A, 5, L7WhoMovesA, HelpTexts(L7HelpA));
    DumpMoveSeries(out, "7", 2, ExSer7B, 10, L7WhoMovesB, HelpTexts(L7HelpB));
}
