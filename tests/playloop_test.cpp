// The play loop and Lessons 12 and 13 on the headless machine: the engine's reply, hints, take
// backs and replays, resuming Lesson 13, the ends of lesson-12 games, the repeat question, the
// way from 12a to 12b, and a whole game against the engine.
#include "play/playloop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/panel.h"
#include "app/testi.h"
#include "base/exit.h"
#include "board/board.h"
#include "board/pick.h"
#include "engine/fen.h"
#include "engine/hooks.h"
#include "engine/iochess.h"
#include "engine/movgen.h"
#include "engine/search.h"
#include "engine/small.h"
#include "engine/strength.h"
#include "engine/timelib.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/l12.h"
#include "lessons/l13a.h"
#include "lessons/playmode.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "play/playhin.h"
#include "play/talk.h"
#include "support/engine_helpers.h"
#include "support/learner.h"
#include "support/shell.h"

namespace hl = platform::headless;
namespace key = platform::key;
namespace e = engine;
using testsupport::kSettleMs;
using testsupport::settle;

namespace {

const uint8_t kAllEnabled[10] = {};
const uint8_t kLesson12Output[11] = {0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0};

int16_t lineY(int line) {
    return static_cast<int16_t>(74 + 8 * line);
}
std::string lastAt(int x, int y) {
    std::string last;
    for (const auto& t : hl::drawnTexts())
        if (t.x == x && t.y == y) last = t.text;
    return last;
}
bool drawn(const std::string& s) {
    for (const auto& t : hl::drawnTexts())
        if (t.text == s) return true;
    return false;
}

// A position as the lessons hand it over: 64 board piece codes from a FEN's placement.
std::vector<int8_t> lessonPosition(const std::string& placement) {
    std::vector<int8_t> p(64, -1);
    int rank = 7, file = 0;
    for (char c : placement) {
        if (c == '/') {
            --rank;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
        } else {
            const char* codes = "kqbnrp";
            const bool white = c >= 'A' && c <= 'Z';
            const int k = static_cast<int>(std::strchr(codes, white ? c - 'A' + 'a' : c) - codes);
            p[rank * 8 + file++] = static_cast<int8_t>((white ? 8 : 2) + k);
        }
    }
    return p;
}

class PlayLoop : public testsupport::Shell {
  protected:
    void SetUp() override {
        Shell::SetUp();
        InitDrawBoard();
        MSi = 20;
        ASSERT_EQ(MyLoadGraph(".\\spr\\_board.spr"), 0);
        NPlotBlob(0, 0, 1);
        NRefreshScreen();
        NewGame = 1;
        Less12 = 0;
        MaxPly = 0;
        PlayRefresh = 0;
        DefLevel = 0;
        DefStrength = e::fullstrength;
        turned = 0;
        stopflag = 0;
        MenuReq = 0;
        e::emptyCommand();
        hl::setIdleLimit(600000);
    }
    void TearDown() override {
        e::hooks = {};
        _DLightSq();
        for (int16_t s = 0; s < 64; ++s) DHotSq(s);
        NoInitDrawBoard();
        Shell::TearDown();
    }

