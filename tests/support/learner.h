// The learner at a lesson on the headless machine: clicks on squares and icons, keys, and what
// the panel showed.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace testsupport {

// What was written on the panel's lines first..last (blank writes left out).
std::vector<platform::headless::DrawnText> panelTexts(int first = 1, int last = 13);
bool panelWrote(const std::string& s);
// How many times s was written on the panel.
int panelCount(const std::string& s);
// The first line a wrapped text leaves on the panel.
std::string firstLineOf(const char* text);

// Each action well after the program has started waiting for it.
void clickSquare(const char* name);
void keyAfter(unsigned ms, int key);
void extendedAfter(unsigned ms, int scan);
void anyKey();
void menuKey();
// Ctrl+Enter (OK), Ctrl+Left, Ctrl+Right, "?" (help), "!" (answer).
void okKey();
void backKey();
void forwardKey();
void helpKey();
void answerKey();
// When the environment names a directory in VELDARO_SHOTS, the screen at this point of the
// script goes there as name.png, for a person to look at.
void shot(const std::string& name);
// Long enough for "RIGHT !" or "WRONG !" to finish blinking.
void verdict();

}  // namespace testsupport
