// The whole program on the headless machine: start-up, the language screen, the menu, and the
// quit question declined and then accepted.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/menu.h"
#include "app/testi.h"
#include "board/pick.h"
#include "input/input.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/shell.h"

namespace hl = platform::headless;

namespace {

int runProgram() {
    try {
        VeldaroMain();
    } catch (const platform::Terminated& t) {
        return t.status;
    }
}

TEST(Startup, LanguageMenuAndTheQuitQuestion) {
    hl::start(false);
    std::vector<uint8_t> menuShown, afterNo;
    auto screen = [] {
        const uint8_t* v = platform::videoContents();
        return std::vector<uint8_t>(v, v + platform::kVideoBytes);
    };
    testsupport::cutIntro();
    hl::wait(4000);
    hl::key('d');  // German
    hl::wait(4000);
    hl::checkpoint([&] { menuShown = screen(); });
    hl::extended(platform::key::End);
    testsupport::settle();
    hl::key('n');  // Nein
    testsupport::settle();
    hl::checkpoint([&] { afterNo = screen(); });
    hl::extended(platform::key::End);
    testsupport::settle();
    hl::key('j');  // Ja
    testsupport::settle();
    hl::key(' ');  // leaves the credits
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(Lang, 3);
    EXPECT_EQ(menuShown, afterNo);
    EXPECT_EQ(Sq_Hot, 0);  // no mouse: the square cursor starts on A1
    bool credits = false, menuTitle = false;
    for (const auto& t : hl::drawnTexts()) {
        credits |= t.text == "Veldaro - MITWIRKENDE";
        menuTitle |= t.text == "Schachbrett" && t.color == 172;
    }
    EXPECT_TRUE(menuTitle);
    EXPECT_TRUE(credits);
    EXPECT_FALSE(platform::inGraphicsMode());
}

// End, which the window's close button sends, ends the program at once on the language screen:
// there is no language yet to ask in.
TEST(Startup, EndOnTheLanguageScreenEndsTheProgramAtOnce) {
    hl::start(true);
    testsupport::cutIntro();
    hl::wait(4000);
    hl::extended(platform::key::End);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_FALSE(platform::inGraphicsMode());
    for (const auto& t : hl::drawnTexts()) EXPECT_NE(t.text, "Veldaro - CREDITS");
}

// Back from a lesson, the menu opens with the lesson just run highlighted, and once the
// highlight moves on, that entry stays marked in its own colour.
TEST(Startup, TheMenuOpensOnTheLessonJustRunAndMarksIt) {
    hl::start(true);
    testsupport::cutIntro();
    auto colourOf = [](const std::string& text) {
        int colour = -1;
        for (const auto& t : hl::drawnTexts())
            if (t.text == text) colour = t.color;
        return colour;
    };
    int back = -1, backBefore = -1, marked = -1, next = -1;
    testsupport::settle();
    hl::key('g');
    testsupport::settle();
    hl::extended(platform::key::Down);
    testsupport::settle();
    hl::key(13);  // Lesson 2a
    testsupport::settle();
    hl::checkpoint([] { hl::clearDrawnTexts(); });
    hl::extended(platform::key::AltM);
    testsupport::settle();
    hl::checkpoint([&] {
        back = colourOf("Placement of the pieces");
        backBefore = colourOf("The Chessboard");
        hl::clearDrawnTexts();
    });
    hl::extended(platform::key::Down);
    testsupport::settle();
    hl::checkpoint([&] {
        marked = colourOf("Placement of the pieces");
        next = colourOf("King");
    });
    hl::extended(platform::key::End);
    testsupport::settle();
    hl::key('y');
    testsupport::settle();
    hl::key(' ');
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(back, 172);        // highlighted
    EXPECT_EQ(backBefore, 240);  // the entry of the start is no longer highlighted
    EXPECT_EQ(marked, 204);      // the lesson run stays marked
    EXPECT_EQ(next, 172);
    EXPECT_EQ(NLess, 1);
    EXPECT_EQ(LessSelected[1], 1);
    EXPECT_EQ(LessSelected[0], 0);
}

}  // namespace