    // The learner's click on an engine square, well after the program has started waiting.
    static void square(const char* name, unsigned after = 300) {
        hl::wait(after);
        const int16_t s = PlaySquare(turned, NameToSquare(name));
        testsupport::clickHot(getX(s) + 11, getY(s) + 11);
    }
    // The first click after the screen has come up (the play screen fades in).
    static void move(const char* from, const char* to) {
        square(from, kSettleMs);
        square(to);
    }
    // A key after the engine has surely played its reply.
    static void later(int scan, unsigned ms = 60000) {
        hl::wait(ms);
        hl::extended(scan);
    }
    static void leave() { later(key::AltM); }
    // A lesson run from the menu: it loads its picture file itself and the menu frees it after.
    static void visit(Result (*lesson)()) {
        NUMyLoadGraph();
        static_cast<void>(lesson());
    }
    static uint8_t freePlay(uint8_t level = 2, int16_t newgame = 1) {
        return MainPlay(level, 0, 1, L13Pos.data(), newgame, kAllEnabled, L13Output, 0);
    }
    // The move list as written on its two lines (number, first, second).
    static std::vector<std::string> moveList() {
        std::vector<std::string> v;
        for (int line : {5, 6})
            for (int x : {9, 34, 69}) v.push_back(lastAt(x, lineY(line)));
        return v;
    }
    static std::vector<int16_t> shownBoard() {
        std::vector<int16_t> v;
        for (int16_t s = 0; s < 64; ++s) v.push_back(IsPiece(s));
        return v;
    }
    // What the board should show for the engine's position.
    static std::vector<int16_t> engineBoard() {
        std::vector<int16_t> v(64, kNoPiece);
        for (int sq = 0; sq < e::boardsize; ++sq)
            if (e::onboard(sq) && e::state.board[sq].piece != e::empty)
                v[PlaySquare(turned, squareno(sq))] =
                    boardcode(e::state.board[sq].color, e::state.board[sq].piece);
        return v;
    }
};

// Moves shown on the board, recorded around play mode's own display.
struct Shown {
    static inline std::vector<e::MoveRec> moves;
    static inline void (*real)(const e::MoveRec&, bool) = nullptr;
    static void show(const e::MoveRec& m, bool back) {
        moves.push_back(m);
        real(m, back);
    }
    // Put in at the script's first poll, once MainPlay has plugged its hooks in.
    static void recordFromStart() {
        moves.clear();
        hl::checkpoint([] {
            real = e::hooks.showmove;
            e::hooks.showmove = show;
        });
    }
};

TEST_F(PlayLoop, EngineRepliesAtOnceAndTheHintIsItsExpectedReply) {
    Shown::recordFromStart();
    move("H2", "H4");  // out of the book: the engine searches, then thinks on
    hl::wait(60000);
    hl::key('?');  // while the engine thinks on the learner's time
    leave();
    EXPECT_EQ(freePlay(), 0);
    EXPECT_EQ(e::state.moveno, 2) << "the learner's move and the engine's reply";
    EXPECT_EQ(e::movename(e::plymove(-2)), "h2h4");
    ASSERT_NE(e::plymove(-1).movpiece, e::empty);
    EXPECT_EQ(e::state.board[e::plymove(-1).newsquare].color, e::black);
    EXPECT_EQ(shownBoard(), engineBoard());
    // The hint: the expected reply, forward and back twice, with no search of its own.
    ASSERT_NE(e::state.hintline[0].movpiece, e::empty);
    ASSERT_EQ(Shown::moves.size(), 6u);
    for (size_t i = 2; i < 6; ++i)
        EXPECT_EQ(e::movename(Shown::moves[i]), e::movename(e::state.hintline[0]));
}

TEST_F(PlayLoop, TheExpectedReplyIsKeptAsSoonAsItIsPlayed) {
    // A first game finds the reply the engine expects after h2-h4 (the engine plays alike on
    // the same input); the second plays it while the engine thinks on the learner's time.
    move("H2", "H4");
    hl::wait(60000);
    leave();
    freePlay();
    const e::MoveRec expected = e::state.hintline[0];
    ASSERT_NE(expected.movpiece, e::empty);
    const std::string reply = e::movename(e::plymove(-1)), answer = e::movename(expected);
    static std::vector<std::string> kept;
    kept.clear();
    // What the progress file would hold while the engine thinks on its own time.
    e::hooks.iterationdone = [] {
        if (e::state.analysis) kept.push_back(FreePlayText());
    };
    hl::clearDrawnTexts();
    move("H2", "H4");
    hl::wait(60000);
    std::string upper = answer;
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    move(upper.substr(0, 2).c_str(), upper.substr(2, 2).c_str());
    leave();
    freePlay();
    ASSERT_EQ(e::state.moveno, 4);
    ASSERT_EQ(e::movename(e::plymove(-2)), answer) << "no hit";
    const std::string played = " initial h2h4 " + reply + " " + answer;
    bool seen = false;
    for (const std::string& k : kept)
        seen = seen || (k.size() >= played.size() && k.substr(k.size() - played.size()) == played);
    EXPECT_TRUE(seen) << "the learner's move was not kept while the engine thought";
}

// The position after these moves from the start, with the board and the list a game shows.
e::MoveRec afterMoves(const std::vector<std::string>& moves) {
    enginetest::setup(e::startfen);
    e::MoveRec last = e::zeromove;
    for (const std::string& m : moves) {
        last = enginetest::findmove(m);
        enginetest::makemove(last);
    }
    return last;
}

// A one-iteration search would hint a3xa7, which loses to Re8-e1 mate; the hint thinks at full
// strength for a second, also at the lowest level and strength.
TEST_F(PlayLoop, AHintIsAFullStrengthSearchOfASecond) {
    DefStrength = 0;
    Shown::recordFromStart();
    hl::wait(kSettleMs);
    hl::key('?');
    leave();
    const std::vector<int8_t> position = lessonPosition("4r1k1/p4ppp/8/8/8/Q7/5PPP/6K1");
    // As an exercise, so that the opening book, which knows only the initial position, is off.
    MainPlay(0, 0, 1, position.data(), 1, kAllEnabled, L13Output, 1);
    ASSERT_EQ(Shown::moves.size(), 4u) << "the hint, forward and back twice";
    EXPECT_NE(e::movename(Shown::moves[0]), "a3a7");
    EXPECT_GE(e::state.chClock.time, hinttime);
    EXPECT_EQ(e::state.moveno, 0);
}

TEST_F(PlayLoop, TwoTakeBacksAndTwoReplaysRestoreTheGame) {
    move("H2", "H4");  // out of the book: the engine searches, then thinks on
    hl::wait(1000);
    later(key::CtrlLeft);        // the engine's reply taken back, while it thinks on
    later(key::CtrlLeft, 8000);  // and the learner's move
    hl::wait(8000);
    hl::checkpoint([this] {
        EXPECT_EQ(e::state.depth, -3);
        EXPECT_EQ(e::state.moveno, 0);
        std::vector<int16_t> start(InitPos, InitPos + 64);
        EXPECT_EQ(shownBoard(), start);
    });
    later(key::CtrlRight, 2000);
    later(key::CtrlRight, 8000);
    // A third: the engine's assumed reply, never played, is not there to replay.
    later(key::CtrlRight, 8000);
    hl::wait(3000);
    hl::key(' ');
    later(key::AltM, 8000);
    freePlay();
    EXPECT_TRUE(drawn("Move not known"));
    EXPECT_EQ(e::state.moveno, 2);
    EXPECT_EQ(e::state.depth, -1);
    const std::string reply = e::movename(e::plymove(-1));
    const auto game = enginetest::snapshot();
    EXPECT_EQ(shownBoard(), engineBoard());
    char replyText[5];
    sprintm(replyText, 1, e::plymove(-1));
    hl::clearDrawnTexts();
    ClearPrints();
    const std::vector<std::string> list = moveList();
    EXPECT_EQ(std::vector<std::string>(list.begin() + 3, list.end()),
              (std::vector<std::string>{"01.", "H2H4", replyText}));
    afterMoves({"h2h4", reply});
    EXPECT_EQ(enginetest::snapshot(), game);
}

// The comment line says "Check" only while the side to move is in check, also after taking
// moves back and playing them again.
TEST_F(PlayLoop, CheckLeavesTheCommentLineWithTheCheck) {
    static std::vector<std::string> comments;
    comments.clear();
    const auto look = [] {
        std::string last;
        for (const auto& t : hl::drawnTexts())
            if (t.y == lineY(L13Output[7])) last = t.text;
        comments.push_back(last.find("Check") != std::string::npos ? "Check" : "");
    };
    move("D1", "A4");  // check
    hl::wait(8000);
    hl::checkpoint(look);  // the king has moved
    for (int scan : {key::CtrlLeft, key::CtrlLeft, key::CtrlRight, key::CtrlRight}) {
        later(scan, 8000);
        hl::wait(8000);
        hl::checkpoint(look);
    }
    leave();
    // As an exercise, so that the opening book, which knows only the initial position, is off.
    const std::vector<int8_t> position = lessonPosition("4k3/8/8/8/8/8/8/3QK3");
    MainPlay(1, 0, 1, position.data(), 1, kAllEnabled, L13Output, 1);
    EXPECT_EQ(comments, (std::vector<std::string>{"", "Check", "", "Check", ""}));
}

TEST_F(PlayLoop, MoveAfterTakeBacksDiscardsTheRest) {
    move("H2", "H4");  // out of the book: the engine searches, then thinks on
    later(key::CtrlLeft);
    later(key::CtrlLeft, 8000);
    hl::wait(8000);
    move("D2", "D4");
    later(key::CtrlRight);  // nothing is left to replay
    hl::wait(3000);
    hl::key(' ');
    leave();
    freePlay();
    EXPECT_TRUE(drawn("Move not known"));
    EXPECT_EQ(e::state.moveno, 2);
    EXPECT_EQ(e::movename(e::plymove(-2)), "d2d4");
    EXPECT_EQ(e::state.board[enginetest::sq("e2")].piece, e::pawn);
}

TEST_F(PlayLoop, AGameResumedAfterATakeBackListsTheMovesStillPlayed) {
    move("E2", "E4");
    later(key::CtrlLeft);
    hl::wait(3000);
    hl::clearDrawnTexts();
    later(key::AltM, 3000);
    freePlay();
    const std::vector<std::string> list = moveList();
    ASSERT_EQ(e::state.depth, -2);
    hl::clearDrawnTexts();
    later(key::AltM, 3000);
    freePlay(2, 0);
    EXPECT_EQ(moveList(), list);
    EXPECT_EQ(list[4], "E2E4");
    EXPECT_EQ(list[5], "    ");
}

TEST_F(PlayLoop, LessonThirteenResumesUntilALessonTwelveGame) {
    move("E2", "E4");
    leave();
    visit(L13a);
    EXPECT_EQ(NewGame, 0);
    ASSERT_EQ(e::state.moveno, 2);
    const auto game = enginetest::snapshot();
    const std::vector<std::string> list = moveList();
    EXPECT_EQ(list[3], "01.");
    EXPECT_EQ(list[4], "E2E4");
    // Back from the menu: the same game, the same list.
    hl::clearDrawnTexts();
    later(key::AltM, kSettleMs);
    visit(L13a);
    EXPECT_EQ(enginetest::snapshot(), game);
    EXPECT_EQ(moveList(), list);
    EXPECT_EQ(shownBoard(), engineBoard());
    // A lesson-12 game in between: Lesson 13 starts a new game.
    MenuReq = 0;
    later(key::CtrlRight, kSettleMs);  // the instruction's pause
    later(key::AltM, kSettleMs);
    EXPECT_EQ(L12Exer1(), Result::Menu);
    EXPECT_EQ(Less12, 0);
    MenuReq = 0;
    later(key::AltM, kSettleMs);
    visit(L13a);
    EXPECT_EQ(e::state.moveno, 0);
    std::vector<int16_t> start(InitPos, InitPos + 64);
    EXPECT_EQ(shownBoard(), start);
}

// Escape on the play screen is Alt+M's twin: Lesson 13 keeps its game for the next visit and
// Lesson 12 goes back to the menu, not on to 12b.
TEST_F(PlayLoop, EscapeAsksForTheMenuAsAltMDoes) {
    const std::function<void()> escape = [] { hl::key(key::Esc); };
    const std::function<void()> altM = [] { hl::extended(key::AltM); };
    for (const auto& [name, leaveKey] : {std::pair{"Escape", escape}, std::pair{"Alt+M", altM}}) {
        NewGame = 1;
        MenuReq = 0;
        move("E2", "E4");
        hl::wait(60000);
        leaveKey();
        visit(L13a);
        EXPECT_EQ(MenuR(), 1) << name;
        EXPECT_EQ(NewGame, 0) << name;
        EXPECT_EQ(e::state.moveno, 2) << name << ": the game is kept";

        hl::clearDrawnTexts();
        MenuReq = 0;
        later(key::CtrlRight, kSettleMs);  // 12a's title: no presentation
        later(key::CtrlEnter, kSettleMs);  // the instruction
        hl::wait(kSettleMs);
        leaveKey();
        visit(L12);
        EXPECT_EQ(MenuR(), 1) << name;
        EXPECT_FALSE(drawn("LESSON 12b")) << name;
        EXPECT_TRUE(hl::scriptDone()) << name;
    }
}

TEST_F(PlayLoop, LessonTwelveGamesEndByThemselves) {
    struct Case {
        const char* placement;
        const char* from;
        const char* to;
        uint8_t result;
        const char* message;
    } cases[] = {
        {"7k/8/6K1/8/8/8/8/R7", "A1", "A8", 1, "Checkmate"},
        {"7k/4Q3/6K1/8/8/8/8/8", "E7", "F7", 2, "Draw"},
    };
    for (const Case& c : cases) {
        hl::clearDrawnTexts();
        Less12 = 1;
        MaxPly = 16;
        move(c.from, c.to);
        hl::wait(8000);
        hl::key(' ');  // the message box
        const std::vector<int8_t> position = lessonPosition(c.placement);
        EXPECT_EQ(MainPlay(1, 0, 1, position.data(), 1, L12Input, kLesson12Output, 1), c.result)
            << c.message;
        EXPECT_TRUE(drawn(c.message)) << c.message;
        EXPECT_EQ(e::state.moveno, 1) << "the engine does not move after the end";
    }
}

TEST_F(PlayLoop, AThreefoldRepetitionByTheEngineEndsALessonTwelveGame) {
    // Black's king has one move each time, a8-a7 and back, while White's rook goes h1-h2 and
    // back: the engine's fourth move brings the start position round for the third time.
    hl::clearDrawnTexts();
    Less12 = 1;
    MaxPly = 16;
    move("H1", "H2");
    for (const auto& [from, to] : {std::pair{"H2", "H1"}, {"H1", "H2"}, {"H2", "H1"}}) {
        hl::wait(20000);
        square(from);
        square(to);
    }
    hl::wait(20000);
    hl::key(' ');  // the message box
    const std::vector<int8_t> position = lessonPosition("k1B5/2K5/8/8/8/8/8/7R");
    EXPECT_EQ(MainPlay(1, 0, 1, position.data(), 1, L12Input, kLesson12Output, 1), 3);
    EXPECT_TRUE(drawn("Draw. 3 repet."));
    EXPECT_EQ(e::state.moveno, 8);
    EXPECT_EQ(e::state.board[enginetest::sq("a8")].piece, e::king);
}

// The learner plays the reply the engine expected while it thinks on the learner's time: the
// move is played once, the clocks change hands, and the move budget counts only played plies.
TEST_F(PlayLoop, TheExpectedReplyInALessonTwelveGame) {
    Less12 = 1;
    MaxPly = 16;
    // The budget is nearly spent: after the engine's reply 16 plies are played, not more.
    hl::wait(1000);
    hl::checkpoint([] { e::state.moveno = 14; });
    move("G1", "G4");
    hl::wait(60000);
    static e::MoveRec expected;
    static bool pondering = false;
    hl::checkpoint([] {
        expected = e::state.hintline[0];
        pondering = e::state.opan == 1;
        EXPECT_EQ(e::state.moveno, 17) << "the assumed reply is made";
        EXPECT_EQ(MaxPly, 16) << "the question came with 16 plies played";
    });
    const auto at = [](bool target) {
        return [target] {
            const int16_t s = PlaySquare(turned, squareno(target ? expected.newsquare
                                                                 : expected.oldsquare));
            return std::pair<int, int>(getX(s) + 11, getY(s) + 11);
        };
    };
    hl::clickWhere(at(false));
    hl::wait(300);
    hl::clickWhere(at(true));
    hl::wait(60000);
    hl::key('N');  // 18 plies: the question comes at the learner's turn
    later(key::AltM, 4000);
    hl::clearDrawnTexts();
    MainPlay(1, 0, 1, L12Pos.data(), 1, L12Input, kLesson12Output, 1);
    ASSERT_TRUE(pondering);
    ASSERT_NE(expected.movpiece, e::empty);
    bool asked = false;
    for (const auto& t : hl::drawnTexts()) asked = asked || t.text.rfind("Do you want", 0) == 0;
    EXPECT_TRUE(asked) << "asked at 18 plies";
    EXPECT_EQ(MaxPly, 32);
    EXPECT_EQ(e::state.moveno, 18);
    // The game's history: two moves of each side above the set position's sentinel.
    EXPECT_EQ(e::movename(e::plymove(-4)), "g1g4");
    EXPECT_EQ(e::movename(e::plymove(-2)), e::movename(expected));
    EXPECT_EQ(e::state.board[e::plymove(-1).newsquare].color, e::black);
    EXPECT_EQ(e::plymove(-5).movpiece, e::empty);
    EXPECT_EQ(e::fiftymovecnt(), 4);
    EXPECT_EQ(e::repetition(0), 1);
    // White's clock holds the learner's thinking before the hit (the minute waited after G4,
    // less the engine's first reply); Black's the engine's own; the learner's clock runs again.
    EXPECT_GE(e::state.chesstime[e::white].time, 55.0);
    EXPECT_LT(e::state.chesstime[e::black].time, 30.0);
    EXPECT_EQ(e::state.running, 1);
    EXPECT_EQ(e::state.runcolor, e::white);
}

TEST_F(PlayLoop, RepeatQuestionAfterTheBudgetAndAgainAfterTwice) {
    Less12 = 1;
    MaxPly = 16;
    later(key::AltM, 2000);
    MainPlay(1, 0, 1, L12Pos.data(), 1, L12Input, kLesson12Output, 1);
    struct Visit {
        int16_t plies;
        bool asked;
        int16_t budgetAfter;
    } visits[] = {{16, false, 16}, {17, true, 32}, {32, false, 32}, {33, true, 64}};
    for (const Visit& v : visits) {
        hl::clearDrawnTexts();
        e::state.moveno = v.plies;
        MenuReq = 0;
        if (v.asked) {
            hl::wait(4000);
            hl::key('N');
        }
        later(key::AltM, 2000);
        MainPlay(1, 0, 1, L12Pos.data(), 0, L12Input, kLesson12Output, 1);
        EXPECT_EQ(lastAt(9, lineY(1)).rfind("Do you want", 0) == 0, v.asked) << v.plies;
        EXPECT_EQ(MaxPly, v.budgetAfter) << v.plies;
    }
}

// The strength chosen on the play screen plays the free games, and a weaker engine leaves no line
// of its own as the learner's hint; lesson 12's mates are played against full strength whatever
// was chosen.
TEST_F(PlayLoop, ChosenStrengthPlaysFreeGamesButNotLessonTwelve) {
    DefStrength = 0;
    move("H2", "H4");
    hl::wait(60000);
    hl::checkpoint([] {
        EXPECT_EQ(e::state.strength, 0);
        EXPECT_EQ(e::state.hintline[0].movpiece, e::empty);
    });
    leave();
    freePlay();
    EXPECT_EQ(e::state.moveno, 2);

    Less12 = 1;
    MaxPly = 16;
    move("G1", "G4");
    hl::wait(60000);
    hl::checkpoint([] { EXPECT_EQ(e::state.strength, e::fullstrength); });
    later(key::AltM, 2000);
    MainPlay(1, 0, 1, L12Pos.data(), 1, L12Input, kLesson12Output, 1);
    EXPECT_EQ(e::state.moveno, 2);
}

TEST_F(PlayLoop, RightArrowLeavesTwelveAForTwelveB) {
    later(key::CtrlRight, kSettleMs);  // 12a's title: no presentation
    later(key::CtrlEnter, kSettleMs);  // the instruction
    later(key::CtrlRight, kSettleMs);  // leaves the game
    later(key::CtrlRight, kSettleMs);  // 12b's title
    later(key::CtrlEnter, kSettleMs);
    settle();
    hl::checkpoint([] {
        EXPECT_TRUE(drawn("LESSON 12b"));
        EXPECT_EQ(Less12, 1);
        EXPECT_EQ(MaxPly, 36);
        EXPECT_EQ(e::state.board[enginetest::sq("b5")].piece, e::rook) << "12b's position";
    });
    later(key::AltM, kSettleMs);
    visit(L12);
    EXPECT_EQ(Less12, 0);
    EXPECT_EQ(MenuR(), 1);
}

TEST_F(PlayLoop, SaveAndLoadThroughTheFunctionKeys) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("veldaro-playloop-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    fs::remove("CHESS.SAV");
    move("H2", "H4");      // out of the book: the engine searches, then thinks on
    later(key::F7);        // while the engine thinks on the learner's time
    later(key::F2, 8000);  // the board turned
    later(key::F8, 8000);
    hl::wait(4000);
    hl::key('Y');  // "Loading game": yes
    later(key::AltM, 8000);
    freePlay();
    fs::current_path(previous);
    std::FILE* f = std::fopen((dir / "CHESS.SAV").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[40] = "";
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "WHITE to play\n");
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "BLACK=Program\n") << "saved before the board was turned";
    std::fclose(f);
    fs::remove_all(dir);
    // The loaded position: the pieces after the two moves, a fresh history, the board as it was
    // turned when loading.
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(e::plymove(-1).movpiece, e::empty);
    EXPECT_EQ(e::state.board[enginetest::sq("h4")].piece, e::pawn);
    EXPECT_EQ(e::state.player, e::white);
    EXPECT_EQ(shownBoard(), engineBoard());
}

