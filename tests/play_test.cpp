// The play screen on the headless machine, driven directly: the learner's picks on the board
// either way up, the disabled commands, the function-key menu, the level dialog, the lesson-12
// question, the engine's reading of commands and moves, game control with its comments, and
// the panel items.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "board/movement.h"
#include "board/pick.h"
#include "engine/evalu.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/iochess.h"
#include "texts/catalogue.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/strength.h"
#include "engine/timelib.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/testi_l12.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "play/playhin.h"
#include "play/talk.h"
#include "play/testi_play.h"
#include "support/engine_helpers.h"
#include "support/learner.h"
#include "support/shell.h"

namespace hl = platform::headless;
namespace key = platform::key;
namespace e = engine;

namespace {

// Lesson 13's tables: every command enabled, every item shown.
const uint8_t kAllEnabled[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const uint8_t kLesson13Output[11] = {1, 2, 3, 0, 0, 5, 6, 7, 8, 10, 13};
// Lesson 12's input table: only moves, the answer icon and the right arrow.
const uint8_t kLesson12Input[10] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};

int16_t lineY(int line) {
    return static_cast<int16_t>(74 + 8 * line);
}

// The texts drawn at a point since the last clear, in order.
std::vector<std::string> drawnAt(int x, int y) {
    std::vector<std::string> out;
    for (const auto& t : hl::drawnTexts())
        if (t.x == x && t.y == y) out.push_back(t.text);
    return out;
}
std::string lastAt(int x, int y) {
    auto v = drawnAt(x, y);
    return v.empty() ? std::string() : v.back();
}
// Something other than blanks was written at the point.
bool wrote(int x, int y) {
    for (const std::string& t : drawnAt(x, y))
        if (t.find_first_not_of(' ') != std::string::npos) return true;
    return false;
}
bool drawn(const std::string& s) {
    for (const auto& t : hl::drawnTexts())
        if (t.text == s) return true;
    return false;
}

class Play : public testsupport::Shell {
  protected:
    char move[5] = "";

    void SetUp() override {
        Shell::SetUp();
        lessonScreen();
        PlayHooks();
        tabOutput = kLesson13Output;
        tabInput = kAllEnabled;
        turned = 0;
        PlayRefresh = 0;
        Less12 = 0;
        MaxPly = 0;
        stopflag = 0;
        MenuReq = 0;
        e::state.reset();
        e::state.MyLevel = 2;
        e::state.averagetime = e::AverageTimeTab[2];
        e::clearhint();
        hl::setIdleLimit(600000);
        position(e::startfen);
    }
    void TearDown() override {
        e::hooks = {};
        tabOutput = tabInput = nullptr;
        _DLightSq();
        for (int16_t s = 0; s < 64; ++s) DHotSq(s);
        NoInitDrawBoard();
        Shell::TearDown();
    }

    static void lessonScreen() {
        InitDrawBoard();
        MSi = 20;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        NPlotBlob(0, 0, 1);
        NRefreshScreen();
    }
    void position(const std::string& fen) {
        enginetest::setup(fen);
        e::state.programcolor = e::state.player;
        printboard();
        hl::clearDrawnTexts();
    }

    // The learner's click on the square the engine calls name, wherever the board shows it.
    static void square(const char* name) {
        hl::wait(100);
        const int16_t s = PlaySquare(turned, NameToSquare(name));
        testsupport::clickHot(getX(s) + 11, getY(s) + 11);
    }
    static void boardSquare(int16_t s) {
        hl::wait(100);
        testsupport::clickHot(getX(s) + 11, getY(s) + 11);
    }
    static void extendedKey(int scan) {
        hl::wait(100);
        hl::extended(scan);
    }
    static void plainKey(int k) {
        hl::wait(100);
        hl::key(k);
    }
    // A key for the message box, well after it has opened and dropped what came before (a move
    // on the board glides for a few seconds, and a key would hurry it instead).
    static void closeMessage() {
        hl::wait(8000);
        hl::key(' ');
    }
    // A look at the screen once the program has taken in what came before.
    static void look(std::function<void()> f) {
        testsupport::settle();
        hl::checkpoint(std::move(f));
    }

    int16_t action(const uint8_t* input = kAllEnabled) {
        std::memset(move, 0, sizeof move);
        return getPlayerMove(turned, move, &e::state.MyLevel, input, e::state.moveno);
    }

