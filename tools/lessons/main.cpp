// veldaro-lessons: every exercise the program holds, read from the tables the lessons run, as
// one JSON object a line (the format is in the README). With --menu: the menu's entries as the
// registry has them, one a line, the number and the English title separated by a tab (both
// empty for an entry without a lesson), for the contact sheets' mock-up of the menu.
#include <cstdio>
#include <cstring>

#include "app/lessons.h"
#include "lessons/lessondump.h"

namespace {

class JsonLines final : public ExerciseWriter {
  public:
    void write(const ExerciseDump& exercise) override {
        std::printf("%s\n", ExerciseJson(exercise).c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--menu") == 0) {
        for (int16_t slot = 0; slot < kLessonSlots; ++slot) {
            const LessonEntry* l = LessonAt(slot);
            std::printf("%s\t%s\n", l ? l->number : "", l ? English(*l->title).c_str() : "");
        }
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc > 1) {
        std::fprintf(stderr, "usage: veldaro-lessons [--menu]\n");
        return 2;
    }
    JsonLines out;
    DumpAllLessons(out);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
