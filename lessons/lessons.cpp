// The registry's list: every lesson of the course, each declared in its own file (its menu
// entry, title, entry point, dump and what the progress file keeps of it). A new lesson adds
// its name here, twice. The order is the progress file's: its tables follow it, and the piece
// lessons keep there the order they have always had (2d, 2b, 2f, 2g, 2e, 2c); the menu places
// each lesson by its slot.
#include "app/lessons.h"

extern const LessonEntry Lesson1Entry, Lesson2aEntry, Lesson2bEntry, Lesson2cEntry, Lesson2dEntry,
    Lesson2eEntry, Lesson2fEntry, Lesson2gEntry, Lesson2hEntry, Lesson3aEntry, Lesson3bEntry,
    Lesson4aEntry, Lesson4bEntry, Lesson4cEntry, Lesson5Entry, Lesson6Entry, Lesson7Entry,
    Lesson8Entry, Lesson9Entry, Lesson10Entry, Lesson11Entry, Lesson12Entry, Lesson13Entry;

const LessonEntry* const Lessons[] = {
    &Lesson1Entry,  &Lesson2aEntry, &Lesson2dEntry, &Lesson2bEntry, &Lesson2fEntry, &Lesson2gEntry,
    &Lesson2eEntry, &Lesson2cEntry, &Lesson2hEntry, &Lesson3aEntry, &Lesson3bEntry, &Lesson4aEntry,
    &Lesson4bEntry, &Lesson4cEntry, &Lesson5Entry,  &Lesson6Entry,  &Lesson7Entry,  &Lesson8Entry,
    &Lesson9Entry,  &Lesson10Entry, &Lesson11Entry, &Lesson12Entry, &Lesson13Entry,
};
const int16_t LessonCount = static_cast<int16_t>(sizeof Lessons / sizeof Lessons[0]);

const LessonEntry* LessonAt(int16_t slot) {
    for (const LessonEntry* l : Lessons)
        if (l->slot == slot) return l;
    return nullptr;
}
