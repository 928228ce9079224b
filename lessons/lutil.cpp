// The exercise framework: makers, runners, scores and the standard exercise texts.
#include "lessons/lutil.h"

#include <algorithm>

#include "app/app.h"
#include "app/menu.h"
#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "board/movement.h"
#include "board/pick.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/progress.h"
#include "lessons/testi_shared.h"
#include "platform/platform.h"
#include "rules/reasons.h"
#include "textvga/textvga.h"

namespace {

// A line in the title colour; the colour in force before comes back afterwards.
void _WrTitleLine(int16_t line, const char* text) {
    settextcolorvga(1, 1, 0);
    _WrTxt(line, text);
    BackCol();
}

// Needs at least one item in cnf: the piece the exercise is about must stand first in the list.
int16_t firstSquare(const ExRec& ex) {
    return NameToSquare(ex.cnf[0].square);
}
// Needs at least one entry in sol; further solution squares are ignored by the kinds that use
// this.
int16_t firstSolution(const ExRec& ex) {
    return NameToSquare(ex.sol[0]);
}

// ---- The runners of the move and square kinds ------------------------------------------------

// A move exercise's heading: its title in the title colour on line 1, the board emptied.
void moveHeading(const LangText& title, bool buffered) {
    // The buffered way leaves the screen to a later refresh, at the latest the maker's present(),
    // which redraws the board anyway.
    if (buffered) {
        _WrTitleLine(1, title[Lang]);
        _ClearBoard();
        return;
    }
    settextcolorvga(1, 1, 0);
    WrTxt(1, title[Lang]);
    BackCol();
    ClearBoard();
}

// The answer of a move exercise: "right" on line, the move played after a pause.
Result showMove(const ExRec& ex, int16_t line) {
    // Both saves must come before the panel is cleared and the piece moved, since the same
    // exercise goes on after the answer and needs its board and panel back.
    SaveBoard();
    SaveTable();
    _ClearInstruction();
    WrTxt(line, LRispEs[Lang]);
    platform::delayMs(500);
    MovePiece(firstSquare(ex), firstSolution(ex));
    // The outcome is kept until board and panel are back, so a menu request leaves them restored
    // too.
    Result r = getContinueSosp();
    _RestoreBoard();
    RestoreTable();
    return r;
}

// Move exercises under their titles; help plays the help entry's move (one point), a right
// move is played and the walk goes on after a second.
class MoveRunner : public SeriesRunner {
  public:
    MoveRunner(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const ExSerItem* help, const LangText* const* titles, WhyWrong why)
        : SeriesRunner(series, won, lost, percent, count), help(help), titles(titles), why(why) {}

  protected:
    const ExRec& rec(int16_t i) const { return series[i].rec<const ExRec>(); }
    void heading(int16_t i) override { moveHeading(*titles[i], false); }
    Result make(int16_t i) override { return MakeExLx(&series[i], why); }
    // The points go to won before score runs, because score works out the percentage from the
    // counters. Nothing here waits for a key, so the delay is what keeps the played move in view
    // before the next heading empties the board.
    Result right(int16_t i) override {
        RispOk();
        ScoreRight(series[i].points, won);
        MovePiece(firstSquare(rec(i)), firstSolution(rec(i)));
        score(i);
        platform::delayMs(1000);
        return Result::Done;
    }
    Result showHelp(int16_t i) override {
        // One help entry serves the whole series. Its position differs from the exercise's, so the
        // board is cleared and laid out afresh, and saved first.
        const ExRec& ex = help->rec<const ExRec>();
        SaveBoard();
        SaveTable();
        _ClearBoard();
        _ClearInstruction();
        WrTxt(2, tu0001[Lang]);
        PrintConf(ex.cnf, ex.nCnf);
        present();
        platform::delayMs(500);
        MovePiece(firstSquare(ex), firstSolution(ex));
        Result r = getContinueSosp();
        _RestoreBoard();
        RestoreTable();
        // The point is charged after the wait, also when the wait ended in a menu request. An
        // exercise with no points left costs nothing more.
        ScoreWrong(series[i].points, lost);
        score(i);
        return r;
    }
    Result showAnswer(int16_t i) override { return answer(i, 2); }
    // Line is where "right" goes: 2 here, 1 for the kind with help texts. ScoreShown takes all the
    // points left, so playing the move afterwards still counts as right but earns 0.
    Result answer(int16_t i, int16_t line) {
        Result r = showMove(rec(i), line);
        ScoreShown(series[i].points, lost);
        score(i);
        return r;
    }