    // One command read and interpreted, as the play loop's reading does it.
    static void readAndTalk() {
        e::readcom(true);
        e::smalltalk();
    }
    // The learner enters the matched move as the play loop does.
    static void enterLearnerMove() {
        ASSERT_TRUE(e::testCommandMove()) << e::state.command;
        e::adjustmoves();
        e::enterkeymove();
        e::storemoves();
    }
    // The engine plays a move of the current position as its turn does.
    static void enterEngineMove(const std::string& name) {
        e::state.control = 2;
        e::adjustmoves();
        e::plymove(0) = enginetest::findmove(name);
        e::entermove();
        e::storemoves();
        e::state.control = 0;
    }
    static int16_t shownOn(const char* engineSquare) {
        return IsPiece(PlaySquare(turned, NameToSquare(engineSquare)));
    }
};

// ---- Picks on the board ---------------------------------------------------------------------

TEST_F(Play, TurnedBoardPickNamesEngineSquares) {
    turned = 1;
    printboard();
    // Board square a1 of the display shows the engine's h8, Black's rook.
    EXPECT_EQ(IsPiece(0), kBlackRook);
    EXPECT_EQ(IsPiece(63), kWhiteRook);
    EXPECT_EQ(IsPiece(PlaySquare(1, NameToSquare("E1"))), kWhiteKing);
    boardSquare(0);
    boardSquare(16);
    EXPECT_EQ(action(), ActionCode(Result::Move));
    EXPECT_STREQ(move, "H8H6");
}

TEST_F(Play, EmptySquareThenSameSquareTwice) {
    square("E4");  // empty: nothing happens
    square("E2");
    square("E2");  // the selection is dropped
    square("G1");
    hl::checkpoint([] { EXPECT_EQ(LightSquare, NameToSquare("G1")); });
    square("F3");
    EXPECT_EQ(action(), ActionCode(Result::Move));
    EXPECT_STREQ(move, "G1F3");
    EXPECT_EQ(LightSquare, -1);
}

TEST_F(Play, KeyboardAloneMovesTheCursorAndPicks) {
    NoInitDrawBoard();
    restart(false);
    lessonScreen();
    printboard();
    // The cursor starts on a1: right four times to e1... up one to e2, Insert, up two, Insert.
    for (int i = 0; i < 4; ++i) extendedKey(key::Right);
    extendedKey(key::Up);
    extendedKey(key::Insert);
    extendedKey(key::Up);
    extendedKey(key::Up);
    extendedKey(key::Insert);
    EXPECT_EQ(action(), ActionCode(Result::Move));
    EXPECT_STREQ(move, "E2E4");
}

TEST_F(Play, DisabledCommandsDoNothingAtAll) {
    uint8_t input[10] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1};  // take back, hint and replay off
    const std::vector<uint8_t> before = screen();
    extendedKey(key::CtrlLeft);
    plainKey('?');
    extendedKey(key::CtrlRight);
    testsupport::clickHot(63, 52);  // the left arrow
    testsupport::clickHot(63, 23);  // help
    testsupport::clickHot(92, 52);  // the right arrow
    look([&] { EXPECT_EQ(screen(), before) << "a disabled command drew something"; });
    plainKey(key::CtrlEnter);  // OK is enabled
    EXPECT_EQ(action(input), ActionCode(Result::Ok));
}

