// The learner at a lesson on the headless machine: clicks on squares, the icons' keys and the
// pauses between them, and a look at what was written on the text panel.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace testsupport {

// What was written on the panel's lines first..last (blank writes left out).
std::vector<platform::headless::DrawnText> panelTexts(int first = 1, int last = 13);
bool wrote(const std::string& s);
// How many times s was written on the panel.
int panelCount(const std::string& s);
// The first line a wrapped text leaves on the panel (drawn and forgotten again).
std::string firstLineOf(const char* text);

// How long the learner lets a new screen come up before acting on it: longer than the slowest
// fade out and in (a title's 2.3 s and a lesson screen's 3.1 s), as every level of a fade takes
// frames of its own. A key pressed sooner would be taken by the wrong prompt or thrown away when
// the prompt begins.
constexpr unsigned kSettleMs = 6000;
void settle();
// From a key on a lesson's turning title picture to the lesson screen: the turn ends (at most
// 2.6 s), the title fades out (2.3 s) and the lesson screen fades in (3.1 s).
constexpr unsigned kTitleMs = 9000;

// Each action comes well after the program has started waiting for it.
void square(const char* name);
void squares(const std::vector<const char*>& names);
void keyAfter(unsigned ms, int key);
void extendedAfter(unsigned ms, int scan);
void anyKey();
// Ctrl+Enter (OK), "?" (help), "!" (answer), Alt+M, Ctrl+Left and Ctrl+Right (the arrow icons).
void okKey();
void helpKey();
void answerKey();
void menuKey(unsigned ms = kSettleMs);
void leftArrow(unsigned ms = kSettleMs);
void rightArrow(unsigned ms = kSettleMs);
// When the environment names a directory in VELDARO_SHOTS, the screen at this point of the
// script goes there as name.png, for a person to look at.
void shot(const std::string& name);
// Long enough for "RIGHT !" or "WRONG !" to finish blinking.
void verdict();

}  // namespace testsupport
