// The language screen, the main menu and the shell's texts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "app/app.h"
#include "app/lang.h"
#include "app/menu.h"
#include "app/panel.h"
#include "app/testi.h"
#include "gfx/gfx.h"
#include "lessons/less1.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/shell.h"
#include "support/texts.h"

namespace hl = platform::headless;
using testsupport::Shell;
namespace key = platform::key;

namespace {

TEST_F(Shell, LanguageKeysChooseInEitherCase) {
    struct Case {
        std::function<void()> input;
        int16_t lang;
        bool mouse;
    } cases[] = {
        {[] { hl::key('i'); }, 0, true},
        {[] { hl::key('G'); }, 1, true},
        {[] { hl::text("Bf"); }, 2, true},  // B of GB chooses nothing
        {[] { hl::key('d'); }, 3, false},
        {[] { hl::extended(0x44); hl::key('E'); }, 4, true},  // F10: its scan code is no letter
        {[] { testsupport::clickHot(45, 130); }, 0, true},
        {[] { testsupport::clickHot(100, 119); testsupport::clickHot(75, 130); testsupport::clickHot(270, 141); testsupport::clickHot(300, 140); }, 4, true},
        {[] { testsupport::clickHot(190, 130); testsupport::clickHot(123, 120); }, 1, true},
        {[] { testsupport::clickHot(45, 130); hl::key('f'); }, 2, false},  // no mouse: only keys
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        restart(c.mouse);
        c.input();
        EXPECT_EQ(SelectLang(), c.lang);
        EXPECT_EQ(NSpriteDef, nullptr);
    }
}

struct MenuCase {
    int16_t start;
    std::vector<int> keys;  // plain characters, or -scan for extended keys
    int16_t chosen;
};

TEST_F(Shell, MenuKeys) {
    const int Up = -key::Up, Down = -key::Down, Left = -key::Left, Right = -key::Right;
    MenuCase cases[] = {
        {0, {13}, 0},          {21, {Down, 13}, 23}, {23, {Up, 13}, 21},
        {23, {Down, 10}, 0},   {0, {Up, 13}, 23},    {10, {Right, 13}, 23},
        {11, {Right, 13}, 23}, {23, {Left, 13}, 11}, {5, {Right, 13}, 17},
        {17, {Right, 13}, 17}, {3, {Left, 13}, 3},   {4, {'x', -key::AltM, Down, 13}, 5},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.start);
        restart(false);
        for (int k : c.keys) {
            hl::wait(500);  // after the fade-in: the menu throws away a key waiting before it
            k < 0 ? hl::extended(-k) : hl::key(k);
        }
        EXPECT_EQ(menu(c.start), c.chosen) << c.start;
    }
}

// End typed while the language screen faded out is read by the menu before its fade-in: the
// quit box shows in the menu's palette while it asks, and the menu then fades in as usual.
TEST_F(Shell, AQuitBoxAskedBeforeTheFadeInIsVisible) {
    hl::extended(key::End);
    hl::wait(500);
    std::vector<uint8_t> dac;
    hl::checkpoint([&] { dac.assign(platform::dacPalette(), platform::dacPalette() + 768); });
    hl::key('n');
    hl::wait(4000);
    hl::key(13);
    EXPECT_EQ(menu(0), 0);
    ASSERT_EQ(dac.size(), 768u);
    ASSERT_EQ(MyLoadGraph(".\\spr\\_menu.spr"), 0);
    for (int16_t colour : {prcolare, prcolbke})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(dac[colour * 3 + c], NFilePalette()[colour * 3 + c]) << colour;
}

// Escape at the menu asks to quit like End: declined, the menu goes on; accepted, it ends.
TEST_F(Shell, EscapeAtTheMenuAsksToQuit) {
    restart(false);
    hl::wait(500);
    hl::key(27);
    hl::wait(500);
    hl::key('n');
    hl::wait(500);
    hl::key(13);
    EXPECT_EQ(menu(3), 3);
    EXPECT_TRUE(drew("Are you sure?"));
    restart(false);
    hl::wait(500);
    hl::key(27);
    hl::wait(500);
    hl::key('y');
    hl::key(' ');  // for the credits
    EXPECT_THROW(menu(3), platform::Terminated);
}

TEST_F(Shell, MenuColoursAndTheBlankEntry) {
    restart(false);
    LessSelected[11] = 1;
    hl::wait(500);
    hl::key(13);
    menu(0);
    auto colourOf = [](const char* title) {
        int c = -1;
        for (const auto& t : hl::drawnTexts())
            if (t.text == title) c = t.color;
        return c;
    };
    EXPECT_EQ(colourOf("The Chessboard"), 172);
    EXPECT_EQ(colourOf("Checking"), 204);
    EXPECT_EQ(colourOf("King"), 240);
    LessSelected[11] = 0;

    restart(true);  // a resting pointer leaves the highlight to the keys
    hl::wait(500);
    hl::extended(key::Down);
    testsupport::settle();
    hl::key(13);
    EXPECT_EQ(menu(4), 5);

    restart(true);
    hl::wait(500);
    testsupport::clickHot(200, 102 + 8 * 10 + 3);  // the blank row of the right column
    EXPECT_EQ(menu(0), 23);
}