    const ExSerItem* help;
    const LangText* const* titles;
    WhyWrong why;
};

// A help text of its own for each exercise (one point), on the cleared panel from line, under
// the exercise's title when it has one.
Result helpText(const LangText* title, const LangText& help, int16_t line) {
    SaveTable();
    _ClearTable();
    if (title) _WrTitleLine(1, (*title)[Lang]);
    MyTxt(line, help[Lang]);
    Result r = getContinueSosp();
    RestoreTable();
    return r;
}

// Move exercises with a help text each; a right move is played and waits for a key.
class MoveHelpRunner final : public MoveRunner {
  public:
    // The base gets a null help entry, which is sound only because showHelp is overridden below
    // and never reaches the base version. titles and helps each need one entry per exercise, as
    // both are indexed by the entry number.
    MoveHelpRunner(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
                   const LangText* const* titles, const LangText* const* helps, WhyWrong why)
        : MoveRunner(series, won, lost, percent, count, nullptr, titles, why), helps(helps) {}

  private:
    void heading(int16_t i) override { moveHeading(*titles[i], true); }
    Result right(int16_t i) override {
        MovePiece(firstSquare(rec(i)), firstSolution(rec(i)));
        RispOk();
        ScoreRight(series[i].points, won);
        score(i);
        // The wait's outcome goes back to the walk, which ends there if it was a menu request.
        return getContinueSosp();
    }
    Result showHelp(int16_t i) override {
        Result r = helpText(titles[i], *helps[i], 3);
        ScoreWrong(series[i].points, lost);
        score(i);
        return r;
    }
    Result showAnswer(int16_t i) override { return answer(i, 1); }

    const LangText* const* helps;
};

// Square-pick exercises (where the queen mates) with a help text each; the right square and
// the answer show a white queen there.
class QueenRunner final : public SeriesRunner {
  public:
    QueenRunner(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
                const LangText* const* helps)
        : SeriesRunner(series, won, lost, percent, count), helps(helps) {}

  private:
    const ExRec& rec(int16_t i) const { return series[i].rec<const ExRec>(); }
    void heading(int16_t) override { ClearBoard(); }
    Result make(int16_t i) override { return MakeExL8(&series[i]); }
    Result right(int16_t i) override {
        // The maker only read a square and drew nothing, so the queen is put on the board here.
        // The next heading clears it again.
        PrintPiece(kWhiteQueen, firstSolution(rec(i)));
        RispOk();
        ScoreRight(series[i].points, won);
        score(i);
        return getContinueSosp();
    }
    Result showHelp(int16_t i) override {
        Result r = helpText(nullptr, *helps[i], 1);
        ScoreWrong(series[i].points, lost);
        score(i);
        return r;
    }
    Result showAnswer(int16_t i) override {
        SaveBoard();
        SaveTable();
        _ClearInstruction();
        WrTxt(1, LRispEs[Lang]);
        // This queen is not part of the exercise's position; restoring the board takes it away,
        // and the learner can still point at the square, for 0 points.
        PrintPiece(kWhiteQueen, firstSolution(rec(i)));
        Result r = getContinueSosp();
        _RestoreBoard();
        RestoreTable();
        ScoreShown(series[i].points, lost);
        score(i);
        return r;
    }

    const LangText* const* helps;
};

}  // namespace

void present() {
    NRaster();
    NRefreshScreen();
}

void _WrTitle(int16_t line, const char* text) {
    settextcolorvga(1, 1, 0);
    _MyTxt(line, text);
    BackCol();
}

int16_t sq(const char* name) { return NameToSquare(name); }

void MoveNamed(const char* from, const char* to) { MovePiece(sq(from), sq(to)); }

// ---- Selection and scores ------------------------------------------------------------------

int16_t SelNumR(const ExSerItem* series, int16_t start, int16_t count) {
    return SelOpen(series, start, count);
}

int16_t SelNumRx(const ExSerItem* series, int16_t start, int16_t count) {
    return SelOpen(series, start, count);
}