TEST_F(Play, IconsAndKeysGiveTheirActions) {
    struct Case {
        const char* name;
        std::function<void()> input;
        int16_t expected;
    } cases[] = {
        {"OK icon", [] { testsupport::clickHot(20, 52); }, ActionCode(Result::Ok)},
        {"left arrow", [] { testsupport::clickHot(63, 52); }, ActionCode(Result::Back)},
        {"right arrow", [] { testsupport::clickHot(92, 52); }, ActionCode(Result::Forward)},
        {"help icon", [] { testsupport::clickHot(63, 23); }, ActionCode(Result::Help)},
        {"Ctrl+Left", [] { extendedKey(key::CtrlLeft); }, ActionCode(Result::Back)},
        {"?", [] { plainKey('?'); }, ActionCode(Result::Help)},
        {"Alt+M", [] { extendedKey(key::AltM); }, ActionCode(Result::Menu)},
        {"F2", [] { extendedKey(key::F2); }, playkey::F2},
        {"F7", [] { extendedKey(key::F7); }, playkey::F7},
        {"F1 confirmed",
         [] {
             extendedKey(key::F1);
             plainKey('Y');
         },
         playkey::F1},
        {"F8 declined, then F2",
         [] {
             extendedKey(key::F8);
             plainKey('N');
             extendedKey(key::F2);
         },
         playkey::F2},
        // The mouse's way to the menu, and to the entries of the "!" list.
        {"the Veldaro plate", [] { testsupport::clickHot(25, 20); }, ActionCode(Result::Menu)},
        {"a click on F2's text",
         [] {
             plainKey('!');
             testsupport::clickHot(50, lineY(5) + 3);
         },
         playkey::F2},
        {"a click on F7's key",
         [] {
             plainKey('!');
             testsupport::clickHot(20, lineY(10) + 2);
         },
         playkey::F7},
        {"a click beside the entries leaves the list, then F1's text confirmed",
         [] {
             plainKey('!');
             testsupport::clickHot(50, lineY(3) + 3);
             plainKey('!');
             testsupport::clickHot(50, lineY(2) + 3);
             plainKey('Y');
         },
         playkey::F1},
    };
    for (const Case& c : cases) {
        c.input();
        EXPECT_EQ(action(), c.expected) << c.name;
    }
}

TEST_F(Play, SpaceBarWhileThinkingPlaysNow) {
    // Read between the moves of the search: the next reading answers "play a move" at once.
    stopflag = 1;
    EXPECT_EQ(action(), ActionCode(Result::Ok));
    EXPECT_EQ(stopflag, 0);

    // The engine thinking at level 9 stops at the space bar once its first iteration is done
    // and plays the best move found so far.
    e::state.MyLevel = 9;
    e::state.averagetime = e::AverageTimeTab[9];
    e::startanalysis();
    ASSERT_GT(e::state.wantedtime, 100);
    hl::wait(4000);
    hl::key(' ');
    const uint64_t start = hl::nowMicros();
    e::state.depth = 0;
    e::findmove(e::state.maxlevel);
    e::state.depth = -1;
    EXPECT_LT(hl::nowMicros() - start, 20'000'000u);
    EXPECT_GE(e::state.maxdepth, 2);
    EXPECT_LT(e::state.maxdepth, e::state.maxlevel);
    EXPECT_NE(e::state.mainline[0].movpiece, e::empty);
    EXPECT_STREQ(e::state.command, "PLAYMOVE");
}

// ---- The function-key menu, the level dialog, the lesson-12 question -----------------------

TEST_F(Play, FunctionKeyMenuShowsTheEnabledCommands) {
    uint8_t input[10] = {0, 0, 1, 0, 0, 0, 0, 1, 0, 0};  // turning and saving off
    plainKey('!');
    look([] {
        EXPECT_EQ(lastAt(9, lineY(1)), " F1");
        EXPECT_EQ(lastAt(9, lineY(2)), "New Play");
        EXPECT_FALSE(wrote(9, lineY(4)));
        EXPECT_EQ(lastAt(9, lineY(7)), " F5");
        EXPECT_EQ(lastAt(9, lineY(8)), "Level");
        EXPECT_FALSE(wrote(9, lineY(10)));
        EXPECT_EQ(lastAt(9, lineY(13)), "Load");
    });
    extendedKey(key::F2);  // disabled: the menu stays
    plainKey(keycode::Esc);
    // Esc went back to picking; the menu again, F5 and a digit.
    plainKey('!');
    extendedKey(key::F5);
    plainKey('7');
    plainKey(keycode::Enter);
    const std::vector<uint8_t> panelBefore = [&] {
        std::vector<uint8_t> v;
        for (int y = 82; y <= 186; ++y)
            v.insert(v.end(), PixlaneBuffer + y * 320 + 9, PixlaneBuffer + y * 320 + 103);
        return v;
    }();
    EXPECT_EQ(action(input), playkey::F5);
    EXPECT_EQ(e::state.MyLevel, 7);
    EXPECT_EQ(DefLevel, 7);
    std::vector<uint8_t> panelAfter;
    for (int y = 82; y <= 186; ++y)
        panelAfter.insert(panelAfter.end(), PixlaneBuffer + y * 320 + 9,
                          PixlaneBuffer + y * 320 + 103);
    EXPECT_EQ(panelAfter, panelBefore) << "the panel is given back";
}

