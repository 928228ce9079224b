/*
 * Brings the headless platform, graphics, font and mouse up before each test and takes them down
 * after it. In between, a test sends clicks and keys and looks at the strings and pixels that came
 * out. A restart runs the same tear-down and start-up within one test.
 */
#include "support/shell.h"

#include "app/app.h"
#include "app/testi.h"
#include "board/pick.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

namespace testsupport {

namespace {
void startUp(bool mouse) {
    platform::headless::start(mouse);
    // A failed assertion returns from this function only, leaving the settings below it unset.
    ASSERT_EQ(NInitGraph(), 0);
    ASSERT_EQ(InitTextVga(), 0) << "font8.chv in " << platform::dataDirectory();
    if (StartMouse() == -1) Sq_Hot = OldSq_Hot = 0;
    else Sq_Hot = OldSq_Hot = 70;
    Lang = 1;
    QuitRequest = AskToQuit;
    prcolare = 102;
    prcolbke = 105;
}
}  // namespace

void clickHot(int x, int y) {
    platform::headless::click(x - 4, y - 4);
    platform::headless::wait(30);
}

void cutIntro() {
    platform::headless::key(' ');
    platform::headless::wait(4000);
}

void Shell::SetUp() { startUp(true); }

void Shell::TearDown() {
    NUnLoadGraph();
    NOffGraph();
    donetext();
}

void Shell::restart(bool mouse) {
    TearDown();
    startUp(mouse);
}

std::vector<std::string> Shell::texts() const {
    std::vector<std::string> out;
    for (const auto& t : platform::headless::drawnTexts()) out.push_back(t.text);
    return out;
}

bool Shell::drew(const std::string& s) const {
    for (const auto& t : platform::headless::drawnTexts())
        if (t.text == s) return true;
    return false;
}

// Returns a copy of video memory, so a test can keep one and compare it with a later one.
std::vector<uint8_t> Shell::screen() const {
    const uint8_t* v = platform::videoContents();
    return {v, v + platform::kVideoBytes};
}

}  // namespace testsupport