// Whole division, rounded down: won 7 and lost 2 give 700 / 9 = 77. With won 0 the division is
// skipped, which also covers a series not yet begun, where won + lost is 0.
void ScoreUtil(int16_t& won, int16_t& lost, int16_t& percent) {
    // The product is taken in full width: the counters of a long series must not wrap it.
    percent = won == 0 ? 0 : static_cast<int16_t>(int32_t{won} * 100 / (int32_t{won} + lost));
    // The menu shows it beside the lesson being run.
    if (NLess >= 0 && NLess < kLessonSlots) {
        // The flag is added with OR so that a lesson already ticked as finished keeps its tick.
        LessonState[NLess] = static_cast<int16_t>(LessonState[NLess] | kLessonScored);
        LessonPercent[NLess] = std::clamp<int16_t>(percent, 0, 100);
    }
    ProgressChanged();
}

// points is the entry's own field: setting it to 0 is what marks the exercise done for SelOpen.
// The three score rules keep points + won + lost the same. An entry worth 3 with one wrong answer
// ends as lost 1, won 2.
void ScoreRight(int16_t& points, int16_t& won) {
    won = static_cast<int16_t>(won + points);
    points = 0;
    ProgressChanged();
}

void ScoreWrong(int16_t& points, int16_t& lost) {
    // Without this test wrong answers on an exercise already shown or solved would go on raising
    // lost and pull the percentage down.
    if (points <= 0) return;
    points = static_cast<int16_t>(points - 1);
    lost = static_cast<int16_t>(lost + 1);
    ProgressChanged();
}

// Takes only what is left: after one wrong answer on an entry worth 3, lost grows by 2 here, 3 in
// all.
void ScoreShown(int16_t& points, int16_t& lost) {
    lost = static_cast<int16_t>(lost + points);
    points = 0;
    ProgressChanged();
}

// ---- Services ------------------------------------------------------------------------------

void LessonFinished() {
    // NLess indexes the menu's tables, so a value outside the slots must not reach them.
    if (NLess >= 0 && NLess < kLessonSlots)
        LessonState[NLess] = static_cast<int16_t>(LessonState[NLess] | kLessonFinished);
    ProgressChanged();
}

void LessonComplete(int16_t won, int16_t percent) {
    settextcolorvga(1, 1, 0);
    _WrTxt(10, tuLessonDone[Lang]);
    if (percent > 80)
        _WrTxt(12, tb2202f[Lang]);
    else if (percent > 60)
        _WrTxt(12, tb2201f[Lang]);
    else if (percent > 30)
        _WrTxt(12, tb2200f[Lang]);
    settextcolorvga(1, 0, 0);
    WriteScoreEnd(won, percent);
    if (NLess >= 0 && NLess < kLessonSlots) {
        // The state is set outright here, not added to as in ScoreUtil, so whatever it held before
        // is replaced.
        LessonState[NLess] = kLessonFinishedScored;
        LessonPercent[NLess] = std::clamp<int16_t>(percent, 0, 100);
    }
    ProgressChanged();
}

// score is a reference, so it is shown before ResetLesson runs; the other way round the learner
// could be shown counters already cleared.
Result EndLesson(const LessonEntry& lesson, const Score& score) {
    LessonComplete(score.won, score.percent);
    const Result r = getContinueSosp();
    ResetLesson(lesson);
    return r;
}

void _WrMarkOk(int16_t last) {
    if (last < 8) _WrTxt(8, tuMarkOk[Lang]);
}

// Exclusive limits, as in LessonComplete: 81 is the lowest "OUTSTANDING!", 31 the lowest "FAIR".
// The lines go to the buffer and MyRefTable shows them together.
void WriteGrade(int16_t percent) {
    if (percent > 80) {
        _WrTitleLine(3, tb2202f[Lang]);
    } else if (percent > 60) {
        _WrTitleLine(3, tb2201f[Lang]);
    } else if (percent > 30) {
        _WrTitleLine(1, tb2200f[Lang]);
        _MyTxt(2, tb2203f[Lang]);
    } else {
        _MyTxt(1, tb2203f[Lang]);
    }
    MyRefTable();
}

// Compares square numbers rather than letters, so "E4" and "e4" in a table are the same square. An
// empty list answers 0.
int16_t _TestInSol(int16_t square, const SquareName* sol, int16_t nSol) {
    for (int16_t k = 0; k < nSol; ++k)
        if (NameToSquare(sol[k]) == square) return 1;
    return 0;
}

