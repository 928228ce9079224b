// The learner at a move lesson: moves by two clicks, with time for the glide, and a lesson run
// from the menu with the lesson board set up.
#pragma once

#include "app/app.h"
#include "app/lessons.h"
#include "board/board.h"
#include "input/input.h"
#include "lessons/lutil.h"
#include "platform/headless/headless.h"
#include "support/learner.h"
#include "support/shell.h"

namespace lessonplay {

using namespace testsupport;
namespace hl = platform::headless;
namespace key = platform::key;

// Time for the longest glide across the board (a piece's frames are paced by the tick counter)
// and the verdict after it.
inline void glide() {
    hl::wait(4000);
}
inline void move(const char* from, const char* to) {
    square(from);
    square(to);
    glide();
}
// The title screen after its fade-in, ended with the right arrow: no presentation.
inline void skipPresentation() {
    rightArrow();
}

// A lesson's test: every lesson fresh before and after it.
class Lesson : public Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        InitDrawBoard();
        ResetAllLessons();
        MenuReq = 0;
    }
    void TearDown() override {
        ResetAllLessons();
        _DLightSq();
        for (int16_t s = 0; s < 64; ++s) DHotSq(s);
        NoInitDrawBoard();
        Shell::TearDown();
    }
    // The lesson screen, empty, in place of the screen of the test before.
    static void lessonScreen() {
        MenuReq = 0;
        NUMyLoadGraph();
        TitleScreen("", "");
        hl::clearDrawnTexts();
    }
    // One visit: the lesson, then the way out of it (the tests read what it showed).
    static void visit(Result (*lesson)()) {
        MenuReq = 0;
        hl::clearDrawnTexts();
        static_cast<void>(lesson());
        ExitLess();
    }
};

}  // namespace lessonplay
