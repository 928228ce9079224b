// The text panel: lines, wrapping, counters and scores, the pauses and the message box.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app.h"
#include "app/panel.h"
#include "app/testi.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "platform/platform.h"
#include "support/shell.h"
#include "textvga/textvga.h"

namespace hl = platform::headless;
using testsupport::Shell;

namespace {

// Fixture for the tests below: a shell with the board picture loaded and drawn, and a text log
// that starts empty, so each test sees just what it writes itself.
class Panel : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        MSi = 20;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        NPlotBlob(0, 0, 1);
        NRefreshScreen();
        // Cleared last, so that text logged while the shell and the board are set up can't be
        // counted by a test.
        hl::clearDrawnTexts();
    }
    // What was written on the panel's lines (not the measuring, not the clearing).
    std::vector<hl::DrawnText> lines() const {
        std::vector<hl::DrawnText> out;
        for (const auto& t : hl::drawnTexts())
            if (t.x == 9 && t.y >= 82 && t.text.find_first_not_of(' ') != std::string::npos)
                out.push_back(t);
        return out;
    }
};

TEST_F(Panel, CounterAndScoreFormats) {
    struct Case {
        int16_t lang;
        void (*write)();
        const char* text;
        int y;
        uint8_t color;
    } cases[] = {
        {1, [] { _WriteExXdiY(3, 10); }, "Exer. 3 of 10", 154, 102},
        {0, [] { _WriteExXdiY(3, 10); }, "Eserc. 3 di 10", 154, 102},
        {1, [] { WriteScoreEnd(12, 85); }, "Tot.12 Perc.85", 162, 102},
        {1, [] { _WriteScore(7, 12, 66); }, "Exer. points 7", 162, 102},
        {3, [] { _WriteScore(7, 12, 66); }, "Tot.12 Proz.66", 170, 102},
    };
    for (const Case& c : cases) {
        hl::clearDrawnTexts();
        Lang = c.lang;
        c.write();
        auto written = lines();
        // Searched by text, not by index: the same _WriteScore call is expected to give a text at
        // y 162 in one case and at y 170 in another.
        auto it = std::find_if(written.begin(), written.end(),
                               [&](const hl::DrawnText& t) { return t.text == c.text; });
        // Must stop the test on a miss, since the iterator is dereferenced next.
        ASSERT_NE(it, written.end()) << c.text;
        EXPECT_EQ(it->y, c.y) << c.text;
        EXPECT_EQ(it->color, c.color) << c.text;
    }
}

TEST_F(Panel, WrTxtKeepsToLinesOneToThirteenAndToTheWidth) {
    auto before = std::vector<uint8_t>(PixlaneBuffer, PixlaneBuffer + 64000);
    EXPECT_EQ(WrTxt(0, "Hello"), 0);
    EXPECT_EQ(WrTxt(14, "Hello"), 0);
    EXPECT_EQ(WrTxt(5, ""), 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), PixlaneBuffer));
    WrTxt(13, "Hello");
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].y, 178);

    hl::clearDrawnTexts();
    std::string fifty(50, 'm');
    int16_t w = WrTxt(1, fifty.c_str());
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_LE(w, 94);
    EXPECT_LT(lines()[0].text.size(), 39u);
    // One more letter would pass 94 pixels, so the text was cut at the longest length that fits
    // and not earlier.
    EXPECT_EQ(TestLen((lines()[0].text + "m").c_str()) > 94, true);
    std::string dots(50, '.');
    WrTxt(2, dots.c_str());
    EXPECT_EQ(lines().back().text.size(), 39u);  // narrow characters: the 39-character cut
}

