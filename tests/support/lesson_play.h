// The learner at a lesson on the headless machine: clicks on squares, moves, icon keys and
// pauses, each well after the program has started waiting for it; and what the lesson wrote on
// its text panel.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/panel.h"
#include "board/board.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "platform/png.h"
#include "support/shell.h"

namespace lessonplay {

namespace hl = platform::headless;
namespace key = platform::key;

// What was written on the panel's lines first..last (not the measuring, not the clearing).
inline std::vector<hl::DrawnText> panel(int first = 1, int last = 13) {
    std::vector<hl::DrawnText> out;
    for (const auto& t : hl::drawnTexts())
        if (t.x == 9 && t.y >= 74 + 8 * first && t.y <= 74 + 8 * last &&
            t.text.find_first_not_of(' ') != std::string::npos)
            out.push_back(t);
    return out;
}
inline bool wrote(const std::string& s) {
    for (const auto& t : panel())
        if (t.text == s) return true;
    return false;
}
inline int timesWritten(const std::string& s) {
    int n = 0;
    for (const auto& t : panel()) n += t.text == s;
    return n;
}
// The first line a wrapped text leaves on the panel.
inline std::string firstLineOf(const char* text) {
    hl::clearDrawnTexts();
    _MyTxt(1, text);
    std::string line = panel().at(0).text;
    hl::clearDrawnTexts();
    return line;
}

inline void square(const char* name) {
    hl::wait(300);
    int16_t s = NameToSquare(name);
    testsupport::clickHot(getX(s) + 11, getY(s) + 11);
}
// Time for the longest glide across the board (a piece's frames are paced by the tick counter).
inline void glide() {
    hl::wait(4000);
}
// A move by two clicks, and time for its animation.
inline void move(const char* from, const char* to) {
    square(from);
    square(to);
    glide();
}
inline void keyAfter(unsigned ms, int k) {
    hl::wait(ms);
    hl::key(k);
}
inline void extendedAfter(unsigned ms, int scan) {
    hl::wait(ms);
    hl::extended(scan);
}
inline void verdict() {
    hl::wait(1700);
}  // "RIGHT !" or "WRONG !" blinks
inline void anyKey() {
    keyAfter(300, 'a');
}
inline void menuKey() {
    extendedAfter(300, key::AltM);
}
inline void ok() {
    keyAfter(300, key::CtrlEnter);
}
inline void back() {
    extendedAfter(300, key::CtrlLeft);
}
inline void forward() {
    extendedAfter(300, key::CtrlRight);
}
inline void help() {
    keyAfter(300, '?');
}
inline void answer() {
    keyAfter(300, '!');
}
// The title screen after its fade-in, ended with the right arrow: no presentation.
inline void skipPresentation() {
    extendedAfter(1500, key::CtrlRight);
}

// The picture as the learner sees it, written to $VELDARO_SHOTS/name.png when that is set: a
// look at the screens a scenario passes through, once they have settled.
inline void shot(const std::string& name) {
    hl::wait(300);
    hl::checkpoint([name] {
        if (const char* dir = std::getenv("VELDARO_SHOTS"))
            platform::captureScreen(std::string(dir) + "/" + name + ".png", 2);
    });
}

// A lesson run from the menu on the headless machine, with the lesson board set up.
class Lesson : public testsupport::Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        InitDrawBoard();
        MenuReq = 0;
    }
    void TearDown() override {
        _DLightSq();
        for (int16_t s = 0; s < 64; ++s) DHotSq(s);
        NoInitDrawBoard();
        Shell::TearDown();
    }
    // One visit: the lesson, then the way out of it.
    static void visit(void (*lesson)()) {
        MenuReq = 0;
        hl::clearDrawnTexts();
        lesson();
        ExitLess();
    }
};

}  // namespace lessonplay
