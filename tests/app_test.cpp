// The exit path, the picture-file wrappers and the quit question.
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "app/app.h"
#include "app/credits.h"
#include "app/testi.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "support/learner.h"
#include "support/shell.h"
#include "support/sprfile.h"

namespace hl = platform::headless;
using testsupport::Shell;

namespace {

int exitStatus(int16_t status, std::string* printed) {
    testing::internal::CaptureStderr();
    int seen = 1000;
    try {
        myexit(status);
    } catch (const platform::Terminated& t) {
        seen = t.status;
    }
    *printed = testing::internal::GetCapturedStderr();
    return seen;
}

// The messages go to standard error.
TEST_F(Shell, FatalExitsPrintTheirMessageInTextModeAndEndWithTheStatus) {
    struct Case {
        int16_t status;
        const char* message;
    } cases[] = {
        {-1, "\n\tInsufficient Memory -1\n"}, {1, "\n\tInsufficient Memory 1\n"},
        {-2, "\n\tFile not found -2\n"},      {2, "\n\tFile not found 2\n"},
        {-3, "\n\tRead Error - Code -3\n"},   {3, "\n\tRead Error - Code 3\n"},
        {4, "\n  Error 4\n"},                 {-7, "\n  Error -7\n"},
    };
    for (const Case& c : cases) {
        restart();
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        std::string printed;
        EXPECT_EQ(exitStatus(c.status, &printed), c.status);
        EXPECT_EQ(printed, c.message);
        EXPECT_FALSE(platform::inGraphicsMode());
        EXPECT_EQ(PixlaneBuffer, nullptr);
        EXPECT_EQ(NSpriteDef, nullptr);
    }
}

// A fatal file error keeps its line and adds one naming the file and where it was looked for.
TEST_F(Shell, AFatalFileErrorNamesTheFileAndTheDataDirectories) {
    ASSERT_EQ(MyLoadGraph(".\\spr\\_missing.spr"), -2);
    std::string printed;
    EXPECT_EQ(exitStatus(-2, &printed), -2);
    EXPECT_EQ(printed, "\n\tFile not found -2\n\tspr/_missing.spr: missing or unusable; data "
                       "directories searched: " + platform::dataDirectory() + " (VELDARO_DATA)\n");
}

// A picture file that loads but lacks a picture the program draws (here one holding only its
// palette) is unusable: the program ends on the file-not-found path, naming the file.
TEST_F(Shell, APictureFileWithoutThePictureAskedForIsUnusable) {
    const std::string file =
        testsupport::writeTemp("palette_only.spr", testsupport::sprFile({}, {}));
    ASSERT_EQ(MyLoadGraph(file.c_str()), 0);
    NPictureMissing = PictureMissing;
    testing::internal::CaptureStderr();
    int status = 0;
    try {
        NPlotBlob(0, 0, 1);
    } catch (const platform::Terminated& t) {
        status = t.status;
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    NPictureMissing = nullptr;
    EXPECT_EQ(status, -2);
    EXPECT_EQ(printed.rfind("\n\tFile not found -2\n\t" + file + ": missing or unusable", 0), 0u)
        << printed;
}

TEST_F(Shell, WrappersRememberTheFileAndPointerToComeBackTo) {
    MSi = 20;
    ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
    EXPECT_STREQ(SprName, ".\\spr\\_board.spr");
    EXPECT_EQ(OldMsi, 20);
    NUMyLoadGraph();
    MSi = 2;
    ASSERT_EQ(NLoadGraph(".\\spr\\_ms.spr"), 0);
    EXPECT_EQ(MyReload(), 0);
    EXPECT_EQ(MSi, 20);
    EXPECT_EQ(NEntryCount() > 18, true);  // the lesson screen's file is back
    EXPECT_EQ(MyLoadGraph(".\\spr\\_missing.spr"), -2);
}

TEST_F(Shell, ExitLessLeavesABlackBufferAndNoFile) {
    ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
    NPlotBlob(0, 0, 1);
    hl::logDac(true);
    ExitLess();
    EXPECT_EQ(NSpriteDef, nullptr);
    EXPECT_EQ(std::count(PixlaneBuffer, PixlaneBuffer + 64000, 0), 64000);
    EXPECT_EQ(hl::dacLog().size(), 13u * 5);  // levels 255 down to 15
}

// The quit question in every language: the first letter of its yes word, in either case, quits
// through the credits with status 0; the no word's letter, another language's yes letter and an
// extended key come back to exactly the screen that was there. The box asks in the language.
TEST_F(Shell, QuitIsConfirmedWithTheYesLetterOfTheLanguage) {
    struct Case {
        int16_t lang;
        int key;
        bool quits;
    };
    std::vector<Case> cases = {{1, 0, false}};  // an extended key
    for (int16_t lang = 0; lang < kLanguages; ++lang) {
        const int yes = static_cast<unsigned char>(YL[lang][0]);
        const int no = static_cast<unsigned char>(NL[lang][0]);
        ASSERT_NE(std::toupper(yes), std::toupper(no)) << "yes and no share their letter: " << lang;
        cases.push_back({lang, std::tolower(yes), true});
        cases.push_back({lang, std::toupper(yes), true});
        cases.push_back({lang, std::tolower(no), false});
        if (std::toupper(yes) != 'Y') cases.push_back({lang, 'y', false});
    }
    for (const Case& c : cases) {
        restart();
        Lang = c.lang;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        NPlotBlob(0, 0, 1);
        NRefreshScreen();
        auto before = screen();
        std::vector<uint8_t> box;
        hl::wait(50);
        hl::checkpoint([&] { box = screen(); });
        if (c.key) hl::key(c.key); else hl::extended(platform::key::Delete);
        hl::key(' ');  // for the credits
        int status = -100;
        try {
            status = myexit(0);
        } catch (const platform::Terminated& t) {
            status = 1000 + t.status;
        }
        EXPECT_EQ(status, c.quits ? 1000 : 0) << c.lang << " " << c.key;
        for (const LangText* word : {&t0000end, &t0001end, &YL, &NL})
            EXPECT_TRUE(drew((*word)[c.lang])) << c.lang << " " << (*word)[c.lang];
        EXPECT_EQ(box[90 * 320 + 81], static_cast<uint8_t>(prcolbke));
        EXPECT_EQ(box[58 * 320 + 78], static_cast<uint8_t>(prcolare));
        if (!c.quits) {
            EXPECT_EQ(screen(), before);
            EXPECT_STREQ(SprName, ".\\spr\\_board.spr");
            EXPECT_TRUE(platform::kbhit());  // the space is still there
        } else {
            EXPECT_FALSE(platform::inGraphicsMode());
            EXPECT_TRUE(drew(credTitle[c.lang]));
        }
        while (platform::inGraphicsMode() && platform::kbhit()) platform::getch();
    }
}

TEST_F(Shell, EndThroughGetKeyAsksToQuitInTheBoxColoursOfTheScreen) {
    ASSERT_EQ(MyLoadGraph(".\\spr\\_menu.spr"), 0);
    prcolare = 172;
    prcolbke = 204;
    std::vector<uint8_t> box;
    hl::extended(platform::key::End);
    hl::wait(50);
    hl::checkpoint([&] { box = screen(); });
    hl::key('n');
    EXPECT_EQ(getKey(1), keycode::End);  // declined: End comes back like any key
    EXPECT_EQ(box[58 * 320 + 78], 172);
    EXPECT_EQ(box[60 * 320 + 80], 204);
}

// The quit box answered with the mouse: a click on the yes or no word answers, with the pointer
// shown in the box; a click elsewhere is the box's and is dropped, so nothing of it reaches the
// screen beneath once the box is gone.
TEST_F(Shell, TheQuitBoxIsAnsweredByAClickOnItsWordsAndKeepsItsClicks) {
    struct Case {
        int x, y;  // where the answering click falls
        int key;   // or the key that answers
        bool quits;
    } cases[] = {{95, 103, 0, true}, {125, 103, 0, false}, {0, 0, 'n', false}};
    for (const Case& c : cases) {
        restart();
        Lang = 1;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        SetMouseBound(150, 300, 150, 190);  // the screen's own bounds, away from the box
        const auto before = screen();
        bool pointerShown = false;
        testsupport::settle();
        testsupport::clickHot(160, 110);  // inside the box, on no word
        testsupport::settle();
        hl::checkpoint([&] { pointerShown = MAct == 1 || screen() != before; });
        if (c.key) hl::key(c.key); else testsupport::clickHot(c.x, c.y);
        testsupport::settle();
        hl::key(' ');  // for the credits
        int status = -100;
        try {
            status = myexit(0);
        } catch (const platform::Terminated& t) {
            status = 1000 + t.status;
        }
        EXPECT_EQ(status, c.quits ? 1000 : 0) << c.x;
        EXPECT_TRUE(pointerShown);
        if (c.quits) continue;
        EXPECT_EQ(xLb, 146);  // the bounds are the screen's again
        EXPECT_EQ(yBb, 186);
        int16_t state, presses, x, y;
        GetMousePress(0, state, presses, x, y);
        EXPECT_EQ(presses, 0);  // neither click reaches the screen beneath
    }
}

}  // namespace