TEST_F(Panel, WrappingKeepsLinesWithinThePanelAndStopsAtLineThirteen) {
    const char* text =
        "The rook moves along ranks and files as far as it likes, but it cannot jump over "
        "other pieces standing in its way on the board";
    MyTxt(12, text);
    auto written = lines();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].y, 170);
    EXPECT_EQ(written[1].y, 178);
    EXPECT_EQ(written[0].text.rfind("The rook", 0), 0u);

    hl::clearDrawnTexts();
    MyTxt(1, text);
    std::string joined;
    for (const auto& t : lines()) {
        EXPECT_LE(TestLen(t.text.c_str()), 94) << t.text;
        // Joining the lines with single spaces must give the text back exactly, which shows that
        // no word is lost, repeated or split at a break.
        joined += (joined.empty() ? "" : " ") + t.text;
    }
    EXPECT_EQ(joined, text);
    EXPECT_GE(lines().size(), 4u);
}

TEST_F(Panel, AWordWiderThanThePanelStandsAloneAndTheWrapEnds) {
    MyTxt(1, "go Wiederholungsuebungsaufgabenstellung now");
    auto written = lines();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].text, "go");
    // The long word gets a line of its own, cut to the panel's width, and the wrap still goes on
    // to the word after it.
    EXPECT_LE(TestLen(written[1].text.c_str()), 94);
    EXPECT_EQ(written[2].text, "now");
}

// One scripted input and the result a pause should give for it; the script is queued before the
// pause is called.
struct PauseCase {
    const char* what;
    void (*input)();
    Result result;
};

TEST_F(Panel, ContinuePauseResults) {
    PauseCase cases[] = {
        {"plain key", [] { hl::key('a'); }, Result::Nothing},
        {"Enter", [] { hl::key(13); }, Result::Nothing},
        {"Ctrl+Enter", [] { hl::key(10); }, Result::Ok},
        {"Ctrl+Right", [] { hl::extended(platform::key::CtrlRight); }, Result::Forward},
        {"help", [] { hl::key('?'); }, Result::Help},
        {"Alt+M", [] { hl::extended(platform::key::AltM); }, Result::Menu},
        {"click on OK", [] { testsupport::clickHot(20, 50); }, Result::Ok},
        {"click on the board", [] { testsupport::clickHot(200, 100); }, Result::Nothing},
    };
    for (const PauseCase& c : cases) {
        // The delay makes the input arrive while the pause is already running, not before it.
        hl::wait(100);
        c.input();
        EXPECT_EQ(getContinueSosp(), c.result) << c.what;
    }
}

TEST_F(Panel, ContinuePromptBlinksEveryFifteenTicks) {
    hl::wait(3000);  // about 55 ticks: the prompt is written at 0, 30 and 60 ticks... and hidden between
    hl::key('a');
    EXPECT_EQ(getContinueSosp(), Result::Nothing);
    auto n = std::count_if(hl::drawnTexts().begin(), hl::drawnTexts().end(),
                           [](const hl::DrawnText& t) { return t.text == "press any key" && t.y == 178; });
    // With 15 ticks shown and 15 hidden, the key at about tick 55 falls in the second hidden
    // stretch (45 to 60), after the writings at 0 and 30.
    EXPECT_EQ(n, 2);
}

TEST_F(Panel, RepeatOrContinueIgnoresTheOtherIcons) {
    // Keys come apart: each wait for an icon first throws away input that is already waiting.
    for (int k : {int{10}, int{'?'}, int{'!'}}) {
        hl::wait(400);
        hl::key(k);
    }
    hl::wait(400);
    hl::extended(platform::key::CtrlLeft);
    // The three keys queued first must be passed over without ending the wait; only Ctrl+Left
    // does.
    EXPECT_EQ(OkContinue(), Result::Back);
    EXPECT_TRUE(drew("Left Arrow"));
    hl::wait(400);
    hl::key(10);
    hl::wait(400);
    hl::extended(platform::key::AltM);
    EXPECT_EQ(OkContinue(), Result::Menu);
}