void PrintConf(const ExCnfItem* cnf, int16_t n) {
    for (int16_t k = 0; k < n; ++k) _PrintPiece(cnf[k].piece, NameToSquare(cnf[k].square));
}

Result HelpL2(const ExSerItem* help, const char* title) {
    // The help entry must hold an ExMarkRec: any other kind makes std::get throw. Its found flags
    // are not read; all its solution squares are marked.
    const ExRec& ex = help->rec<ExMarkRec>();
    SaveTable();
    SaveBoard();
    _ClearTable();
    _ClearBoard();
    if (title) {
        _WrTitleLine(1, title);
        _WrTxt(2, tu0001[Lang]);
    }
    PrintConf(ex.cnf, ex.nCnf);
    for (int16_t k = 0; k < ex.nSol; ++k) _MarkSquare(NameToSquare(ex.sol[k]));
    // Panel and board were built in the buffer, so the example appears in one step; the present
    // after the restore takes it away in the same manner.
    present();
    Result r = getContinueSosp();
    _ClearBoard();
    _RestoreTable();
    _RestoreBoard();
    present();
    return r;
}

Result PresEx(const char* title) {
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _WrTxt(1, L_ESERCIZI[Lang]);
    _MyTxt(3, title);
    settextcolorvga(1, 0, 0);
    MyRefTable();
    return getContinueSosp();
}

namespace {
// The lesson screen faded in with the title lines from firstLine on: the subtitle two lines
// below the title, a third line on line 6.
void titleScreen(int16_t firstLine, const char* title, const char* subtitle, const char* line6) {
    MSi = 20;
    LoadGraphOrExit(".\\spr\\_board.spr");
    // The palette goes black before anything is drawn, so the finished picture can be put on the
    // screen unseen and the fade brings it in. Drawn under the normal palette, it would show at
    // once.
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    _ClearBoard();
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _MyTxt(firstLine, title);
    _MyTxt(static_cast<int16_t>(firstLine + 2), subtitle);
    if (line6) _WrTxt(6, line6);
    settextcolorvga(1, 0, 0);
    present();
    NFadePaletteIn(0, 255, 6);
    NSetPalette();
}
}  // namespace

void TitleScreen(const char* title, const char* subtitle, const char* line6) {
    titleScreen(3, title, subtitle, line6);
}

void ReviewTitleScreen(const char* title, const char* subtitle) {
    titleScreen(1, title, subtitle, nullptr);
}

Result Presentation(Result code, void (*show)()) {
    // The menu request is tested before the arrow, so it wins over the skip. Any code but Menu and
    // Forward starts the presentation.
    if (MenuOr(code) == Result::Menu) return Result::Menu;
    if (code == Result::Forward) return Result::Done;
    for (;;) {
        if (MenuR()) return Result::Menu;
        show();
        ClearBoard();
        // This reads a menu request made inside show(), which returns nothing: PresentationEnds
        // drops its wait's result and relies on this test. It must come before the closing
        // question.
        if (MenuR()) return Result::Menu;
        const Result r = OkContinue();
        if (r == Result::Back) continue;
        return MenuOr(r) == Result::Menu ? Result::Menu : Result::Done;
    }
}

namespace {

void wrTesto(const char* title, const LangText& instruction) {
    _ClearTable();
    _WrTitleLine(1, title);
    // _MyTxt answers the last line it used, which decides whether the OK line still fits.
    _WrMarkOk(_MyTxt(2, instruction[Lang]));
    MyRefTable();
}
}  // namespace

void WrTesto1(const char* title) {
    wrTesto(title, tu0002);
}
void WrTesto2(const char* title) {
    wrTesto(title, tu0003);
}

bool PresentationStops() {
    // The pause must run first; MenuR is then asked only if the pause did not end with the right
    // arrow.
    return getContinueSosp() == Result::Forward || MenuR();
}

void PresentationEnds() {
    static_cast<void>(getContinueSosp());  // read by the caller's MenuR
}

// ---- Makers --------------------------------------------------------------------------------

rules::Position ExPosition(const ExCnfItem* cnf, int16_t n) {
    rules::Position pos;
    for (int16_t k = 0; k < n; ++k) pos.put(cnf[k].piece, NameToSquare(cnf[k].square));
    // Codes below kWhiteKing are black and make side 1. An empty list keeps the position's default
    // side, as there is no first piece to ask.
    if (n > 0) pos.side = cnf[0].piece < kWhiteKing ? 1 : 0;
    return pos;
}