TEST_F(PlayLoop, ClicksBySquareNameFollowTheTurnedBoard) {
    turned = 1;
    hl::wait(1000);
    hl::checkpoint([] {
        int16_t x, y, ex, ey;
        ShownSquareCentre(NameToSquare("H8"), x, y);
        SquareCentre(0, ex, ey);
        EXPECT_EQ(std::pair(x, y), std::pair(ex, ey)) << "h8 is at the display's a1 corner";
    });
    leave();
    freePlay();
    int16_t x, y, ex, ey;
    ShownSquareCentre(NameToSquare("H8"), x, y);
    SquareCentre(NameToSquare("H8"), ex, ey);
    EXPECT_EQ(std::pair(x, y), std::pair(ex, ey)) << "the lesson board's own geometry again";
}

TEST_F(PlayLoop, PresentationsEndInTheirMates) {
    struct Case {
        void (*present)();
        int pages;
        std::vector<std::pair<const char*, int16_t>> finalBoard;
    } cases[] = {
        {PresentL12,
         9,
         {{"C4", kWhiteKing}, {"G8", kWhiteRook}, {"H7", kWhiteRook}, {"H5", kBlackKing}}},
        {PresentL12b, 17, {{"F2", kWhiteKing}, {"H8", kWhiteRook}, {"H2", kBlackKing}}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.pages; ++i) later(key::CtrlEnter, 8000);
        c.present();
        int pieces = 0;
        for (int16_t s = 0; s < 64; ++s) pieces += IsPiece(s) != kNoPiece;
        EXPECT_EQ(pieces, static_cast<int>(c.finalBoard.size()));
        for (auto [square, piece] : c.finalBoard)
            EXPECT_EQ(IsPiece(NameToSquare(square)), piece) << square;
        EXPECT_TRUE(hl::scriptDone());
    }
}

