// veldaro-lessons: every exercise the program holds, read from the tables the lessons run, as
// one JSON object a line (the format is in the README).
#include <cstdio>

#include "lessons/lessondump.h"

namespace {

class JsonLines final : public ExerciseWriter {
  public:
    void write(const ExerciseDump& exercise) override {
        std::printf("%s\n", ExerciseJson(exercise).c_str());
    }
};

}  // namespace

int main() {
    JsonLines out;
    DumpAllLessons(out);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