// OK, a square and a move all come back as Nothing, so a maker must deal with those it accepts
// itself, before or after this call.
Result Leaving(Result r) {
    if (MenuOr(r) == Result::Menu) return Result::Menu;
    return IsArrowOrHelp(r) ? r : Result::Nothing;
}

Result MakeExL2(ExSerItem* entry, bool captures) {
    auto& ex = entry->rec<ExMarkRec>();
    _ClearBoard();
    PrintConf(ex.cnf, ex.nCnf);
    // The board was just cleared, so squares found on an earlier attempt or visit are marked again
    // from their flags.
    for (int16_t s = 0; s < 64; ++s)
        if (ex.found[s]) _MarkSquare(s);
    // The lit square is the piece in question. Each return below puts the light out with DLightSq
    // first; a new way out must do the same.
    _LightSq(NameToSquare(ex.cnf[0].square));
    present();
    for (;;) {
        Result r = getMouseSquare();
        if (IsSquare(r)) {
            const int16_t square = SquareOf(r);
            rules::ClearReason();
            if (!_TestInSol(square, ex.sol, ex.nSol)) {
                DLightSq();
                const rules::Position pos = ExPosition(ex.cnf, ex.nCnf);
                const int16_t from = firstSquare(ex);
                rules::NoteReason(captures ? rules::WhyNoCapture(pos, from, square)
                                           : rules::WhyNotReached(pos, from, square));
                return Result::Wrong;
            }
            MarkSquare(square);
            // The flag is set at once, not at OK, so a later wrong square or an arrow does not
            // lose it. Pointing at a found square again just sets it to 1 once more and costs
            // nothing.
            ex.found[square] = 1;
            ProgressChanged();
            continue;
        }
        if (const Result out = Leaving(r); out != Result::Nothing) {
            DLightSq();
            return out;
        }
        if (r == Result::Ok) {
            rules::Reason left;
            left.why = rules::Why::SquaresLeft;
            // Counts the solution squares without a flag: with 8 squares and 7 found, count is 1
            // and OK is judged wrong, with that number in the reason.
            for (int16_t k = 0; k < ex.nSol; ++k)
                if (!ex.found[NameToSquare(ex.sol[k])]) ++left.count;
            DLightSq();
            if (left.count == 0) return Result::Ok;
            rules::NoteReason(left);
            return Result::Wrong;
        }
    }
}

// Only the recorded move counts, even if another would also do. A wrong move is not made on the
// board here; the next attempt lays the position out again. why gets the position before the move
// and decides which question the reason answers.
Result MakeExLx(ExSerItem* entry, WhyWrong why) {
    const auto& ex = entry->rec<const ExRec>();
    _ClearBoard();
    PrintConf(ex.cnf, ex.nCnf);
    present();
    for (;;) {
        int16_t from = 0, to = 0;
        Result r = getMove(from, to);
        if (r == Result::Move) {
            if (from == firstSquare(ex) && to == firstSolution(ex)) return Result::Ok;
            rules::NoteReason(why(ExPosition(ex.cnf, ex.nCnf), from, to));
            return Result::Wrong;
        }
        if (const Result out = Leaving(r); out != Result::Nothing) return out;
    }
}

// Only the solution square is right; the queen is not on the board or in the position, so the
// rules service is told which piece to try there.
Result MakeExL8(ExSerItem* entry) {
    const auto& ex = entry->rec<const ExRec>();
    _ClearBoard();
    PrintConf(ex.cnf, ex.nCnf);
    present();
    for (;;) {
        Result r = getMouseSquare();
        if (IsSquare(r)) {
            if (SquareOf(r) == firstSolution(ex)) return Result::Ok;
            // The square of the queen that mates (the only square exercises): why not there.
            rules::NoteReason(
                rules::WhyNotMateWith(ExPosition(ex.cnf, ex.nCnf), kWhiteQueen, SquareOf(r)));
            return Result::Wrong;
        }
        if (const Result out = Leaving(r); out != Result::Nothing) return out;
    }
}