// Beside each lesson: a tick in the gap before the title once it was finished, and the
// percentage last scored at the column's end; nothing for a lesson never scored.
TEST_F(Shell, TheMenuShowsWhatWasDoneInEachLesson) {
    restart(false);
    LessonState[2] = kLessonScored;
    LessonPercent[2] = 40;
    LessonState[13] = kLessonFinishedScored;
    LessonPercent[13] = 100;
    LessonState[12] = kLessonFinished;
    std::vector<uint8_t> shown;
    hl::wait(500);
    hl::checkpoint([&] { shown.assign(PixlaneBuffer, PixlaneBuffer + 64000); });
    hl::key(13);
    menu(0);
    // The tick's lowest point, at (x + 19, y + 5) of the entry's text.
    auto ticked = [&](int i) {
        const int x = i < 12 ? 1 : 160, y = 102 + 8 * (i % 12);
        return shown[(y + 5) * 320 + x + 19] != 0;
    };
    EXPECT_FALSE(ticked(2));
    EXPECT_TRUE(ticked(13));
    EXPECT_TRUE(ticked(12));
    EXPECT_FALSE(ticked(3));
    int percents = 0;
    for (const auto& t : hl::drawnTexts()) {
        if (t.x == 0 && t.y == 0) continue;  // measured
        if (t.text == "40") {
            EXPECT_EQ(t.x, PercentColumn(2) - TestLen("40"));
            ++percents;
        }
        if (t.text == "100") {
            EXPECT_EQ(t.y, 102 + 8 * 1);
            ++percents;
        }
    }
    EXPECT_EQ(percents, 2);
    // The widest title of each column leaves room for "100" after it.
    const int16_t shownLang = Lang;
    for (int lang = 0; lang < 5; ++lang)
        for (int i = 0; i < kLessonSlots; ++i) {
            Lang = static_cast<int16_t>(lang);
            EXPECT_LE((i < 12 ? 26 : 185) + TestLen(MenuTitle(i)) + 3,
                      PercentColumn(i) - TestLen("100"))
                << MenuTitle(i);
        }
    Lang = shownLang;
    for (int i = 0; i < kLessonSlots; ++i) LessonState[i] = LessonPercent[i] = 0;
}

// Delete asks whether to start afresh: no keeps everything, yes forgets the lessons' progress
// and the menu shows it at once.
TEST_F(Shell, DeleteAtTheMenuStartsAfreshAfterAYes) {
    for (char answer : {'n', 'y'}) {
        restart(false);
        ex11[0].points = 0;
        LessonState[0] = kLessonFinishedScored;
        LessonPercent[0] = 90;
        hl::wait(500);
        hl::extended(key::Delete);
        hl::wait(500);
        hl::key(answer);
        hl::wait(500);
        hl::clearDrawnTexts();
        hl::key(13);
        EXPECT_EQ(menu(0), 0);
        EXPECT_TRUE(drew(tmAfresh[1]));
        EXPECT_EQ(ex11[0].points, answer == 'y' ? 2 : 0);
        EXPECT_EQ(LessonState[0], answer == 'y' ? kLessonNone : kLessonFinishedScored);
    }
    ex11[0].points = 2;
    LessonState[0] = LessonPercent[0] = 0;
}

// The language screen frames the flag of the language chosen last time, and Enter takes it;
// the letters still choose, and without a language of last time Enter does nothing.
TEST_F(Shell, TheLanguageOfLastTimeIsFramedAndTakenByEnter) {
    restart(false);
    LastLang = 3;
    uint8_t frame = 0, elsewhere = 0;
    hl::wait(2000);
    hl::checkpoint([&] {
        frame = PixlaneBuffer[116 * 320 + 200];
        elsewhere = PixlaneBuffer[116 * 320 + 100];
    });
    hl::key(13);
    EXPECT_EQ(SelectLang(), 3);
    EXPECT_EQ(frame, 240);
    EXPECT_NE(elsewhere, 240);
    restart(false);
    hl::key('i');
    EXPECT_EQ(SelectLang(), 0);
    EXPECT_EQ(LastLang, 0);
    restart(false);
    LastLang = -1;
    hl::key(13);
    hl::key('f');
    EXPECT_EQ(SelectLang(), 2);
    LastLang = -1;
}

TEST(ShellTexts, EveryTextHasEveryLanguageInTheFontsCharacters) {
    testsupport::expectFontTexts(AllTexts, AllTextsCount);
}

TEST_F(Shell, MenuTitlesFitTheirColumnAndNumbersAreTheSameEverywhere) {
    for (int lang = 0; lang < 5; ++lang) {
        Lang = static_cast<int16_t>(lang);
        for (int i = 0; i < kLessonSlots; ++i)
            EXPECT_LE(TestLen(MenuTitle(i)), 134) << MenuTitle(i);
        EXPECT_STREQ(MenuTitle(22), "");
    }
    EXPECT_STREQ(MenuNumber(22), "");
    EXPECT_STREQ(MenuNumber(19), "10.");
}

}  // namespace
