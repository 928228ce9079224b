// The exercise framework every lesson ends with: the exercise records compiled into the
// lessons, the makers that read one answer of each kind, the runners that walk a series (offer
// the icons, judge, score, move on) and the services that write the standard texts.
//
// Makers and runners speak in the result codes of the input services: 0..63 a square,
// 64 OK / right, 65 previous, 66 next, 67 help, 68 answer, 100 wrong, 110 menu, 120 a move.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "app/testi.h"
#include "board/pick.h"  // the square and move picks the makers read
#include "input/input.h"
#include "lessons/series.h"
#include "rules/rules.h"

// One piece of an exercise position: piece code and square name ("E4", either case).
struct ExCnfItem {
    int16_t piece;
    char square[3];
};

using SquareName = char[3];

// An exercise: its position (the first item is the piece the exercise is about) and its
// solution squares. Move and square-pick exercises use only the first solution square.
struct ExRec {
    static constexpr const char* kDumpWord = "move";  // its kind in veldaro-lessons
    int16_t nCnf;
    const ExCnfItem* cnf;
    int16_t nSol;
    const SquareName* sol;
};

// A square-marking exercise: found[s] is 1 once the learner has marked solution square s. The
// flags survive between visits, so a half-done exercise comes back with its squares marked.
struct ExMarkRec : ExRec {
    static constexpr const char* kDumpWord = "mark";
    int16_t found[64];
};

// A double attack: the learner captures on target with first (or, with orders 2, with either
// attacker), the defender recaptures, and the other attacker captures again.
struct ExAttackRec {
    static constexpr const char* kDumpWord = "captures";
    int16_t nCnf;
    const ExCnfItem* cnf;
    int16_t orders;
    char target[3];
    char first[3];
    char second[3];
    char defender[3];
};

// A yes/no question about a position: yes is 1 when the answer is yes.
struct ExQuestion {
    static constexpr const char* kDumpWord = "yesno";
    int16_t nCnf;
    const ExCnfItem* cnf;
    int16_t yes;
};

// One entry of a series: its exercise, whose type is its kind (a marking exercise, a move or
// square exercise, a question, a double attack), and the points still to be won on it; 0
// means done.
struct ExSerItem {
    std::variant<ExMarkRec*, const ExRec*, const ExQuestion*, const ExAttackRec*> ex;
    int16_t points;

    // The exercise as the kind it is (a marking exercise also has the position and solution
    // squares of an ExRec). A runner asks only for the kind of its series.
    template <typename Rec>
    Rec& rec() const {
        if constexpr (std::is_same_v<Rec, const ExRec>)
            if (ExMarkRec* const* mark = std::get_if<ExMarkRec*>(&ex)) return **mark;
        return *std::get<Rec*>(ex);
    }
    // The kind's word in veldaro-lessons.
    const char* dumpWord() const {
        return std::visit([](auto* rec) { return std::remove_pointer_t<decltype(rec)>::kDumpWord; },
                          ex);
    }
};

// A series' entries, each worth points: the records given one by one (of any kinds), or
// (EntriesOf) every record of an array in its order.
template <typename... Rec>
constexpr std::array<ExSerItem, sizeof...(Rec)> Entries(int16_t points, Rec*... records) {
    return {ExSerItem{records, points}...};
}
template <typename Rec, size_t N>
constexpr std::array<ExSerItem, N> EntriesOf(int16_t points, Rec (&records)[N]) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<ExSerItem, N>{ExSerItem{&records[I], points}...};
    }
    (std::make_index_sequence<N>{});
}

// A series of marking exercises: each entry's ExMarkRec keeps its found squares, a table of
// their own in the progress file (foundName, "ExSer1A.found"), cleared by the reset.
template <size_t N>
class MarkSeries final : public SeriesOf<ExSerItem, N> {
  public:
    constexpr MarkSeries(const char* name, const char* foundName, Score& score,
                         const std::array<ExSerItem, N>& items)
        : SeriesOf<ExSerItem, N>(name, score, items), foundName(foundName) {}

  private:
    ExMarkRec& rec(int16_t i) { return this->items[i].template rec<ExMarkRec>(); }
    void resetEntry(int16_t i) override {
        for (int16_t& flag : rec(i).found) flag = 0;
    }
    void addEntryTables(std::vector<ProgressTable>& tables) override {
        ProgressTable t{foundName, {}, {}};
        for (int16_t i = 0; i < this->count(); ++i)
            for (int16_t& flag : rec(i).found) {
                t.values.push_back(&flag);
                t.limits.push_back(1);
            }
        tables.push_back(t);
    }
    const char* foundName;
};

// ---- Selection and scores ------------------------------------------------------------------

// The first entry from start on, wrapping around, whose points are not 0; -1 when every entry
// is done. A start below 0 begins at the last entry, one past the last at the first. Works on
// every series whose entries have points.
template <typename Entries>
int16_t SelOpen(const Entries& series, int16_t start, int16_t count) {
    if (count <= 0) return -1;
    const int16_t last = static_cast<int16_t>(count - 1);
    if (start < 0) start = last;
    if (start > last) start = 0;
    for (int16_t i = 0; i < count; ++i) {
        int16_t n = static_cast<int16_t>((start + i) % count);
        if (series[n].points != 0) return n;
    }
    return -1;
}