// ---- A whole game --------------------------------------------------------------------------

// The learner of the whole game: a legal move of the position the engine leaves, chosen by a
// small generator of its own, handed over as the play screen hands over a pick.
struct Learner {
    static inline uint32_t seed = 12345;
    static inline int moves = 0;
    static inline int illegalShown = 0;
    static inline std::vector<int> causes;
    static inline void (*realShow)(const e::MoveRec&, bool) = nullptr;

    static int readaction(char* buffer, bool) {
        // While the engine thinks on the learner's time its line is on the board: take it off
        // to see the learner's position, and put it back.
        const bool searching = e::state.depth >= 0;
        const int olddepth = searching ? e::undosearchline() : 0;
        std::vector<e::MoveRec> legal;
        for (const e::MoveRec& m : enginetest::generated())
            if (!e::illegalmove(m)) legal.push_back(m);
        if (searching) e::redosearchline(olddepth);
        if (legal.empty() || moves >= 150) return ActionCode(Result::Menu);
        seed = seed * 1103515245u + 12345u;
        const e::MoveRec m = legal[(seed >> 16) % legal.size()];
        std::snprintf(buffer, 5, "%c%c%c%c", 'A' + (m.oldsquare & 7), '1' + (m.oldsquare >> 4),
                      'A' + (m.newsquare & 7), '1' + (m.newsquare >> 4));
        ++moves;
        return ActionCode(Result::Move);
    }
    static void show(const e::MoveRec& m, bool back) {
        realShow(m, back);
        // Every move shown forward is legal: the side that moved is not in check.
        if (!back && e::attacks(e::state.player, e::state.piecetab[e::state.opponent][0].isquare))
            ++illegalShown;
    }
    static void start() {
        hl::checkpoint([] {
            e::hooks.readaction = readaction;
            realShow = e::hooks.showmove;
            e::hooks.showmove = show;
            e::hooks.askpromotion = [] { return e::queen; };
            e::hooks.showmessage = [](const LangText&) { ++illegalShown; };
            e::hooks.showcomment = [](int cause, int) { causes.push_back(cause); };
        });
    }
};

TEST_F(PlayLoop, WholeGameAgainstTheEngine) {
    Learner::start();
    // The first reading of the game comes before the hooks are changed: the learner's first
    // move is a click.
    move("E2", "E4");
    const uint8_t result = MainPlay(1, 0, 1, L13Pos.data(), 1, kAllEnabled, L13Output, 1);
    EXPECT_EQ(Learner::illegalShown, 0) << "an illegal move or an error was shown";
    EXPECT_GT(e::state.moveno, 10);
    if (Learner::moves < 150) {
        EXPECT_TRUE(result == 1 || result == 2 || result == 3 || result == 5) << int(result);
        ASSERT_FALSE(Learner::causes.empty());
        EXPECT_TRUE(Learner::causes.back() == 1 || Learner::causes.back() == 2 ||
                    Learner::causes.back() >= 5);
    }
    // The board and the move list agree with the engine's position.
    EXPECT_EQ(shownBoard(), engineBoard());
    char last[5];
    sprintm(last, 1, e::plymove(-1));
    const std::vector<std::string> list = moveList();
    EXPECT_TRUE(list[5] == last || list[4] == last) << last;
}

}  // namespace