// The up and down arrows step the strength between beginner and full, and no further.
TEST_F(Play, LevelDialogArrowsChooseTheStrength) {
    uint8_t level = 3;
    DefStrength = 1;
    look([] { EXPECT_EQ(lastAt(9, lineY(10)), "easy"); });
    hl::extended(key::Down);
    hl::extended(key::Down);
    look([] { EXPECT_EQ(lastAt(9, lineY(10)), "beginner"); });
    for (int i = 0; i < 6; ++i) hl::extended(key::Up);
    look([] { EXPECT_EQ(lastAt(9, lineY(10)), "full"); });
    hl::extended(key::Down);
    hl::key(keycode::Enter);
    getLevelPlay(&level);
    EXPECT_EQ(DefStrength, e::fullstrength - 1);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(lastAt(9, lineY(9)), "Current strength");
    DefStrength = e::fullstrength;
}

TEST_F(Play, LevelDialogTakesDigitsOnly) {
    uint8_t level = 3;
    hl::extended(key::AltM);  // its scan code is the byte of "2"
    hl::extended(key::F1);
    hl::key('x');
    look([] { EXPECT_EQ(lastAt(9, lineY(7)), "Current level 3"); });
    hl::key('5');
    look([] { EXPECT_EQ(lastAt(9, lineY(7)), "Current level 5"); });
    hl::key('@');
    getLevelPlay(&level);
    EXPECT_EQ(level, 5);
    EXPECT_EQ(DefLevel, 5);
    EXPECT_EQ(lastAt(9, lineY(2)).rfind("Choose your", 0), 0u);
}

TEST_F(Play, LessonTwelveQuestionAndRightArrow) {
    Less12 = 1;
    MaxPly = 16;
    e::state.moveno = 17;  // more than 16 plies: the question comes first
    look([] { EXPECT_EQ(lastAt(9, lineY(1)).rfind("Do you want", 0), 0u); });
    plainKey('N');
    extendedKey(key::CtrlRight);  // replay is disabled, but the right arrow leaves the game
    EXPECT_EQ(action(kLesson12Input), ActionCode(Result::Menu));
    EXPECT_EQ(MaxPly, 32);
    EXPECT_EQ(Less12, 66);

    // No question below the budget; the answer icon asks it, and yes starts again.
    Less12 = 1;
    plainKey('!');
    plainKey('Y');
    EXPECT_EQ(action(kLesson12Input), ActionCode(Result::Menu));
    EXPECT_EQ(MaxPly, 32);
    EXPECT_EQ(Less12, 120);

    // The menu request during the question leaves the game too, and the lesson still sees it.
    Less12 = 1;
    plainKey('!');
    extendedKey(key::AltM);
    EXPECT_EQ(action(kLesson12Input), ActionCode(Result::Menu));
    EXPECT_EQ(Less12, 1);
    EXPECT_EQ(MenuR(), 1);
}

TEST_F(Play, GameClocksShowOnTheirLines) {
    const uint8_t withClocks[11] = {1, 2, 3, 11, 12, 5, 6, 7, 8, 10, 13};
    tabOutput = withClocks;
    e::startclock(e::white);
    platform::delayMs(3200);
    e::startclock(e::black);  // stops White's clock and shows it
    EXPECT_EQ(lastAt(9, lineY(11)), "WHITE");
    EXPECT_EQ(lastAt(54, lineY(11)), "0.00.03");
    platform::delayMs(65000);
    e::stopclock();
    EXPECT_EQ(lastAt(9, lineY(12)), "BLACK");
    EXPECT_EQ(lastAt(54, lineY(12)), "0.01.05");
}

// ---- Commands and moves ----------------------------------------------------------------------

TEST_F(Play, MoveToAnImpossibleSquareIsRefused) {
    const auto before = enginetest::snapshot();
    square("E2");
    square("E5");
    closeMessage();
    readAndTalk();
    EXPECT_TRUE(drawn("Illegal move"));
    EXPECT_FALSE(e::thereIsCommand());
    EXPECT_EQ(enginetest::snapshot(), before);
    EXPECT_EQ(e::state.depth, -1);
    EXPECT_EQ(shownOn("E2"), kWhitePawn);
}

