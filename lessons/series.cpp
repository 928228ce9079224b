/*
 * Hands the progress file pointers to the lessons' live values, so reading a file writes straight
 * into them, and resets lessons through the same kept objects.
 */
#include "lessons/series.h"

void Score::addTables(std::vector<ProgressTable>& tables) {
    // 32767 is the int16_t maximum, so no count is too large to be read back; a negative one would
    // be refused as damaged.
    tables.push_back({name, {&won, &lost, &percent}, {32767, 32767, 100}});
}

void KeptValue::addTables(std::vector<ProgressTable>& tables) {
    tables.push_back({name, {&value}, {limit}, low});
}

void Series::addTables(std::vector<ProgressTable>& tables) {
    // An exercise is worth 2.
    ProgressTable t{name, {}, {}};
    for (int16_t i = 0; i < count(); ++i) {
        t.values.push_back(&points(i));
        t.limits.push_back(2);
    }
    tables.push_back(t);
    addEntryTables(tables);
}

void Series::reset() {
    for (int16_t i = 0; i < count(); ++i) {
        points(i) = 2;
        resetEntry(i);
    }
}

bool Series::open() const {
    for (int16_t i = 0; i < count(); ++i)
        if (points(i) != 0) return true;
    return false;
}

void ResetLesson(const LessonEntry& lesson) {
    for (Kept* k : lesson.kept) k->reset();
}

void ResetAllLessons() {
    for (int16_t n = 0; n < LessonCount; ++n) ResetLesson(*Lessons[n]);
}

int16_t FreshIfFinished(const LessonEntry& lesson) {
    for (const Kept* k : lesson.kept)
        if (k->open()) return 0;
    // Also reached when the lesson keeps no series at all, since scores and counters answer false
    // to open().
    ResetLesson(lesson);
    return 1;
}