// The arrow icons within a series: left goes back to the nearest earlier entry still open (from
// the first, to -1, which the next selection turns into the last), right on to the next one.
template <typename Entries>
void StepExercise(Result arrow, const Entries& series, int16_t& i) {
    if (arrow != Result::Back) {
        ++i;
        return;
    }
    do --i;
    while (i >= 0 && series[i].points == 0);
}

int16_t SelNumR(const ExSerItem* series, int16_t start, int16_t count);
int16_t SelNumRx(const ExSerItem* series, int16_t start, int16_t count);

// Percentage of the points played so far that were won: won * 100 / (won + lost), 0 when
// nothing is won.
void ScoreUtil(int16_t& won, int16_t& lost, int16_t& percent);

// The score rules on an entry's points p.
void ScoreRight(int16_t& points, int16_t& won);   // won += p, p = 0
void ScoreWrong(int16_t& points, int16_t& lost);  // one point less, never below 0
void ScoreShown(int16_t& points, int16_t& lost);  // lost += p, p = 0

// ---- Services ------------------------------------------------------------------------------

// The end of a lesson with a score, before its last pause: "Lesson complete" on panel line 10,
// the score on line 11 (WriteScoreEnd) and the grade of the percentage on line 12 ("FAIR" above
// 30, "EXCELLENT" above 60, "OUTSTANDING!" above 80); the menu then ticks the lesson with
// its percentage. Writes the panel to the screen.
void LessonComplete(int16_t won, int16_t percent);
// The end of a lesson's last series: LessonComplete with its score until a key, and the lesson
// afresh for the next visit. Answers the key's outcome.
Result EndLesson(const LessonEntry& lesson, const Score& score);

// The end of a lesson without a score: the menu ticks it.
void LessonFinished();
// The line of a marking exercise that says OK ends it, on panel line 8 under its instruction
// when the instruction ended on line last before it (buffer only). The one instruction that
// needs line 8 itself, the German one with captures, has it from the first half of the series.
void _WrMarkOk(int16_t last);
// Their texts (in the catalogues): "Lesson complete", and the marking exercises' OK line.
extern const LangText tuLessonDone, tuMarkOk;

// The grade of a final percentage on the panel: above 80 "OUTSTANDING!", above 60 "EXCELLENT"
// (both on line 3), above 30 "FAIR" and the advice to review the lesson, else the advice alone.
void WriteGrade(int16_t percent);

// 1 when the square is one of the named squares.
int16_t _TestInSol(int16_t square, const SquareName* sol, int16_t nSol);
// Draws every piece of a placement list into the buffer.
void PrintConf(const ExCnfItem* cnf, int16_t n);
// The help of a marking series: its example with every solution square marked, under the
// lesson title and "possible solution" (no words without a title); waits, then puts panel and
// board back. Answers the wait's outcome.
Result HelpL2(const ExSerItem* help, const char* title);
// The exercise heading screen: "EXERCISES" and the title; returns the code that ended the wait.
Result PresEx(const char* title);
// The heading of a marking exercise: the title, then the instruction (without or with captures).
void WrTesto1(const char* title);
void WrTesto2(const char* title);

// The lesson screen faded in with a lesson's title from panel line 3 and its subtitle from line
// 5 in the title colour, on an empty board; a third title line, when given, goes on line 6.
// Ends the program if the screen's picture file cannot be loaded.
void TitleScreen(const char* title, const char* subtitle, const char* line6 = nullptr);
// The same screen with the title from panel line 1 and the subtitle from line 3.
void ReviewTitleScreen(const char* title, const char* subtitle);
// After the pause that ended with code: the presentation, shown again for as long as the learner
// answers the closing question with the left arrow; none at all when the pause ended with the
// right arrow. Menu as soon as the menu was asked for, else Done.
Result Presentation(Result code, void (*show)());
// The continue pause of a presentation: true when it must stop there (the right arrow, or the
// menu request, also an Escape typed after the pause).
bool PresentationStops();
// The last pause of a presentation: the presentation's caller reads a menu request made there
// (Presentation does).
void PresentationEnds();

// ---- Small helpers of the lessons' scripts ------------------------------------------------

// The whole picture to the screen, after the retrace.
void present();
// Text in the title colour, wrapped from the line given; the colour before comes back.
void _WrTitle(int16_t line, const char* text);
// A square by its name ("e4"), and a piece moved from one named square to another.
int16_t sq(const char* name);
void MoveNamed(const char* from, const char* to);

// The position of a placement list for the rules service, the colour of its first piece to
// move.
rules::Position ExPosition(const ExCnfItem* cnf, int16_t n);

// The question a move exercise asks of a wrong move: why it is not legal, not check, not mate,
// or loses a piece (rules/rules.h).
using WhyWrong = rules::Reason (*)(const rules::Position&, int16_t from, int16_t to);