TEST_F(Play, KingMoveIntoCheckIsRefused) {
    position("3rk3/8/8/8/8/8/8/4K3 w - - 0 1");
    square("E1");
    square("D1");
    closeMessage();
    readAndTalk();
    EXPECT_TRUE(drawn("You're in check"));
    EXPECT_FALSE(e::thereIsCommand());
    EXPECT_EQ(e::state.depth, -1);
}

TEST_F(Play, CommandWithNoMeaningIsAWrongOption) {
    // PLAYMOVE after the game has ended gives no command; the text left from before is read
    // again ("Move": four characters that name no squares).
    e::state.EndGame = 1;
    e::setCommandMove();
    plainKey(key::CtrlEnter);
    closeMessage();
    readAndTalk();
    EXPECT_EQ(e::state.curopt, 0);
    EXPECT_TRUE(drawn("Illegal move"));
    EXPECT_FALSE(e::thereIsCommand());
    // An empty command: "Wrong option".
    hl::clearDrawnTexts();
    e::emptyCommand();
    plainKey(key::CtrlEnter);
    closeMessage();
    readAndTalk();
    EXPECT_TRUE(drawn("Wrong option"));
}

TEST_F(Play, CommandNamesAndSquares) {
    struct Case {
        int action;
        int16_t opt;
    } cases[] = {{playkey::F1, 1}, {playkey::F2, 2}, {64, 3},          {65, 4}, {playkey::F5, 5},
                 {67, 6},          {playkey::F7, 7}, {playkey::F8, 8}, {66, 9}, {110, 13},
                 {120, 0},         {0x4400, 0},      {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(e::code2opt(c.action), c.opt) << std::hex << c.action;
    e::state.EndGame = 1;
    EXPECT_EQ(e::code2opt(64), 0);
    EXPECT_EQ(e::code2opt(67), 0);
    EXPECT_EQ(e::code2opt(66), 0);
    EXPECT_EQ(e::code2opt(65), 4);
    EXPECT_EQ(e::state.EndGame, 0) << "a take-back reopens the game";
    EXPECT_EQ(e::calcsquare('A', '1'), 0);
    EXPECT_EQ(e::calcsquare('H', '8'), 0x77);
    for (auto [f, r] : {std::pair{'I', '1'}, {'a', '1'}, {'A', '9'}, {'A', '0'}, {'@', '1'}})
        EXPECT_EQ(e::calcsquare(f, r), -1) << f << r;
    int target = 0, origin = 0;
    for (const char* text : {"E2E", "E2E4E", "", "NEWGAME"}) {
        std::strcpy(e::state.command, text);
        EXPECT_EQ(e::isCommandMove(target, origin), 0) << text;
    }
    std::strcpy(e::state.command, "Z9E4");
    EXPECT_EQ(e::isCommandMove(target, origin), 1);
    EXPECT_EQ(origin, -1);
    EXPECT_EQ(target, 0x34);
}

TEST_F(Play, PromotionMatchesTheQueenAndAsksTheLearner) {
    position("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    square("B7");
    square("B8");
    readAndTalk();
    ASSERT_TRUE(e::testCommandMove());
    EXPECT_EQ(e::state.keymove.movpiece, e::queen);
    EXPECT_NE(e::state.keymove.spe, 0);
    // The chooser: right to the rook, Enter.
    extendedKey(key::Right);
    plainKey(keycode::Enter);
    enterLearnerMove();
    EXPECT_EQ(e::state.board[enginetest::sq("b8")].piece, e::rook);
    EXPECT_EQ(shownOn("B8"), kWhiteRook);
    EXPECT_EQ(shownOn("B7"), kNoPiece);
    EXPECT_EQ(e::plymove(-1).movpiece, e::rook);
}

TEST_F(Play, ReadingBetweenTheMovesOfASearch) {
    // While the engine waits for the learner (analysis 0) each reading takes one step: the
    // pick goes on across readings until the move is complete.
    square("E2");
    square("E4");
    int readings = 0;
    while (!e::scankeys() && readings < 100 * kReadingSteps) ++readings;
    EXPECT_GT(readings, kReadingSteps);
    EXPECT_LT(readings, 100 * kReadingSteps);
    e::MoveRec m = e::zeromove;
    EXPECT_EQ(e::takecommand(m), 12);
    EXPECT_EQ(e::movename(m), "e2e4");
    // A promotion is never handed over as the expected reply: the learner must choose.
    position("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
    square("B7");
    square("B8");
    while (!e::scankeys()) {
    }
    m = e::zeromove;
    EXPECT_EQ(e::takecommand(m), 0);
    EXPECT_TRUE(e::testCommandMove()) << "the move stays for the play loop";
    EXPECT_EQ(m.movpiece, e::empty);
    // While the engine thinks on its own time a key other than the space bar reads nothing.
    e::state.analysis = 1;
    plainKey('a');
    hl::wait(100);
    for (int i = 0; i < 4 * kReadingSteps; ++i) ASSERT_FALSE(e::scankeys());
}

// ---- Game control ------------------------------------------------------------------------

TEST_F(Play, MateInTwoAnnouncesMateInOneMove) {
    position("7k/8/8/8/8/8/1R6/R5K1 w - - 0 1");
    e::startanalysis();
    e::state.depth = 0;
    e::findmove(e::state.maxlevel);
    e::state.depth = -1;
    ASSERT_GE(e::state.mainevalu, e::matefound);
    ASSERT_LE(e::state.mainevalu, 32000 - 3 * 128) << "a mate in two, not in one";
    // The engine's turn: its move, its expected line as the hint, then the move entered.
    for (int i = 1; i < e::linelength; ++i) e::state.hintline[i - 1] = e::state.mainline[i];
    e::state.hintevalu = e::state.mainevalu;
    closeMessage();
    e::state.control = 2;
    e::adjustmoves();
    e::plymove(0) = e::state.mainline[0];
    e::entermove();
    e::storemoves();
    EXPECT_TRUE(drawn("Mate in 1 move"));
    EXPECT_EQ(e::state.EndGame, 0);
}

TEST_F(Play, CheckmateAndItsTakeBack) {
    position("7k/8/6K1/8/8/8/8/R7 w - - 0 1");
    square("A1");
    square("A8");
    closeMessage();  // "Checkmate"
    readAndTalk();
    enterLearnerMove();
    EXPECT_TRUE(drawn("Checkmate"));
    EXPECT_EQ(e::state.endCause, 1);
    EXPECT_EQ(e::state.EndGame, 1);
    // Taking the mate back reopens the game.
    EXPECT_EQ(e::code2opt(65), 4);
    EXPECT_EQ(e::state.EndGame, 0);
    e::takebackmove(e::plymove(e::state.depth));
    printBackMove(e::plymove(e::state.depth + 1));
    EXPECT_EQ(shownOn("A1"), kWhiteRook);
    EXPECT_EQ(shownOn("A8"), kNoPiece);
}

TEST_F(Play, MateOnTheHundredthReversiblePlyIsAFiftyMoveDraw) {
    position("7k/8/6K1/8/8/8/8/R7 w - - 0 1");
    // 99 reversible plies before the mate (knight moves far from the pieces).
    for (int ply = -1; ply >= -99; --ply)
        e::plymove(ply) = e::MoveRec{0x22, 0x01, 0, e::knight, e::empty};
    e::state.exercise = 1;
    square("A1");
    square("A8");
    closeMessage();
    readAndTalk();
    enterLearnerMove();
    EXPECT_TRUE(drawn("Draw. 50 moves"));
    EXPECT_FALSE(drawn("Checkmate"));
    EXPECT_EQ(e::state.endCause, 5);
    EXPECT_EQ(e::state.EndGame, 1);
    EXPECT_EQ(e::state.control, 3) << "an exercise ends with the game";
}

TEST_F(Play, StalemateAndCheckComments) {
    position("7k/4Q3/6K1/8/8/8/8/8 w - - 0 1");
    square("E7");
    square("F7");
    closeMessage();
    readAndTalk();
    enterLearnerMove();
    EXPECT_TRUE(drawn("Draw"));
    EXPECT_EQ(e::state.endCause, 2);

    position("7k/8/5K2/8/8/8/8/1R6 w - - 0 1");
    square("B1");
    square("B8");
    readAndTalk();
    enterLearnerMove();
    EXPECT_EQ(lastAt(9, lineY(7)), "Check") << "the comment line keeps the warning";
    EXPECT_GE(drawnAt(9, lineY(7)).size(), 5u) << "blinked four times, then written";
}

TEST_F(Play, HintShowsTheMoveAndLeavesThePosition) {
    e::state.hintline[0] = enginetest::findmove("g1f3");
    const auto before = enginetest::snapshot();
    const std::vector<uint8_t> screenBefore = screen();
    plainKey('?');
    readAndTalk();
    EXPECT_FALSE(e::thereIsCommand()) << "a stored hint is shown at once";
    EXPECT_EQ(enginetest::snapshot(), before);
    EXPECT_EQ(e::state.moveno, 0);
    EXPECT_EQ(e::state.depth, -1);
    EXPECT_EQ(shownOn("G1"), kWhiteKnight);
    EXPECT_EQ(shownOn("F3"), kNoPiece);
    EXPECT_EQ(screen(), screenBefore);
    // No hint stored: the command stays for the play loop to compute it.
    e::clearhint();
    plainKey('?');
    readAndTalk();
    EXPECT_STREQ(e::state.command, "HINTMOVE");
}

// Each special move made and shown, then taken back and shown, on either board: the squares
// the board shows after each.
TEST_F(Play, SpecialMovesForwardAndBack) {
    struct Shown {
        const char* square;
        int16_t piece;
    };
    struct Case {
        const char* fen;
        const char* move;
        int16_t turnedBoard;
        std::vector<Shown> after, before;
    } cases[] = {
        {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1",
         "b7a8q",
         1,  // a capture by promotion
         {{"A8", kWhiteQueen}, {"B7", kNoPiece}},
         {{"A8", kBlackRook}, {"B7", kWhitePawn}}},
        {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1",
         "b7b8n",
         0,
         {{"B8", kWhiteKnight}, {"B7", kNoPiece}},
         {{"B8", kNoPiece}, {"B7", kWhitePawn}}},
        {"r3k2r/8/8/8/3pP3/8/8/4K3 b kq e3 0 1",
         "d4e3",
         0,  // en passant
         {{"E3", kBlackPawn}, {"E4", kNoPiece}, {"D4", kNoPiece}},
         {{"E3", kNoPiece}, {"E4", kWhitePawn}, {"D4", kBlackPawn}}},
        {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1",
         "e8c8",
         1,  // long castling
         {{"C8", kBlackKing}, {"D8", kBlackRook}, {"A8", kNoPiece}, {"E8", kNoPiece}},
         {{"C8", kNoPiece}, {"D8", kNoPiece}, {"A8", kBlackRook}, {"E8", kBlackKing}}},
        {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1",
         "e8g8",
         0,  // short castling
         {{"G8", kBlackKing}, {"F8", kBlackRook}, {"H8", kNoPiece}},
         {{"G8", kNoPiece}, {"F8", kNoPiece}, {"H8", kBlackRook}, {"E8", kBlackKing}}},
    };
    for (const Case& c : cases) {
        turned = c.turnedBoard;
        position(c.fen);
        const e::MoveRec m = enginetest::findmove(c.move);
        e::plymove(e::state.depth + 1) = m;
        e::makemove(m);
        printForwdMove(m);
        for (const Shown& s : c.after)
            EXPECT_EQ(shownOn(s.square), s.piece) << c.move << " " << s.square;
        e::takebackmove(m);
        printBackMove(m);
        for (const Shown& s : c.before)
            EXPECT_EQ(shownOn(s.square), s.piece) << c.move << " back " << s.square;
    }
    // The turned board draws the engine's a8 in the display's h1 corner.
    turned = 1;
    position("r3k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(IsPiece(7), kBlackRook);
}

// ---- Panel items -------------------------------------------------------------------------

TEST_F(Play, MoveListFromTheFirstMoveToBlacksLongCastling) {
    const int y5 = lineY(5), y6 = lineY(6);
    enterEngineMove("d2d4");
    EXPECT_EQ(lastAt(9, y6), "01.");
    EXPECT_EQ(lastAt(34, y6), "D2D4");
    EXPECT_FALSE(wrote(9, y5)) << "item 5's line stays empty";
    for (const char* m : {"d7d5", "b1c3", "b8c6", "c1f4", "c8f5", "d1d2", "d8d7"})
        enterEngineMove(m);
    hl::clearDrawnTexts();
    enterEngineMove("e2e3");  // White's 5th move
    EXPECT_EQ(lastAt(9, y5), "04.");
    EXPECT_EQ(lastAt(34, y5), "D1D2");
    EXPECT_EQ(lastAt(69, y5), "D8D7");
    EXPECT_EQ(lastAt(9, y6), "05.");
    EXPECT_EQ(lastAt(34, y6), "E2E3");
    EXPECT_EQ(lastAt(69, y6), "    ");
    enterEngineMove("e8c8");  // Black's long castling
    EXPECT_EQ(lastAt(9, y5), "04.");
    EXPECT_EQ(lastAt(9, y6), "05.");
    EXPECT_EQ(lastAt(34, y6), "E2E3");
    EXPECT_EQ(lastAt(69, y6), "000 ");
    EXPECT_EQ(e::state.moveno, 10);
    // The redraw of every item shows the same list.
    hl::clearDrawnTexts();
    ClearPrints();
    EXPECT_EQ(lastAt(69, y6), "000 ");
    EXPECT_EQ(lastAt(34, y5), "D1D2");
    EXPECT_EQ(lastAt(9, lineY(13)), "Level  2");
    // Entries beyond the history's end read as empty moves.
    hl::clearDrawnTexts();
    printmove(5, e::minply);
    EXPECT_EQ(lastAt(34, y5), "    ");
}

TEST_F(Play, ItemsGoOnlyOnTheirLines) {
    // Lesson 12's table: no title, no clocks, no list, no comments, no level.
    const uint8_t lesson12[11] = {0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0};
    tabOutput = lesson12;
    ClearPrints();
    enterEngineMove("e2e4");
    PrintWaitingForPC(1);
    printtime(e::white, 3725);
    for (const auto& t : hl::drawnTexts()) {
        // Blanks clear lines; texts at the top are measured, not shown.
        if (t.text.find_first_not_of(' ') == std::string::npos || t.y == 0) continue;
        EXPECT_TRUE(t.y == lineY(6) || t.y == lineY(7) || t.y == lineY(8) || t.y == lineY(10) ||
                    t.y == lineY(11))
            << t.text << " on y " << t.y;
    }
    EXPECT_TRUE(drawn("Black Brivenor"));
    EXPECT_TRUE(drawn("White player"));
    EXPECT_TRUE(drawn("Wait for my move"));
    EXPECT_FALSE(drawn("Brivenor"));
    EXPECT_FALSE(drawn("E2E4"));

    // Lesson 13's table shows the title, the clocks (with both lines), the side and the level.
    const uint8_t withClocks[11] = {1, 2, 3, 11, 12, 5, 6, 7, 8, 10, 13};
    tabOutput = withClocks;
    hl::clearDrawnTexts();
    printtime(e::white, 3725.6);
    EXPECT_EQ(lastAt(9, lineY(11)), "WHITE");
    EXPECT_EQ(lastAt(54, lineY(11)), "1.02.05");
    colortoplay(e::black);
    EXPECT_TRUE(drawn("Black moves"));
    printlevel(9);
    EXPECT_TRUE(drawn("Level  9"));
    WriteTitle(1);
    EXPECT_TRUE(drawn("Brivenor"));
    // A line number outside the panel is never written.
    const uint8_t wild[11] = {14, 200, 0, 99, 99, 255, 255, 0, 0, 0, 0};
    tabOutput = wild;
    hl::clearDrawnTexts();
    ClearPrints();
    printtime(e::white, 1);
    EXPECT_TRUE(hl::drawnTexts().empty() || !drawn("Brivenor"));
}

// ---- Pictures ------------------------------------------------------------------------------

// With VELDARO_SHOTS naming a directory, the play screen both ways up, the level dialog and the
// function-key menu are captured there.
TEST_F(Play, Captures) {
    const char* dir = std::getenv("VELDARO_SHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "VELDARO_SHOTS not set";
    std::filesystem::create_directories(dir);
    const std::string d = dir;
    NSetPalette();
    for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6"}) enterEngineMove(m);
    ClearPrints();
    colortoplay(e::state.player);
    PrintWaitingForPC(0);
    ASSERT_TRUE(platform::captureScreen(d + "/play-white.png"));
    turned = 1;
    RotateBoard(turned);
    ASSERT_TRUE(platform::captureScreen(d + "/play-black.png"));
    look([&] { platform::captureScreen(d + "/play-menu.png"); });
    plainKey(keycode::Esc);
    PlayMenu(&e::state.MyLevel);
    hl::key('4');
    look([&] { platform::captureScreen(d + "/play-level.png"); });
    hl::key(keycode::Enter);
    getLevelPlay(&e::state.MyLevel);
}

}  // namespace
