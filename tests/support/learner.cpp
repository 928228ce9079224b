/*
 * Scripts a learner's input by queuing waits, clicks and keys on the headless machine, and reads
 * back the record of drawn texts. Queued steps play out in call order, so each action puts its
 * wait before its input. The text readers see only what was drawn since the record was last
 * cleared.
 */
#include "support/learner.h"

#include <cstdlib>

#include "app/panel.h"
#include "board/board.h"
#include "platform/png.h"
#include "support/shell.h"

namespace hl = platform::headless;
namespace key = platform::key;

namespace testsupport {

std::vector<hl::DrawnText> panelTexts(int first, int last) {
    std::vector<hl::DrawnText> out;
    // Lines are 8 pixels apart: the default 1 to 13 keeps y from 82 to 178.
    for (const auto& t : hl::drawnTexts())
        if (t.x == 9 && t.y >= 74 + 8 * first && t.y <= 74 + 8 * last &&
            t.text.find_first_not_of(' ') != std::string::npos)
            out.push_back(t);
    return out;
}

bool wrote(const std::string& s) {
    return panelCount(s) > 0;
}

int panelCount(const std::string& s) {
    int n = 0;
    for (const auto& t : panelTexts())
        if (t.text == s) ++n;
    return n;
}

std::string firstLineOf(const char* text) {
    // Clearing first makes entry 0 this text's own line; earlier records are lost, and at(0)
    // throws if nothing was drawn.
    hl::clearDrawnTexts();
    _MyTxt(1, text);
    std::string line = panelTexts().at(0).text;
    hl::clearDrawnTexts();
    return line;
}

void settle() {
    hl::wait(kSettleMs);
}

void square(const char* name) {
    settle();
    int16_t s = NameToSquare(name);
    // The position is worked out now, while scripting, not when the click plays.
    clickHot(getX(s) + 11, getY(s) + 11);
}

void squares(const std::vector<const char*>& names) {
    for (const char* n : names) square(n);
}

void keyAfter(unsigned ms, int k) {
    hl::wait(ms);
    hl::key(k);
}

void extendedAfter(unsigned ms, int scan) {
    hl::wait(ms);
    hl::extended(scan);
}

void anyKey() {
    keyAfter(kSettleMs, 'a');
}
void okKey() {
    keyAfter(kSettleMs, key::CtrlEnter);
}
void helpKey() {
    keyAfter(kSettleMs, '?');
}
void answerKey() {
    keyAfter(kSettleMs, '!');
}
void menuKey(unsigned ms) {
    extendedAfter(ms, key::AltM);
}
void leftArrow(unsigned ms) {
    extendedAfter(ms, key::CtrlLeft);
}
void rightArrow(unsigned ms) {
    extendedAfter(ms, key::CtrlRight);
}
void verdict() {
    hl::wait(2000);
}

void shot(const std::string& name) {
    const char* dir = std::getenv("VELDARO_SHOTS");
    if (!dir) return;
    const std::string path = std::string(dir) + "/" + name + ".png";
    // The path is captured by value because the checkpoint runs after this function has returned.
    hl::checkpoint([path] { platform::captureScreen(path, 2); });
}

}  // namespace testsupport
