// A headless program with its picture buffer, font and mouse set up, as start-up leaves them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace testsupport {

// A click with the pointer's hot spot (the centre of the 9 x 9 pointer) at (x, y) (the mouse
// driver itself reports the pointer's top-left corner), 30 ms before the next event.
void clickHot(int x, int y);

// For a script that runs the whole program: the key that cuts the introduction short at its
// first frame, and the time it then takes to fade out, so the script's next events meet the
// language screen.
void cutIntro();

class Shell : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts over, with or without a mouse.
    void restart(bool mouse = true);
    // The strings drawn since the last clear, in order.
    std::vector<std::string> texts() const;
    bool drew(const std::string& s) const;
    std::vector<uint8_t> screen() const;
};

}  // namespace testsupport