// OK while the second capture is awaited is ignored: the board keeps the first capture and
// the recapture, and the learner still has the finishing capture to play. Going back to a
// first capture there would leave a position with no right answer in it.
Result MakeExL9(ExSerItem* entry) {
    const auto& ex = entry->rec<const ExAttackRec>();
    const int16_t target = NameToSquare(ex.target), first = NameToSquare(ex.first),
                  second = NameToSquare(ex.second), defender = NameToSquare(ex.defender);
    _ClearBoard();
    PrintConf(ex.cnf, ex.nCnf);
    present();
    for (;;) {
        _DelLine(5);
        _DelLine(6);
        MyRefTable();
        int16_t from = 0, to = 0;
        Result r = getMove(from, to);
        if (r != Result::Move) {
            if (const Result out = Leaving(r); out != Result::Nothing) return out;
            continue;  // OK: the first capture is still awaited
        }
        rules::ClearReason();  // the learner's next answer
        rules::Position pos = ExPosition(ex.cnf, ex.nCnf);
        // ExPosition took the side from the first piece listed, which need not be an attacker
        // here, so the side is set from the piece on first.
        pos.side = pos.piece[first] < kWhiteKing ? 1 : 0;  // the attackers' side moves
        // The capture must land on target. With orders 1 only the piece on first may begin; with
        // orders 2 the one on second may too.
        bool accepted = to == target && (from == first || (ex.orders == 2 && from == second));
        if (!accepted) {
            rules::NoteReason(rules::WhyLoses(pos, from, to));
            return Result::Wrong;
        }
        // Whichever attacker did not begin has to finish. from is read again for the second
        // capture, so this must be settled now.
        const int16_t finisher = from == first ? second : first;
        DelLine(9);
        MovePiece(from, to);
        MovePiece(defender, target);
        MyTxt(5, tu0004[Lang]);
        // The board as it now stands: the learner's capture and the recapture made.
        pos.put(pos.piece[from], to);
        // The square is emptied only after its piece was copied to the target; the other order
        // would copy an empty square. The recapture below follows the same order and overwrites
        // the learner's piece.
        pos.put(-1, from);
        pos.put(pos.piece[defender], target);
        pos.put(-1, defender);
        for (;;) {
            // Two moves have been made, so it is the attackers' turn again and pos.side is still
            // right. A wrong capture here ends the attempt, and the next one starts from the full
            // position with the first capture.
            r = getMove(from, to);
            if (r == Result::Move) {
                if (from != finisher || to != target) {
                    rules::NoteReason(rules::WhyLoses(pos, from, to));
                    return Result::Wrong;
                }
                MovePiece(from, to);
                return Result::Ok;
            }
            if (const Result out = Leaving(r); out != Result::Nothing) return out;
        }
    }
}

// ---- Runners -------------------------------------------------------------------------------

void SeriesWalk::sayRight(int16_t i) {
    RispOk();
    ScoreRight(points(i), won);
    score(i);
}

void SeriesWalk::wrong(int16_t) {
    rules::SayReason();
    Riprova();
}

// ScoreUtil must run first, as WriteScore shows the percentage it sets.
void SeriesWalk::score(int16_t i) {
    ScoreUtil(won, lost, percent);
    WriteScore(points(i), won, percent);
}