// ---- Makers: one attempt at an exercise ----------------------------------------------------
// A maker that returns 100 has noted why the answer is wrong (rules::NoteReason), for the
// verdict to say.

// A maker's way out besides an answer: Menu for the menu request (MenuOr), the arrow, help or
// answer icon r is, or Nothing while the maker waits on.
Result Leaving(Result r);
// Mark every square the first piece can reach, then OK: 64 all found, 100 a wrong square or OK
// too early (found squares stay found), 65..68, 110. With captures, the squares are those of
// the pieces it can capture.
Result MakeExL2(ExSerItem* entry, bool captures = false);
// Play the right move with the first piece: 64, 100 another move, 65..68, 110. OK does nothing.
Result MakeExLx(ExSerItem* entry, WhyWrong why = rules::WhyIllegal);
// Point at the right square: 64, 100 another square, 65..68, 110. OK does nothing. The square
// exercises are those of the mating queen: a wrong square is told why it does not mate.
Result MakeExL8(ExSerItem* entry);
// Capture twice on the attacked piece: 64, 100 a wrong capture, 65..68, 110.
Result MakeExL9(ExSerItem* entry);

// ---- Runners: a whole series ---------------------------------------------------------------
// Each returns Done when no open exercise is left, or Menu as soon as the menu was asked for;
// points, found squares and counters then stay as they are.

// The walk every exercise series takes: the next open exercise, its heading, counter and
// score, then its maker again and again until it is solved or left, with the verdicts, scores
// and arrows the same for all. Each kind of exercise supplies the steps that differ.
class SeriesWalk {
  public:
    SeriesWalk(int16_t& won, int16_t& lost, int16_t& percent, int16_t count)
        : won(won), lost(lost), percent(percent), count(count) {}
    virtual ~SeriesWalk() = default;
    Result run();

  protected:
    // The points still to be won on entry i.
    virtual int16_t& points(int16_t i) = 0;
    virtual void heading(int16_t i) = 0;
    virtual Result make(int16_t i) = 0;
    // A right answer: sayRight (a kind may show more). The steps that wait answer with their
    // wait's outcome (Menu ends the walk), the others with Done.
    virtual Result right(int16_t i) {
        sayRight(i);
        return Result::Done;
    }
    // After "WRONG !" and its point: the reason on the panel's reason lines, "Try again".
    virtual void wrong(int16_t i);
    // The help and answer icons, with what each costs.
    virtual Result showHelp(int16_t i) = 0;
    virtual Result showAnswer(int16_t i) = 0;

    // The learner moves on from entry i (solved, or an arrow).
    virtual void leave(int16_t) {}
    // Recomputes the percentage and writes the score lines for entry i.
    void score(int16_t i);
    // "RIGHT !", the points won, the score.
    void sayRight(int16_t i);

    int16_t& won;
    int16_t& lost;
    int16_t& percent;
    int16_t count;
    // The entry walked: the walk's own, or one the lesson keeps between visits (Lesson 1).
    int16_t* at = &own;

  private:
    int16_t own = 0;
};

// The walk over a series of ExSerItem entries.
class SeriesRunner : public SeriesWalk {
  public:
    SeriesRunner(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count)
        : SeriesWalk(won, lost, percent, count), series(series) {}

  protected:
    int16_t& points(int16_t i) override { return series[i].points; }
    ExSerItem* series;
};

// Marking exercises: every square the first piece reaches (or, with captures, every piece it
// takes), then OK. The heading is the lesson title and the instruction (without captures for
// the first half of the series, with them for the second); help shows the lesson's example
// free of charge, or, given an example for each exercise, that one at a point's price; the
// answer marks every square.
class MarkRunner : public SeriesRunner {
  public:
    MarkRunner(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const char* title, const ExSerItem* help)
        : SeriesRunner(series, won, lost, percent, count), title(title), help(help) {}
    MarkRunner(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const ExSerItem* const* helps)
        : SeriesRunner(series, won, lost, percent, count), helps(helps) {}

  protected:
    void heading(int16_t i) override;
    Result make(int16_t i) override;
    Result showHelp(int16_t i) override;
    Result showAnswer(int16_t i) override;
    // The answer's board: every square marked under "right", until a key (its outcome).
    Result showSolution(int16_t i);

    const char* title = nullptr;
    const ExSerItem* help = nullptr;
    const ExSerItem* const* helps = nullptr;
};

// Marking exercises; help shows the help entry's example and costs nothing.
Result ExerR(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, const char* title,
              const ExSerItem* help, int16_t count);
// Move exercises under their titles; help plays the help entry's move (one point). why: the
// question asked of a wrong move.
Result ExerRx(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const ExSerItem* help, const LangText* const* titles,
               WhyWrong why = rules::WhyIllegal);
// Move exercises with a help text each (one point); a right move waits before going on.
Result ExerR6(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const LangText* const* titles, const LangText* const* helps,
               WhyWrong why = rules::WhyIllegal);
// Square-pick exercises with a help text each (one point); the answer shows a white queen.
Result ExerR8(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const LangText* const* helps);
