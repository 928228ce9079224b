// Lesson 11: review exercises.
#include "lessons/l11.h"

#include <iterator>

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/l4b.h"
#include "lessons/l5.h"
#include "lessons/testi_l11.h"
#include "lessons/testi_l3.h"
#include "lessons/testi_l4.h"
#include "lessons/testi_l5.h"
#include "lessons/testi_l6.h"
#include "lessons/testi_l7.h"
#include "lessons/testi_l8.h"
#include "lessons/testi_l9.h"
#include "platform/platform.h"
#include "rules/reasons.h"
#include "textvga/textvga.h"

// Runs ten scored review exercises, with the menu within reach along the way. L11 shows the title,
// renews a finished lesson and calls Ex11, whose Series11 gets an exercise through ExL11 and the
// matching L11_n function. Those functions return a Result, and Series11 supplies what follows a
// right answer, a request for help or one for the solution. The positions are constant tables
// reached through ExSer11, which also holds the points left, while the totals sit in Score11. The
// entry is declared here because L11 needs it before its definition at the end.
extern const LessonEntry Lesson11Entry;

namespace {

using namespace exdata;

// The position before Black's double step. In the move exercises and here the piece that moves
// must come first, because firstSquare reads cnf[0]; the order of the others is free.
const ExCnfItem ExCnf11_0[] = {{wP, "e5"}, {wK, "d2"}, {wP, "d4"}, {wP, "f4"},
                               {bP, "b5"}, {bP, "c6"}, {bP, "d7"}, {bK, "c7"}};
const ExCnfItem ExCnf11_1[] = {{wQ, "a2"}, {wK, "c1"}, {wR, "f1"}, {wP, "c3"}, {bP, "c4"},
                               {wN, "f4"}, {bP, "a5"}, {bR, "f5"}, {wP, "g5"}, {bP, "b6"},
                               {bP, "e6"}, {bK, "b7"}, {bP, "c7"}, {bQ, "d7"}};
// Black's short castling would cross g8, which the knight on h6 holds; the long one is free.
const ExCnfItem ExCnf11_2[] = {{bK, "e8"}, {wK, "e3"}, {wP, "c4"}, {wP, "f4"},
                               {bP, "b6"}, {bP, "c6"}, {bP, "g6"}, {wN, "h6"},
                               {bP, "d7"}, {bP, "h7"}, {bR, "h8"}};
const ExCnfItem ExCnf11_3[] = {{bK, "e8"}, {wK, "e3"}, {wP, "c4"}, {wP, "f4"},
                               {bP, "b6"}, {bP, "c6"}, {bP, "g6"}, {wN, "h6"},
                               {bP, "d7"}, {bP, "h7"}, {bR, "a8"}};
// Rg2-a2 mates: the rook checks along the a-file while the one on b3 takes b5, b6 and b7 from the
// king.
const ExCnfItem ExCnf11_4[] = {{wR, "g2"}, {wK, "e1"}, {wR, "b3"}, {wP, "e4"},
                               {bQ, "f4"}, {wP, "d5"}, {bB, "e5"}, {wP, "h5"},
                               {bK, "a6"}, {bP, "h6"}, {bP, "c7"}};
// The rook on e7 faces e2 down the open file, but the king on f2 and the rook on c2 both guard it,
// and the knight on b5 blocks the queen's diagonal from a6.
const ExCnfItem ExCnf11_5[] = {{bR, "e7"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                               {wQ, "c3"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                               {wP, "f3"}, {bN, "b5"}, {wR, "c2"}};
// The rook on b7 attacks the knight on b2; the bishop's retreat from h6 to c1 guards it.
const ExCnfItem ExCnf11_6[] = {{wB, "h6"}, {wR, "d1"}, {wN, "b2"}, {wK, "f3"},
                               {wP, "a4"}, {bP, "c4"}, {wP, "d4"}, {bB, "a5"},
                               {bP, "d5"}, {bB, "f5"}, {bK, "f6"}, {bR, "b7"}};
// The queen takes on g7 with mate, as the bishop on b2 backs her once she has left the diagonal
// between them.
const ExCnfItem ExCnf11_7[] = {{wQ, "c3"}, {wK, "g1"}, {wR, "f1"}, {wB, "b2"}, {wP, "f2"},
                               {wP, "g2"}, {wP, "h2"}, {wN, "f3"}, {bP, "a4"}, {wP, "b4"},
                               {bN, "e4"}, {bP, "b5"}, {wP, "d6"}, {bB, "e6"}, {bQ, "b7"},
                               {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "f8"}, {bK, "g8"}};
// f2 is attacked by the knight on e4 and the queen on a7 but guarded only by the queen on c2, so
// after two captures there Black still has a piece to take back.
const ExCnfItem ExCnf11_8[] = {{wQ, "c2"}, {wK, "d1"}, {wR, "h1"}, {wB, "b2"}, {wP, "f2"},
                               {wP, "g2"}, {wP, "h2"}, {wN, "f3"}, {bP, "a4"}, {wP, "b4"},
                               {bN, "e4"}, {bP, "b5"}, {wP, "d6"}, {bB, "e6"}, {bQ, "a7"},
                               {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "f8"}, {bK, "g8"}};
// The queen on b7 attacks the knight on e4 along the diagonal; the pawn's step to f3 guards it.
const ExCnfItem ExCnf11_9[] = {{wP, "f2"}, {wR, "f1"}, {wK, "g1"}, {wP, "d2"}, {wP, "h2"},
                               {wP, "b3"}, {wB, "e3"}, {wP, "g3"}, {bP, "b4"}, {wN, "e4"},
                               {bP, "a5"}, {bP, "b6"}, {bP, "f6"}, {bQ, "b7"}, {bR, "d7"},
                               {bP, "g7"}, {bK, "d8"}, {bP, "h7"}};
// Exercises 2, 3 and 5 keep a yes/no answer and exercise 8 names its squares in its own record, so
// they have no list here.
const SquareName ExSol11_0[] = {"d6"};
const SquareName ExSol11_1[] = {"g2"};
const SquareName ExSol11_4[] = {"a2"};
const SquareName ExSol11_6[] = {"c1"};
const SquareName ExSol11_7[] = {"g7"};
const SquareName ExSol11_9[] = {"f3"};

const ExRec ExL11_0 = exercise(ExCnf11_0, ExSol11_0);
const ExRec ExL11_1 = exercise(ExCnf11_1, ExSol11_1);
const ExQuestion ExL11_2 = question(ExCnf11_2, 0);
const ExQuestion ExL11_3 = question(ExCnf11_3, 1);
const ExRec ExL11_4 = exercise(ExCnf11_4, ExSol11_4);
const ExQuestion ExL11_5 = question(ExCnf11_5, 0);
const ExRec ExL11_6 = exercise(ExCnf11_6, ExSol11_6);
const ExRec ExL11_7 = exercise(ExCnf11_7, ExSol11_7);
const ExAttackRec ExL11_8 = attack(ExCnf11_8, 2, "f2", "e4", "a7", "c2");
const ExRec ExL11_9 = exercise(ExCnf11_9, ExSol11_9);

// Valid only for exercises 0, 1, 4, 6, 7 and 9; the entries of 2, 3 and 5 hold an ExQuestion and
// that of 8 an ExAttackRec.
const ExRec& rec(int16_t n) {
    return ExSer11[n].rec<const ExRec>();
}
int16_t firstSquare(const ExRec& ex) {
    return sq(ex.cnf[0].square);
}
int16_t firstSolution(const ExRec& ex) {
    return sq(ex.sol[0]);
}

// Shows exercise n's score after its points or the totals changed.
void score(int16_t n) {
    // The percentage is worked out from the totals first, so that the line written next agrees
    // with them.
    ScoreUtil11();
    WriteScore(ExSer11[n].points, ScoreTot11, ScorePerCent11);
}

// One point less on exercise n, never below 0.
void charge(int16_t n) {
    ScoreWrong(ExSer11[n].points, ScoreLost11);
    score(n);
}

// The heading of an exercise: whose move (or whose capture) in the title colour on line 1,
// the instruction from line 2.
void ask(const LangText& who, const LangText& instruction) {
    settextcolorvga(1, 1, 0);
    WrTxt(1, who[Lang]);
    // The plain colour must be back before the instruction is written, or it would appear in the
    // title colour too.
    settextcolorvga(1, 0, 0);
    MyTxt(2, instruction[Lang]);
}

// The answer icon's solution: "right" on the cleared panel, the move after a pause, until a
// key; board and panel come back. A double attack is first drawn afresh, as it may stand
// half played.
Result demonstrate(int16_t from, int16_t to, unsigned pauseMs, const ExAttackRec* redraw) {
    // Both are saved before anything is cleared, so the learner returns to the board as it stood,
    // even with a double attack half played.
    SaveBoard();
    SaveTable();
    _ClearTable();
    if (redraw) {
        _ClearBoard();
        PrintConf(redraw->cnf, redraw->nCnf);
    }
    _WrTxt(1, LRispEs[Lang]);
    present();
    platform::delayMs(pauseMs);
    MovePiece(from, to);
    // The wait comes before the restoring, which would otherwise wipe out the move at once; its
    // result is handed on so that an arrow or the menu still counts.
    Result r = getContinueSosp();
    _RestoreBoard();
    RestoreTable();
    return r;
}

// A move exercise: the right move is played, the answer icon shows it; why is the question a
// wrong move is asked.
Result moveExercise(int16_t n, const LangText& instruction, WhyWrong why) {
    ask(Lmb, instruction);
    const ExRec& ex = rec(n);
    const Result r = MakeExL11(&ExSer11[n], why);
    // The piece is moved here only after a right answer; on any other result this function leaves
    // the board alone.
    if (r == Result::Ok) MovePiece(firstSquare(ex), firstSolution(ex));
    return r;
}

// A castling question: its position and the question; the learner's answer is read by the
// caller.
void castlingQuestion(int16_t n) {
    const ExQuestion& ex = ExSer11[n].rec<const ExQuestion>();
    PrintConf(ex.cnf, ex.nCnf);
    _MyTxt(1, L4b1[Lang]);
    present();
}

// The lesson's walk through its ten exercises: help is charged a point and shows nothing
// (only the double attack reports it), the answer icon (which only the move exercises and the
// double attack answer) plays the solution, and a right answer waits for a key.
class Series11 : public SeriesRunner {
  public:
    Series11() : SeriesRunner(ExSer11, ScoreTot11, ScoreLost11, ScorePerCent11, 10) {}

  private:
    // Only clears: the texts are written by the exercises themselves.
    void heading(int16_t) override {
        ClearTable();
        ClearBoard();
    }
    Result make(int16_t i) override { return ExL11(i); }
    Result right(int16_t i) override {
        sayRight(i);
        return getContinueSosp();
    }
    Result showHelp(int16_t i) override {
        charge(i);
        return Result::Done;
    }
    // Must not be reached for the yes/no questions, since rec would read their entries as an
    // ExRec; their functions therefore never return Answer. For exercise 8 it plays the first
    // attacker's capture, e4 to f2.
    Result showAnswer(int16_t i) override {
        const Result r =
            i == 8 ? demonstrate(sq(ExL11_8.first), sq(ExL11_8.target), 300, &ExL11_8)
                   : demonstrate(firstSquare(rec(i)), firstSolution(rec(i)), 500, nullptr);
        // By now demonstrate has put the old panel back, so the changed score is drawn over it.
        ScoreShown(series[i].points, lost);
        score(i);
        return r;
    }
};

}  // namespace

// The place in this list is the exercise number. It is also fixed in the L11_n functions, in the
// test for 8 in showAnswer and in DumpL11's table of sides and castling rights, so a new order
// must be made in all of them.
SeriesOf<ExSerItem, 10> ExSer11{"ExSer11", Score11,
                                Entries(0, &ExL11_0, &ExL11_1, &ExL11_2, &ExL11_3, &ExL11_4,
                                        &ExL11_5, &ExL11_6, &ExL11_7, &ExL11_8, &ExL11_9)};
// Must name a black pawn of ExCnf11_0 and its double step, with the solution d6 as the square
// passed over. DumpL11 uses the same two names to build its position.
const char L11StepFrom[3] = "d7", L11StepTo[3] = "d5";

Score Score11{"Score11"};
// References into Score11, not copies: a change through either name is seen through the other.
int16_t &ScoreTot11 = Score11.won, &ScoreLost11 = Score11.lost, &ScorePerCent11 = Score11.percent;

int16_t SelNumR11(int16_t start, int16_t count) {
    return SelOpen(ExSer11, start, count);
}

void ScoreUtil11() {
    ScoreUtil(ScoreTot11, ScoreLost11, ScorePerCent11);
}

// ---- The exercises ---------------------------------------------------------------------------

Result ExPassant11(int16_t target, int16_t from, int16_t captured) {
    // The first square shown decides the answer. Results that are neither a square, an arrow nor
    // the menu are ignored and the loop asks again.
    for (;;) {
        const Result r = getMouseSquare();
        if (IsSquare(r)) {
            if (SquareOf(r) != target) return Result::Wrong;
            MovePiece(from, target);
            // The captured pawn does not stand on the landing square, so the move cannot cover it:
            // after e5 to d6 the pawn on d5 has to be removed separately.
            ClearPiece(captured);
            return Result::Ok;
        }
        if (MenuOr(r) == Result::Menu) return Result::Menu;
        if (r == Result::Back || r == Result::Forward) return r;
    }
}

// Help is swallowed and the question goes on, so it costs nothing here; Answer is passed up, which
// brings showAnswer into play.
Result MakeExL11(ExSerItem* entry, WhyWrong why) {
    for (;;) {
        const Result r = MakeExLx(entry, why);
        if (r != Result::Help) return r;
    }
}

// Drops Answer as well as Help, because a yes/no record has no move to demonstrate. The 6 counts
// from one: the entry is number 5.
Result MakeExL11_6(ExSerItem* entry) {
    for (;;) {
        const Result r = MakeExL5(entry);
        if (r != Result::Help && r != Result::Answer) return r;
    }
}

// The position stands for half a second before the pawn moves, so the learner sees the double step
// that makes the capture possible. The call then becomes target d6, from e5, captured d5.
Result L11_0() {
    const ExRec& ex = rec(0);
    PrintConf(ex.cnf, ex.nCnf);
    present();
    platform::delayMs(500);
    MovePiece(sq(L11StepFrom), sq(L11StepTo));
    _MyTxt(1, t3031b[Lang]);
    MyRefTable();
    return ExPassant11(firstSolution(ex), firstSquare(ex), sq(L11StepTo));
}

Result L11_1() {
    return moveExercise(1, L7e0, rules::WhyNoCheck);
}

// The right answer is no. A wrong yes is charged and explained inside the loop and the question
// stays open, so a second yes costs another point.
Result L11_2() {
    castlingQuestion(2);
    // Tested on every round, as a menu request may also come while the wrong answer is being
    // explained.
    while (!MenuR()) {
        const Result r = getYN();
        if (MenuOr(r) == Result::Menu) return Result::Menu;
        if (r == Result::Back || r == Result::Forward) return r;
        if (r == Result::No) return Result::Ok;
        if (r != Result::Yes) continue;
        // Wrong at once, and shown: castled, the king would stand where the knight attacks.
        charge(2);
        // An earlier reason is dropped before the wrong answer is announced; the reason for this
        // one is noted afterwards and then said.
        rules::ClearReason();
        RispWrong();
        rules::NoteReason(CastlingAnswer(ExCnf11_2, std::size(ExCnf11_2)));
        rules::SayReason();
        if (ShowCastlingIntoCheck({}) == Result::Menu) return Result::Menu;
    }
    return Result::Menu;
}

Result L11_3() {
    castlingQuestion(3);
    while (!MenuR()) {
        const Result r = getYN();
        if (r == Result::Menu || r == Result::Back || r == Result::Forward) return r;
        if (r == Result::Yes) {
            ArrOOOB();
            return Result::Ok;
        }
        if (r == Result::No) {
            // The reason is only noted: unlike L11_2, this function neither says it nor charges a
            // point, but ends with Wrong and leaves the rest to its caller.
            rules::NoteReason(CastlingAnswer(ExCnf11_3, std::size(ExCnf11_3)));
            return Result::Wrong;
        }
    }
    return Result::Menu;
}

Result L11_4() {
    return moveExercise(4, L8e0, rules::WhyNotMate);
}

Result L11_5() {
    ask(LNPtn, L5e0);
    return MakeExL11_6(&ExSer11[5]);
}

Result L11_6() {
    return moveExercise(6, L6e20, rules::WhyLoses);
}

Result L11_7() {
    return moveExercise(7, L8e0, rules::WhyNotMate);
}

// Unlike the move exercises, Help is not filtered out here, so it can reach showHelp and cost a
// point.
Result L11_8() {
    ask(Lmn, L910);
    return MakeExL9(&ExSer11[8]);
}

Result L11_9() {
    return moveExercise(9, L6e20, rules::WhyLoses);
}

Result ExL11(int16_t n) {
    // In the order of ExSer11, since each function reads the entry of its own number.
    static Result (*const exercises[10])() = {L11_0, L11_1, L11_2, L11_3, L11_4,
                                              L11_5, L11_6, L11_7, L11_8, L11_9};
    // Checked before the table is indexed, so -1 or 10 counts as a forward arrow instead of
    // reading outside it.
    if (n < 0 || n > 9) return Result::Forward;
    return exercises[n]();
}

// ---- The lesson ------------------------------------------------------------------------------

Result Ex11() {
    // The runner lasts for one walk only; points and totals live in ExSer11 and Score11, so a walk
    // broken off can be taken up again.
    Series11 s;
    return s.run();
}

Result L11() {
    ReviewTitleScreen(L_11000[Lang], L_11001[Lang]);
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    // Comes after the title's wait, so leaving from the title resets nothing, and before the walk,
    // which would find no exercise with points left in a finished lesson.
    FreshIfFinished(Lesson11Entry);
    ClearTable();
    const Result walk = Ex11();
    // Cleared before the menu test, so that leaving by the menu also leaves an empty panel and
    // board.
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    LessonComplete(ScoreTot11, ScorePerCent11);
    return getContinueSosp();
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL11(ExerciseWriter& out);
// The lesson's changeable state, points and totals together; new state that must last between
// visits belongs in this list.
Kept* const kept[] = {&ExSer11, &Score11};
// The slot is the lesson's place in the menu table and differs from its printed number.
extern const LessonEntry Lesson11Entry = {
    .slot = 20, .number = "11.", .title = &tm11000, .run = L11, .dump = DumpL11, .kept = kept};
