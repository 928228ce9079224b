// Lesson 6's exercises for veldaro-lessons: the two series of defending moves.
#include "lessons/l6.h"
#include "lessons/lessondump.h"
#include "lessons/movedump.h"

void DumpL6(ExerciseWriter& out) {
    DumpMoveSeries(out, "6", 1, ExSer6A, 8, L6WhoMovesA, HelpTexts(L6HelpA));
    DumpMoveSeries(out, "6", 2, ExSer6B, 6, L6WhoMovesB, HelpTexts(L6HelpB));
}