TEST_F(Panel, SecondSeriesIsOfferedWithOkOnly) {
    PauseCase cases[] = {
        {"Ctrl+Enter", [] { hl::key(10); }, Result::Back},
        {"click on OK", [] { testsupport::clickHot(20, 50); }, Result::Back},
        {"a key", [] { hl::key('x'); }, Result::Forward},
        {"help", [] { hl::key('?'); }, Result::Forward},
        {"Alt+M", [] { hl::extended(platform::key::AltM); }, Result::Menu},
    };
    // OK goes back and the menu key leads to the menu, while other input, even the help key,
    // counts as a refusal and goes forward.
    for (const PauseCase& c : cases) {
        hl::wait(100);
        c.input();
        EXPECT_EQ(SeconSerie(), c.result) << c.what;
    }
}

TEST_F(Panel, VerdictsBlinkThreeTimesOnLineNine) {
    RispWrong();
    auto written = lines();
    // Three writings of the same text; the blanks between them are filtered out by lines().
    ASSERT_EQ(written.size(), 3u);
    for (const auto& t : written) {
        EXPECT_EQ(t.text, "WRONG !");
        EXPECT_EQ(t.y, 146);
    }
    EXPECT_EQ(TextSlots[0].color, 69);  // colour set back
}

// A key during the blinking ends it at once and stays for the next read; a click ends it too
// and is taken, so it is not a pick on the exercise that follows.
TEST_F(Panel, AKeyOrClickEndsTheBlinkingAtOnce) {
    hl::wait(300);
    hl::key('e');
    uint64_t t0 = hl::nowMicros();
    RispOk();
    // The key comes at 300 ms, so returning before 350 ms, with a single writing logged, means the
    // blinking was cut short.
    EXPECT_LT(hl::nowMicros() - t0, 350000u);
    EXPECT_EQ(lines().size(), 1u);
    ASSERT_TRUE(platform::kbhit());
    EXPECT_EQ(platform::getch(), 'e');

    hl::wait(600);
    testsupport::clickHot(200, 100);
    t0 = hl::nowMicros();
    RispWrong();
    EXPECT_LT(hl::nowMicros() - t0, 800000u);
    // The lower bound shows that the blinking was still going on when the click came at 600 ms.
    EXPECT_GE(hl::nowMicros() - t0, 600000u);
    EXPECT_EQ(MousePress(), 0);
    EXPECT_EQ(TextSlots[0].color, 69);
}

TEST_F(Panel, MessageBoxIsCentredOnItsTextAndLeavesTheScreenAsItWas) {
    const char* message = "Illegal move";
    int16_t w = TestLen(message);
    auto before = screen();
    std::vector<uint8_t> shown;
    hl::wait(50);
    // Taken while SendMsg waits for its key, the one moment when the box is on the screen.
    hl::checkpoint([&] { shown = screen(); });
    hl::key('x');
    SendMsg(message);
    // The box reaches 20 pixels past the text on both sides of x 160: a width of 80 gives 100 and
    // 220.
    int x1 = 160 - w / 2 - 20, x2 = 180 + w / 2;
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[70 * 320 + x1], 102);
    EXPECT_EQ(shown[130 * 320 + x2], 102);
    EXPECT_EQ(shown[100 * 320 + x1 + 1], prcolbke);
    EXPECT_NE(shown[100 * 320 + x1 - 1], 102);
    // Closing the box restores the screen, keeps the board as the current sprite file and uses up
    // the key.
    EXPECT_EQ(screen(), before);
    EXPECT_STREQ(SprName, ".\\spr\\_board.spr");
    EXPECT_FALSE(platform::kbhit());
}

TEST_F(Panel, SavedPanelComesBack) {
    WrTxt(1, "Before");
    auto before = std::vector<uint8_t>(PixlaneBuffer, PixlaneBuffer + 64000);
    // The order matters: the panel is saved before it is cleared and written on, so the restore
    // must bring back "Before" and remove "During".
    SaveTable();
    ClearTable();
    WrTxt(2, "During");
    RestoreTable();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), PixlaneBuffer));
    EXPECT_EQ(BuffTable, nullptr);
}

}  // namespace