Result SeriesWalk::run() {
    // A reference, so each selection and step also moves the entry a lesson keeps between visits
    // when at points there.
    int16_t& i = *at;
    // The selection and the arrows read the points through the walk.
    struct Points {
        SeriesWalk& walk;
        struct Entry {
            int16_t points;
        };
        // Gives SelOpen and StepExercise the series[n].points they expect, whatever the walk's
        // entries look like. It is a copy: points are changed only through points(i).
        Entry operator[](int16_t n) const { return {walk.points(n)}; }
    } const open{*this};
    rules::ForgetReason();
    Result ended = Result::Done;  // how the last right answer ended (some wait for a key)
    for (;;) {
        rules::ClearReason();
        DelLine(9);
        // The outcome of right() is looked at only here, after leave(shown) has run, so a menu
        // request made while a solved exercise waits still gets its leave step.
        if (MenuOr(ended) == Result::Menu) return Result::Menu;
        // Does the moving on after a right answer: i is unchanged but its points are now 0, so the
        // search passes it. With 5 entries, 4 just solved and only 1 open, it tries 4, 0, 1 and
        // stops. It also turns a step past either end into a valid entry.
        i = SelOpen(open, i, count);
        if (i == -1) return Result::Done;
        heading(i);
        WriteExXdiY(static_cast<int16_t>(i + 1), count);
        score(i);
        // StepExercise changes i, but leave must be told the entry the learner was on.
        const int16_t shown = i;
        bool next = false;
        while (!next) {
            Result r = make(i);
            switch (r) {
                case Result::Ok:
                    rules::ClearReason();
                    ended = right(i);
                    next = true;
                    break;
                case Result::Wrong:
                    rules::ClearReason();
                    RispWrong();
                    // Charged before the reason and "Try again" are written; the loop then calls
                    // the maker again for the same entry, which stays open to play even at 0
                    // points.
                    ScoreWrong(points(i), lost);
                    score(i);
                    wrong(i);
                    break;
                case Result::Back:
                case Result::Forward:
                    // Back passes over entries already done, Forward adds just 1, and SelOpen
                    // finds the open one from there. With one open entry left, either arrow leads
                    // back to it.
                    StepExercise(r, open, i);
                    next = true;
                    break;
                case Result::Help:
                    // A menu request here ends the walk at once, without leave(); otherwise the
                    // maker starts the same exercise again.
                    if (MenuOr(showHelp(i)) == Result::Menu) return Result::Menu;
                    break;
                case Result::Answer:
                    if (MenuOr(showAnswer(i)) == Result::Menu) return Result::Menu;
                    break;
                default:  // the menu request, or anything else: the same exercise again
                    if (MenuOr(r) == Result::Menu) return Result::Menu;
                    break;
            }
        }
        leave(shown);
    }
}

// ---- The marking kind ------------------------------------------------------------------------

void MarkRunner::heading(int16_t i) {
    // Whole division: of 10 exercises 0 to 4 are without captures and 5 to 9 with; of 5, 0 and 1
    // without and 2 to 4 with. A series must be ordered to match.
    if (i < count / 2)
        WrTesto1(title);
    else
        WrTesto2(title);
}

Result MarkRunner::make(int16_t i) {
    return MakeExL2(&series[i]);
}

Result MarkRunner::showHelp(int16_t i) {
    // Which constructor was used decides: without helps the shared help entry must be set, with
    // them helps needs an entry for each exercise.
    if (!helps) return HelpL2(help, title);  // free of charge
    Result r = HelpL2(helps[i], nullptr);    // the exercise's own example, without a word
    ScoreWrong(series[i].points, lost);
    score(i);
    return r;
}

Result MarkRunner::showAnswer(int16_t i) {
    Result r = showSolution(i);
    ScoreShown(series[i].points, lost);
    score(i);
    return r;
}

Result MarkRunner::showSolution(int16_t i) {
    const ExRec& ex = series[i].rec<const ExRec>();
    SaveBoard();
    SaveTable();
    ClearTable();
    WrTxt(2, LRispEs[Lang]);
    // Marks on the board only and leaves the found flags alone. After the answer the learner must
    // still mark the missing squares before OK is right, or leave with an arrow.
    for (int16_t k = 0; k < ex.nSol; ++k) MarkSquare(NameToSquare(ex.sol[k]));
    Result r = getContinueSosp();
    for (int16_t k = 0; k < ex.nSol; ++k) _SMarkSquare(NameToSquare(ex.sol[k]));
    _RestoreBoard();
    RestoreTable();
    return r;
}

// The runner lasts for this one call and starts at entry 0. What lasts is in the entries' points
// and the caller's counters, so calling again after a menu request goes on with the first entry
// still open.
Result ExerR(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, const char* title,
              const ExSerItem* help, int16_t count) {
    return MarkRunner(series, won, lost, percent, count, title, help).run();
}

Result ExerRx(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const ExSerItem* help, const LangText* const* titles, WhyWrong why) {
    return MoveRunner(series, won, lost, percent, count, help, titles, why).run();
}

Result ExerR6(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const LangText* const* titles, const LangText* const* helps, WhyWrong why) {
    return MoveHelpRunner(series, won, lost, percent, count, titles, helps, why).run();
}

// helps is indexed by entry number and needs count texts; a null among them would be dereferenced
// when the learner asks for help.
Result ExerR8(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const LangText* const* helps) {
    return QueenRunner(series, won, lost, percent, count, helps).run();
}
