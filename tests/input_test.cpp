// The input services on the headless machine: keys, icons, square picks with the mouse and the
// keyboard cursor, moves, yes/no answers and the square-name field.
#include "input/input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/testi.h"
#include "board/board.h"
#include "board/pick.h"
#include "gfx/gfx.h"
#include "input/mouse.h"
#include "platform/headless/headless.h"
#include "support/sprfile.h"
#include "textvga/charmap.h"
#include "textvga/textvga.h"

namespace hl = platform::headless;
using namespace testsupport;

namespace {

constexpr uint8_t kIconColor = 200;  // picture 14 + i is drawn in colour 200 + i

// A lesson-like picture file: pictures 1..13 small squares, 14..18 the pressed icons
// (20 x 20 in colours 200..204), 19 nothing much, 20 the 9 x 9 pointer in colour 40.
std::string lessonFile() {
    std::vector<std::vector<uint8_t>> streams;
    for (int n = 1; n <= 20; ++n) {
        if (n >= 14 && n <= 18)
            streams.push_back(runStream(solid(20, 20, kIconColor + n - 14)));
        else if (n == 20)
            streams.push_back(runStream(solid(9, 9, 40)));
        else
            streams.push_back(runStream(solid(3, 3, n)));
    }
    std::array<uint8_t, 768> pal{};
    // The shell keeps the current file's path in 25 characters: a short one, so that the quit
    // box can give the file back.
    std::string path = "/tmp/vl" + std::to_string(getpid() % 100000) + ".spr";
    std::vector<uint8_t> bytes = sprFile(pal, streams);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// A font whose glyphs are all 5 wide and solid shade 1.
std::string fontFile() {
    std::vector<uint8_t> f = {8, 8, static_cast<uint8_t>(kMaxGlyphs), 0, 0};
    f.insert(f.end(), 64 * kMaxGlyphs, 1);
    f.insert(f.end(), kMaxGlyphs, 5);
    return writeTemp("font.chv", f);
}

// The driver position that puts the hot spot on (x, y).
void moveHot(int x, int y) {
    hl::mouseMove(x - 4, y - 4);
}
// A click, and a pause so the next event comes in a later poll.
void clickHot(int x, int y) {
    hl::click(x - 4, y - 4);
    hl::wait(100);
}
// The middle of a square.
int midX(int square) {
    return getX(static_cast<int16_t>(square)) + 10;
}
int midY(int square) {
    return getY(static_cast<int16_t>(square)) + 11;
}
void clickSquare(int square) {
    clickHot(midX(square), midY(square));
}

void ext(int scan) {
    hl::extended(scan);
}

class Input : public testing::Test {
  protected:
    void start(bool mouse) {
        hl::start(mouse);
        ASSERT_EQ(NInitGraph(), 0);
        textgraf_init();
        ASSERT_EQ(loadtextfont(1, fontFile().c_str(), 1), 0);
        settextcolorvga(1, 0, 0);
        StartMouse();
        MSi = 20;
        ASSERT_EQ(MyLoadGraph(lessonFile().c_str()), 0);
        for (int i = 0; i < 64000; ++i) PixlaneBuffer[i] = static_cast<uint8_t>(i % 13);
        NRefreshScreen();
        before.assign(PixlaneBuffer, PixlaneBuffer + 64000);
        // The board records: an empty board of our own.
        savedBoard = BrdCnf;
        BrdCnf = board.data();
        for (SquareRec& s : board) {
            s.piece = -1;
            s.mark = 255;
        }
        Sq_Hot = OldSq_Hot = mouse ? 70 : 0;
        Lang = 1;
        QuitRequest = AskToQuit;
        MenuReq = 0;
    }
    void SetUp() override { start(true); }
    void TearDown() override {
        BrdCnf = savedBoard;
        NUnLoadGraph();
        donetext();
        NOffGraph();
    }
    bool bufferAsBefore() { return std::memcmp(PixlaneBuffer, before.data(), 64000) == 0; }

    std::vector<uint8_t> before;
    std::vector<SquareRec> board = std::vector<SquareRec>(128);
    SquareRec* savedBoard = nullptr;
};

class NoMouseInput : public Input {
  protected:
    void SetUp() override { start(false); }
};

// ---- Keys ----------------------------------------------------------------------------------

TEST_F(Input, KeysAreDecodedToCharactersAndScanCodes) {
    EXPECT_EQ(getKey(0), 0);  // nothing waiting
    hl::key('a');
    hl::key(0xE9);
    hl::key(10);
    ext(0x48);
    ext(0x73);
    EXPECT_EQ(getKey(1), 'a');
    EXPECT_EQ(getKey(1), -23);  // a signed byte widened
    EXPECT_EQ(getKey(1), keycode::CtrlEnter);
    EXPECT_EQ(getKey(1), keycode::Up);
    EXPECT_EQ(getKey(1), keycode::CtrlLeft);
}

TEST_F(Input, AltMSetsTheMenuRequestForOneKey) {
    ext(0x32);
    hl::key('x');
    EXPECT_EQ(getKey(1), keycode::AltM);
    EXPECT_EQ(MenuReq, 1);
    EXPECT_EQ(MenuR(), 1);  // pending: no key is read
    EXPECT_EQ(getKey(1), 'x');
    EXPECT_EQ(MenuReq, 0);
    // MenuR takes one waiting key: another key is lost, Alt+M is the request.
    hl::key('y');
    hl::wait(5);
    ext(0x32);
    hl::key('z');
    platform::kbhit();
    EXPECT_EQ(MenuR(), 0);
    hl::wait(10);
    while (!platform::kbhit()) {
    }
    EXPECT_EQ(MenuR(), 1);
    EXPECT_EQ(getKey(1), 'z');
}

TEST_F(Input, KeyPressTakesAWaitingPressAndKey) {
    EXPECT_EQ(KeyPress(), 0);
    hl::press();
    hl::key('q');
    platform::kbhit();
    platform::kbhit();
    EXPECT_EQ(KeyPress(), 1);
    EXPECT_FALSE(platform::kbhit());
    EXPECT_EQ(MousePress(), 0);
    for (Result icon : {Result::Ok, Result::Answer, Result::Menu}) EXPECT_TRUE(IsIcon(icon));
    for (Result other : {SquareResult(63), Result::Nothing, Result::Move, Result::Yes})
        EXPECT_FALSE(IsIcon(other));
}

// A look at waiting input (a fade asking whether to end) leaves the press and the key for the
// screen that reads next, so a click during a fade still does what it does there; InputCame
// takes the press.
TEST_F(Input, ALookAtWaitingInputLeavesThePressAndTheKey) {
    EXPECT_EQ(InputWaiting(), 0);
    hl::press();
    platform::kbhit();
    EXPECT_EQ(InputWaiting(), 1);
    EXPECT_EQ(InputWaiting(), 1);
    EXPECT_EQ(MousePress(), 1);
    EXPECT_EQ(InputWaiting(), 0);
    hl::key('q');
    platform::kbhit();
    EXPECT_EQ(InputWaiting(), 1);
    EXPECT_TRUE(platform::kbhit());
    getKey(0);
    hl::press();
    platform::kbhit();
    EXPECT_EQ(InputWaiting(), 1);
    EXPECT_EQ(InputCame(), 1);
    EXPECT_EQ(InputWaiting(), 0);
}

// End asks to quit wherever keys are read; declining comes back to the same wait.
TEST_F(Input, EndAsksToQuitAndDecliningGoesOn) {
    std::string ms = std::string(VELDARO_TEST_DATA) + "/spr/_ms.spr";
    setenv("VELDARO_DATA", VELDARO_TEST_DATA, 0);
    if (!std::filesystem::exists(ms) || platform::dataPath(".\\spr\\_ms.spr") != ms)
        GTEST_SKIP() << "no generated message pictures";
    hl::clearDrawnTexts();
    ext(0x4F);
    hl::wait(20);  // nothing typed ahead for End to throw away
    hl::key('n');
    hl::key(10);
    EXPECT_EQ(getMouseIcon(), Result::Ok);
    bool asked = false;
    for (const auto& t : hl::drawnTexts()) asked |= t.text == "Quit";
    EXPECT_TRUE(asked);
    EXPECT_STREQ(SprName, lessonFile().c_str());  // the lesson's file is back
    EXPECT_NE(NSpriteDef, nullptr);
    // Answering yes ends the program with status 0 (after the credits, which wait for a key).
    ext(0x4F);
    hl::wait(20);
    hl::key('y');
    hl::wait(20);
    hl::key(' ');
    try {
        getKey(1);
        ADD_FAILURE() << "End and yes did not end the program";
    } catch (const platform::Terminated& t) {
        EXPECT_EQ(t.status, 0);
    } catch (const hl::ScriptExhausted&) {
        ADD_FAILURE() << "the quit request kept waiting";
    }
    ASSERT_EQ(NInitGraph(), 0);  // the exit gave the buffer back; TearDown expects one
}

TEST_F(Input, EndThrowsAwayOneCharacterTypedAhead) {
    std::string ms = std::string(VELDARO_TEST_DATA) + "/spr/_ms.spr";
    setenv("VELDARO_DATA", VELDARO_TEST_DATA, 0);
    if (!std::filesystem::exists(ms) || platform::dataPath(".\\spr\\_ms.spr") != ms)
        GTEST_SKIP() << "no generated message pictures";
    ext(0x4F);
    hl::key('x');  // already waiting when End is read: dropped
    hl::key('n');
    EXPECT_EQ(getKey(1), keycode::End);
    EXPECT_FALSE(platform::kbhit());
}

// ---- Icons ---------------------------------------------------------------------------------

TEST_F(Input, ClicksHitTheIconRectanglesAndNotTheGaps) {
    using enum Result;
    struct Case {
        int x, y;
        Result code;
    } cases[] = {
        {5, 40, Ok},
        {48, 65, Ok},
        {51, 40, Back},
        {75, 65, Back},
        {80, 40, Forward},
        {104, 65, Forward},
        {51, 11, Help},
        {75, 36, Help},
        {80, 11, Answer},
        {104, 36, Answer},
        {49, 50, Nothing},
        {50, 50, Nothing},
        {76, 50, Nothing},
        {79, 50, Nothing},
        {60, 37, Nothing},
        {60, 39, Nothing},
        {4, 50, Nothing},
        {105, 20, Nothing},
        {90, 66, Nothing},
        // The Veldaro name plate asks for the menu, as Alt+M does.
        {20, 20, Menu},
        {5, 11, Menu},
        {48, 36, Menu},
        {4, 20, Nothing},
        {49, 20, Nothing},
        {20, 38, Nothing},
    };
    for (const Case& c : cases) {
        MenuReq = 0;
        clickHot(c.x, c.y);
        // Polls until the click came (a click on nothing leaves every poll at 70).
        Result got = Result::Nothing;
        for (int k = 0; k < 40 && got == Result::Nothing; ++k) got = _getMouseIcon();
        EXPECT_EQ(got, c.code) << c.x << "," << c.y;
        EXPECT_EQ(MenuReq, c.code == Result::Menu ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(_getMouseIcon(), Result::Nothing);  // the release
        EXPECT_TRUE(bufferAsBefore());
    }
}

TEST_F(Input, APressedIconShowsItsPictureForAQuarterSecond) {
    struct Case {
        int16_t (*test)(int16_t, int16_t);
        int x, y;    // a point inside
        int px, py;  // where its picture goes
        uint8_t color;
    } cases[] = {{TestOK, 10, 50, 5, 40, 200},
                 {TestARRSX, 60, 50, 51, 40, 201},
                 {TestARRDX, 90, 50, 80, 40, 202},
                 {TestHELP, 60, 20, 51, 11, 203},
                 {TestRISP, 90, 20, 80, 11, 204}};
    for (const Case& c : cases) {
        const int spot = (c.py + 5) * 320 + c.px + 5;
        uint8_t seen = 0;
        hl::checkpoint([&] { seen = platform::videoContents()[spot]; });  // during the pause
        uint64_t t0 = hl::nowMicros();
        EXPECT_EQ(c.test(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)), 1);
        EXPECT_EQ(seen, c.color);
        EXPECT_GE(hl::nowMicros() - t0, 250000u);
        EXPECT_TRUE(bufferAsBefore());
        EXPECT_EQ(platform::videoContents()[spot], before[spot]);
        // A point outside shows nothing.
        EXPECT_EQ(c.test(static_cast<int16_t>(c.x), 0), 0);
    }
}

TEST_F(Input, GetMouseIconWaitsForAnIconKeyOrClick) {
    // Enter, other keys and clicks beside the icons are not icons.
    hl::key(13);
    hl::key('x');
    clickHot(49, 50);
    hl::key(10);
    EXPECT_EQ(getMouseIcon(), Result::Ok);
    struct Case {
        bool extended;
        int key;
        Result code;
    } keys[] = {{true, 0x73, Result::Back},    {true, 0x74, Result::Forward},
                {false, '?', Result::Help},    {false, '!', Result::Answer},
                {true, 0x32, Result::Menu},    {true, 0x4B, Result::Back},
                {true, 0x4D, Result::Forward}, {false, 27, Result::Menu}};  // Left, Right, Escape
    for (const Case& c : keys) {
        hl::wait(10);
        c.extended ? ext(c.key) : hl::key(c.key);
        EXPECT_EQ(getMouseIcon(), c.code) << c.key;
    }
}

TEST_F(Input, GetMouseIconDropsStaleInputFirst) {
    hl::key('!');  // typed before the question: thrown away
    hl::wait(10);
    hl::key('?');
    platform::kbhit();
    EXPECT_EQ(getMouseIcon(), Result::Help);
}

TEST_F(Input, OnePollReportsIdleNothingOrAnIcon) {
    EXPECT_EQ(__getMouseIcon(), Result::Idle);
    hl::key('x');
    platform::kbhit();
    EXPECT_EQ(__getMouseIcon(), Result::Nothing);
    clickHot(77, 50);
    platform::kbhit();
    EXPECT_EQ(__getMouseIcon(), Result::Nothing);
    EXPECT_EQ(__getMouseIcon(), Result::Idle);
    clickHot(100, 20);
    platform::kbhit();
    EXPECT_EQ(__getMouseIcon(), Result::Answer);
    ext(0x32);
    while (!platform::kbhit()) {
    }
    EXPECT_EQ(__getMouseIcon(), Result::Menu);
}

// ---- Squares -------------------------------------------------------------------------------

// The keyboard cursor without a mouse: each case starts on a square, presses arrows, picks.
TEST_F(NoMouseInput, TheCursorStaysOnTheBoard) {
    struct Case {
        int start;
        std::vector<int> arrows;
        int end;
    } cases[] = {
        {56, {0x48}, 56},
        {63, {0x48}, 63},
        {60, {0x48}, 60},  // Up on rank 8
        {0, {0x50}, 0},
        {7, {0x50}, 7},  // Down on rank 1
        {7, {0x4D}, 8},  // Right from H1 to A2
        {8, {0x4B}, 7},
        {0, {0x4B}, 0},
        {63, {0x4D}, 63},  // ends of the board
        {0, {0x48, 0x48, 0x4D}, 17},
        {27, {0x50, 0x4B}, 18},
        {70, {0x48}, 18},  // no square: back where it stood last (the case before), not moved
    };
    for (const Case& c : cases) {
        Sq_Hot = OldSq_Hot = static_cast<int16_t>(c.start);
        for (int a : c.arrows) ext(a);
        ext(0x52);  // Insert picks the cursor's square
        EXPECT_EQ(getMouseSquare(), SquareResult(static_cast<int16_t>(c.end)))
            << "from " << c.start;
        EXPECT_EQ(Sq_Hot, c.end);
        EXPECT_TRUE(bufferAsBefore()) << "from " << c.start;  // the frame is off again
        for (int s = 0; s < 64; ++s) ASSERT_EQ(HotBuff[s], nullptr);
    }
}

TEST_F(NoMouseInput, TheCursorFrameFollowsTheArrows) {
    Sq_Hot = OldSq_Hot = 0;
    ext(0x4D);
    uint8_t onA1 = 0, onB1 = 0;
    hl::checkpoint([&] {
        onA1 = platform::videoContents()[getY(0) * 320 + getX(0)];
        onB1 = platform::videoContents()[getY(1) * 320 + getX(1)];
    });
    ext(0x52);
    EXPECT_EQ(getMouseSquare(), SquareResult(1));
    EXPECT_EQ(onA1, before[getY(0) * 320 + getX(0)]);
    EXPECT_EQ(onB1, kCursorColor);
    // The cursor comes back where it was left, and icons and the menu key still answer.
    ext(0x4D);
    hl::key('!');
    EXPECT_EQ(getMouseSquare(), Result::Answer);
    EXPECT_EQ(Sq_Hot, 2);
    hl::key(13);  // Enter and Space pick the square like Insert; plain Enter is not OK
    EXPECT_EQ(getMouseSquare(), SquareResult(2));
    hl::key(' ');
    EXPECT_EQ(getMouseSquare(), SquareResult(2));
    ext(0x32);
    EXPECT_EQ(getMouseSquare(), Result::Menu);
    hl::key(27);  // Escape asks for the menu like Alt+M
    EXPECT_EQ(getMouseSquare(), Result::Menu);
    EXPECT_TRUE(bufferAsBefore());
}

TEST_F(Input, ClicksPickSquaresAndIcons) {
    clickSquare(28);
    EXPECT_EQ(getMouseSquare(), SquareResult(28));
    // A click on a shared border goes to the lower square.
    clickHot(getX(1) - 2, getY(1) + 5);
    EXPECT_EQ(getMouseSquare(), SquareResult(0));
    // A click on neither the board nor an icon does nothing; an icon answers.
    clickHot(120, 100);
    clickHot(20, 50);
    EXPECT_EQ(getMouseSquare(), Result::Ok);
    EXPECT_EQ(Sq_Hot, 70);
    EXPECT_TRUE(bufferAsBefore());
}

TEST_F(Input, ThePointerMovesTheCursorAndTheArrowsWorkWhileItRests) {
    moveHot(midX(28), midY(28));
    hl::wait(100);
    ext(0x4D);
    hl::wait(100);
    ext(0x48);
    ext(0x52);
    EXPECT_EQ(getMouseSquare(), SquareResult(37));
    // Moving the pointer takes the cursor back.
    moveHot(midX(10), midY(10));
    hl::wait(100);
    ext(0x52);
    EXPECT_EQ(getMouseSquare(), SquareResult(10));
    // Insert with the pointer off the board gives no square.
    moveHot(120, 100);
    hl::wait(100);
    ext(0x52);
    EXPECT_EQ(getMouseSquare(), Result::Nothing);
    EXPECT_TRUE(bufferAsBefore());
}

// ---- Moves ---------------------------------------------------------------------------------

TEST_F(Input, AMoveIsAPieceAndATarget) {
    board[12].piece = kWhitePawn;
    board[6].piece = kWhiteKnight;
    int16_t from = -1, to = -1;
    // An empty square first is ignored; the selected piece again drops the selection.
    clickSquare(20);
    clickSquare(12);
    clickSquare(12);
    clickSquare(6);
    clickHot(120, 100);  // nothing: ignored while a piece is selected
    clickSquare(21);
    EXPECT_EQ(getMove(from, to), Result::Move);
    EXPECT_EQ(from, 6);
    EXPECT_EQ(to, 21);
    EXPECT_EQ(LightSquare, -1);
    EXPECT_TRUE(bufferAsBefore());
    // An icon while a piece is selected drops it and answers.
    clickSquare(12);
    uint8_t framed = 0;
    hl::checkpoint([&] { framed = PixlaneBuffer[getY(12) * 320 + getX(12)]; });
    clickHot(60, 20);
    EXPECT_EQ(getMove(from, to), Result::Help);
    EXPECT_EQ(framed, kLightColor);
    EXPECT_EQ(LightSquare, -1);
    EXPECT_TRUE(bufferAsBefore());
    // An icon first answers at once.
    hl::key('!');
    EXPECT_EQ(getMove(from, to), Result::Answer);
}

TEST_F(NoMouseInput, AMoveFromTheKeyboard) {
    board[12].piece = kWhitePawn;
    Sq_Hot = OldSq_Hot = 4;
    int16_t from = -1, to = -1;
    ext(0x52);  // E1: empty, ignored
    ext(0x48);
    ext(0x52);  // E2: selected
    ext(0x48);
    ext(0x48);
    ext(0x52);  // E4
    EXPECT_EQ(getMove(from, to), Result::Move);
    EXPECT_EQ(from, 12);
    EXPECT_EQ(to, 28);
    EXPECT_TRUE(bufferAsBefore());
}

// ---- Yes or no -----------------------------------------------------------------------------

TEST_F(Input, YesAndNoLettersInEveryLanguage) {
    using enum Result;
    struct Case {
        int lang;
        char key;
        Result answer;
    } cases[] = {
        {0, 'S', Yes}, {0, 's', Yes}, {0, 'N', No}, {0, 'Y', Nothing},
        {1, 'Y', Yes}, {1, 'y', Yes}, {1, 'N', No}, {1, 'S', Nothing},
        {2, 'O', Yes}, {2, 'o', Yes}, {2, 'N', No}, {2, 'Y', Nothing},
        {3, 'J', Yes}, {3, 'j', Yes}, {3, 'n', No}, {3, 'Y', Nothing},
        {4, 'S', Yes}, {4, 's', Yes}, {4, 'N', No}, {4, 'O', Nothing},
    };
    for (const Case& c : cases) {
        Lang = static_cast<int16_t>(c.lang);
        hl::clearDrawnTexts();
        hl::key(c.key);
        ext(0x32);  // answers when the letter did not
        Result expected = c.answer == Result::Nothing ? Result::Menu : c.answer;
        EXPECT_EQ(getYN(), expected) << c.lang << " " << c.key;
        while (platform::kbhit()) platform::getch();
        hl::key(c.key);
        ext(0x32);
        EXPECT_EQ(getYNSosp(), expected) << c.lang << " " << c.key;
        while (platform::kbhit()) platform::getch();
        EXPECT_TRUE(bufferAsBefore());
    }
}

TEST_F(Input, TheBoxShowsTheWordsAndPutsBackWhatItCovered) {
    Lang = 3;
    hl::clearDrawnTexts();
    uint8_t yesFrame = 0, yesInside = 0, gap = 0;
    hl::checkpoint([&] {
        const uint8_t* v = platform::videoContents();
        yesFrame = v[69 * 320 + 9];
        yesInside = v[78 * 320 + 50];
        gap = v[75 * 320 + 55];
    });
    hl::key('j');
    EXPECT_EQ(getYN(), Result::Yes);
    EXPECT_EQ(yesFrame, 115);
    EXPECT_EQ(yesInside, 105);
    EXPECT_EQ(gap, before[75 * 320 + 55]);
    const auto& texts = hl::drawnTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Ja");
    EXPECT_EQ(texts[0].x, 11);
    EXPECT_EQ(texts[0].y, 71);
    EXPECT_EQ(texts[0].color, 102);
    EXPECT_EQ(texts[0].background, 105);
    EXPECT_EQ(texts[1].text, "Nein");
    EXPECT_EQ(texts[1].x, 62);
    EXPECT_EQ(TextSlots[0].color, 69);
    EXPECT_EQ(TextSlots[0].back, 0);
    EXPECT_TRUE(bufferAsBefore());
    EXPECT_EQ(std::memcmp(platform::videoContents(), before.data(), 64000), 0);
}

TEST_F(Input, ClicksOnTheButtons) {
    using enum Result;
    struct Case {
        int x, y;
        Result yn, sosp;  // Nothing: nothing, the next click answers
    } cases[] = {
        {9, 71, Yes, Yes},          {50, 80, Yes, Yes},         {51, 75, Nothing, Nothing},
        {59, 75, Nothing, Nothing}, {60, 75, No, No},           {102, 71, No, No},
        {30, 70, Nothing, Nothing}, {30, 81, Nothing, Nothing}, {20, 50, Ok, Nothing},
        {90, 20, Answer, Nothing},
    };
    for (const Case& c : cases) {
        for (bool sosp : {false, true}) {
            clickHot(c.x, c.y);
            clickHot(100, 75);  // no
            Result want = sosp ? c.sosp : c.yn;
            EXPECT_EQ(sosp ? getYNSosp() : getYN(), want != Nothing ? want : No)
                << c.x << "," << c.y;
            // The click not used is still waiting; take it.
            if (want != Nothing) {
                int16_t st, pr, x, y;
                for (int i = 0; i < 4; ++i) GetMousePress(0, st, pr, x, y);
            }
        }
    }
}

TEST_F(Input, OnlyTheYesNoBoxWithIconsAnswersIconKeys) {
    hl::key('!');
    EXPECT_EQ(getYN(), Result::Answer);
    hl::key('!');
    hl::key(10);
    ext(0x73);
    hl::key('n');
    EXPECT_EQ(getYNSosp(), Result::No);
}

// ---- The square-name field -----------------------------------------------------------------

struct FieldCase {
    const char* name;
    std::vector<int> keys;  // plain keys; values above 255 are extended scan codes << 8
    Result result;
    const char* text;
};

TEST_F(Input, TheSquareNameFieldEditsAndConfirms) {
    std::vector<FieldCase> cases = {
        {"typed and confirmed", {'e', '4', 13}, Result::Ok, "E4"},
        {"Ctrl+Enter confirms too", {'H', '8', 10}, Result::Ok, "H8"},
        {"Enter before the field is full", {'e', 13, '2', 13}, Result::Ok, "E2"},
        {"letters and digits outside the board",
         {'i', 'z', '9', '0', 'a', 'x', '1', 13},
         Result::Ok,
         "A1"},
        {"a full field takes no more", {'a', '1', 'b', 13}, Result::Ok, "A1"},
        {"backspace", {'a', 8, 'b', '2', 13}, Result::Ok, "B2"},
        {"Ctrl+Backspace", {'a', '1', 127, '3', 13}, Result::Ok, "A3"},
        {"Escape clears the field", {'c', 27, 'd', '5', 13}, Result::Ok, "D5"},
        {"help", {'c', '?'}, Result::Help, "C"},
        {"answer", {'!'}, Result::Answer, ""},
        {"back", {0x7300}, Result::Back, ""},
        {"forward", {'g', 0x7400}, Result::Forward, "G"},
        {"menu", {'f', 0x3200}, Result::Menu, "F"},
        {"delete and insert change nothing at the end",
         {'b', 0x5300, 0x5200, '7', 13},
         Result::Ok,
         "B7"},
    };
    for (const FieldCase& c : cases) {
        for (int k : c.keys) k > 255 ? ext(k >> 8) : hl::key(k);
        char buf[3] = {'x', 'x', 'x'};
        EXPECT_EQ(gened(buf, 2, 40, 100, 1, 105), c.result) << c.name;
        EXPECT_STREQ(buf, c.text) << c.name;
        while (platform::kbhit()) platform::getch();
    }
    EXPECT_EQ(TextSlots[0].color, 69);
}

TEST_F(Input, TheFieldsOkIconCountsOnlyWhenFull) {
    hl::key('e');
    hl::wait(10);
    clickHot(20, 50);  // OK with one character: ignored
    hl::wait(10);
    hl::key('5');
    hl::wait(10);
    clickHot(20, 50);
    char buf[3];
    EXPECT_EQ(gened(buf, 2, 40, 100, 1, 105), Result::Ok);
    EXPECT_STREQ(buf, "E5");
    clickHot(90, 20);  // any other icon counts at once
    EXPECT_EQ(gened(buf, 2, 40, 100, 1, 105), Result::Answer);
    EXPECT_STREQ(buf, "");
}

TEST_F(Input, TheFieldIsDrawnInItsColours) {
    hl::clearDrawnTexts();
    uint8_t frame = 0, inside = 0;
    hl::key('d');
    hl::checkpoint([&] {
        frame = platform::videoContents()[98 * 320 + 38];
        inside = platform::videoContents()[107 * 320 + 56];
    });
    hl::key('4');
    hl::key(13);
    char buf[3];
    EXPECT_EQ(gened(buf, 2, 40, 100, 2, 105), Result::Ok);
    EXPECT_EQ(frame, colarr[2]);
    EXPECT_EQ(inside, 105);
    EXPECT_EQ(hl::drawnTexts().back().text, "D4");
    EXPECT_EQ(hl::drawnTexts().back().color, colarr[2]);
    EXPECT_EQ(PixlaneBuffer[98 * 320 + 38], colarr[2]);  // the field stays on screen
}

}  // namespace
