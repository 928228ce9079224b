// Lesson 5: advantageous exchanges.
#include "lessons/l5.h"

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/testi_l5.h"
#include "platform/platform.h"
#include "rules/reasons.h"
#include "textvga/textvga.h"

// Two scored series run one after the other on one runner class: questions answered yes or no,
// then moves of a given piece. L5 shows the presentation, then calls ExerR5 and ExerR52, which
// each build a Series5; the pointer they set on it, explain or helps, decides which kind it is.
// For an exercise the class calls MakeExL5 or MakeExL52, which draws the position, waits for input
// and notes a reason if the answer is wrong. Scores go through references into Score5a and
// Score5b. A series with nothing left open is passed over.
extern const LessonEntry Lesson5Entry;

namespace {

using namespace exdata;

// ---- The yes/no questions: is the outlined piece's capture favourable? ----------------------

const ExCnfItem ExCnf5A1[] = {{wB, "b4"}, {wK, "f2"}, {wP, "f3"}, {bK, "g7"},
                              {bN, "e7"}, {bP, "g6"}, {bP, "f6"}, {wP, "e2"}};
// The knight takes the queen on c3 and the rook on c2 takes back: a queen for a knight pays, so
// this question is entered with 1 below.
const ExCnfItem ExCnf5A2[] = {{bN, "b5"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                              {bR, "e7"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                              {wP, "f3"}, {wQ, "c3"}, {wR, "c2"}};
// The placement of the question before with another piece in front, since the first item is the
// piece asked about. The queen can take on c5 or f6, but the pawn on b6 guards one and the king on
// g7 the other, hence 0.
const ExCnfItem ExCnf5A3[] = {{wQ, "c3"}, {bQ, "a6"}, {bK, "g7"}, {bP, "g6"}, {bP, "f6"},
                              {bR, "e7"}, {bP, "b6"}, {bP, "c5"}, {wK, "f2"}, {wP, "e2"},
                              {wP, "f3"}, {bN, "b5"}, {wR, "c2"}};
const ExCnfItem ExCnf5A4[] = {{wR, "c3"}, {wK, "d1"}, {wN, "c2"}, {wN, "g5"}, {wQ, "f3"},
                              {wP, "a4"}, {wP, "d3"}, {wP, "e2"}, {wP, "g3"}, {bK, "f8"},
                              {bN, "a6"}, {bB, "g7"}, {bB, "c7"}, {bR, "e7"}, {bR, "b8"},
                              {bP, "b7"}, {bP, "c5"}, {bP, "e6"}, {bP, "f7"}, {bP, "g4"}};
// Again the previous placement, with its first and last items swapped. The pawn takes the queen on
// f3 and the pawn on e2 takes back, which still wins a queen for a pawn.
const ExCnfItem ExCnf5A5[] = {{bP, "g4"}, {wK, "d1"}, {wN, "c2"}, {wN, "g5"}, {wQ, "f3"},
                              {wP, "a4"}, {wP, "d3"}, {wP, "e2"}, {wP, "g3"}, {bK, "f8"},
                              {bN, "a6"}, {bB, "g7"}, {bB, "c7"}, {bR, "e7"}, {bR, "b8"},
                              {bP, "b7"}, {bP, "c5"}, {bP, "e6"}, {bP, "f7"}, {wR, "c3"}};

const ExQuestion ExL5A1 = question(ExCnf5A1, 1);
const ExQuestion ExL5A2 = question(ExCnf5A2, 1);
const ExQuestion ExL5A3 = question(ExCnf5A3, 0);
const ExQuestion ExL5A4 = question(ExCnf5A4, 0);
const ExQuestion ExL5A5 = question(ExCnf5A5, 1);

// ---- The move exercises: attack an undefended piece, safely ---------------------------------

const ExCnfItem ExCnf5B1[] = {{bB, "d6"}, {wN, "c1"}};
const ExCnfItem ExCnf5B2[] = {{wR, "d1"}, {wB, "h5"}, {bB, "c5"}};
// Only d4 is accepted: from there the knight attacks the queen on b3. From e3 or g3 it would
// attack the bishop on f1, but the queen takes it along the third rank.
const ExCnfItem ExCnf5B3[] = {{bN, "f5"}, {wQ, "b3"}, {wB, "f8"}, {wB, "f1"}, {wR, "h8"}};
// Both a7 and h2 attack the knight on b8, but on h2 the bishop can be taken by the knight on g4,
// so only a7 is listed.
const ExCnfItem ExCnf5B4[] = {{wB, "g1"}, {wN, "g8"}, {bN, "g4"}, {bN, "b8"}};
const ExCnfItem ExCnf5B5[] = {{bQ, "h8"}, {bN, "g8"}, {wR, "a8"}, {wB, "b8"}};
const ExCnfItem ExCnf5B6[] = {{wQ, "a3"}, {bP, "c7"}, {bB, "b6"}, {bR, "g5"}};
// From d3 the knight would attack the queen too, but the knight on b2 takes it there; no white
// piece reaches e4.
const ExCnfItem ExCnf5B7[] = {{bN, "f2"}, {bR, "h2"}, {wQ, "c5"}, {wR, "a2"}, {wN, "b2"}};
const ExCnfItem ExCnf5B8[] = {{wQ, "h2"}, {bR, "f8"}, {bR, "g7"},
                              {bN, "g8"}, {bN, "g6"}, {bB, "e7"}};
const SquareName ExSol5B1[] = {"a3", "f4"};
const SquareName ExSol5B2[] = {"c1", "d5"};
const SquareName ExSol5B3[] = {"d4"};
const SquareName ExSol5B4[] = {"a7"};
const SquareName ExSol5B5[] = {"h1"};
const SquareName ExSol5B6[] = {"e7", "c1"};
const SquareName ExSol5B7[] = {"e4"};
const SquareName ExSol5B8[] = {"b2"};

const ExRec ExL5B1 = exercise(ExCnf5B1, ExSol5B1);
const ExRec ExL5B2 = exercise(ExCnf5B2, ExSol5B2);
const ExRec ExL5B3 = exercise(ExCnf5B3, ExSol5B3);
const ExRec ExL5B4 = exercise(ExCnf5B4, ExSol5B4);
const ExRec ExL5B5 = exercise(ExCnf5B5, ExSol5B5);
const ExRec ExL5B6 = exercise(ExCnf5B6, ExSol5B6);
const ExRec ExL5B7 = exercise(ExCnf5B7, ExSol5B7);
const ExRec ExL5B8 = exercise(ExCnf5B8, ExSol5B8);

// Works for questions and move exercises alike, as both records have a cnf list. The list must not
// be empty, and its first item must be the piece the exercise is about.
template <typename Rec>
int16_t firstSquare(const Rec& ex) {
    return NameToSquare(ex.cnf[0].square);
}

// The help of a move exercise: its squares marked and its text, until a key.
Result markAndTell(const L5HelpItem& item) {
    SaveTable();
    SaveBoard();
    ClearTable();
    // Two characters make one square, so the string needs an even length: with an odd one the step
    // of 2 would jump over the terminator. "b2a3d2" marks three squares.
    for (const char* s = item.marks; *s; s += 2) MarkSquare(NameToSquare(s));
    if (item.text) MyTxt(1, (*item.text)[Lang]);
    const Result r = getContinueSosp();
    for (const char* s = item.marks; *s; s += 2) _SMarkSquare(NameToSquare(s));
    _RestoreTable();
    _RestoreBoard();
    present();
    return r;
}

// The two series of the lesson on the framework's walk through a series: the questions answer
// yes or no, show the general hint as help and explain the answer; the move exercises have a
// help each and show every accepted move as the answer. Neither waits after a right answer.
class Series5 : public SeriesRunner {
  public:
    Series5(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
            const LangText* const* headings)
        : SeriesRunner(series, won, lost, percent, count), headings(headings) {}
    // ExerR5 sets this one and ExerR52 the other, before run(). Both point to tables indexed like
    // the series, which are not copied and must outlive the run.
    const LangText* const* explain = nullptr;  // the questions
    const L5HelpItem* helps = nullptr;         // the move exercises

  private:
    // Also decides how an entry's record is read. A move series started without helps would have
    // its records taken for questions.
    bool moves() const { return helps != nullptr; }

    void heading(int16_t i) override {
        settextcolorvga(1, 1, 0);
        WrTxt(1, (*headings[i])[Lang]);
        settextcolorvga(1, 0, 0);
    }

    Result make(int16_t i) override {
        return moves() ? MakeExL52(&series[i]) : MakeExL5(&series[i]);
    }

    Result showHelp(int16_t i) override {
        const Result r = moves() ? markAndTell(helps[i]) : note(L5Help);
        // Booked once the help has been read but before the outcome is returned, so leaving the
        // help with the menu request does not avoid the loss.
        ScoreWrong(series[i].points, lost);
        score(i);
        return r;
    }

    Result showAnswer(int16_t i) override {
        const Result r = moves() ? playEvery(series[i].rec<const ExRec>()) : note(*explain[i]);
        // Same order as for the help, but booked with ScoreShown instead of ScoreWrong.
        ScoreShown(series[i].points, lost);
        score(i);
        return r;
    }

    // A text on the cleared panel until a key; the panel comes back.
    static Result note(const LangText& text) {
        SaveTable();
        ClearTable();
        MyTxt(1, text[Lang]);
        const Result r = getContinueSosp();
        RestoreTable();
        return r;
    }

    // Every accepted move in turn, each from the exercise's position, until a key each (the
    // menu request ends them).
    static Result playEvery(const ExRec& ex) {
        SaveTable();
        ClearTable();
        SaveBoard();
        MyTxt(1, LRispEs[Lang]);
        Result r = Result::Done;
        for (int16_t k = 0; k < ex.nSol && r != Result::Menu; ++k) {
            // One SaveBoard serves every round: the restore takes back the move shown before. The
            // first move exercise thus plays d6 to a3, then d6 to f4, both from the starting
            // position.
            RestoreBoard();
            platform::delayMs(1000);
            MovePiece(firstSquare(ex), NameToSquare(ex.sol[k]));
            r = getContinueSosp();
        }
        RestoreBoard();
        RestoreTable();
        return r;
    }

    const LangText* const* headings;
};

}  // namespace

// L5PieceNames and L5Explain follow this order; a question that is moved or added has to be moved
// or added there too.
SeriesOf<ExSerItem, 5> ExSer5A{"ExSer5A", Score5a,
                               Entries(2, &ExL5A1, &ExL5A2, &ExL5A3, &ExL5A4, &ExL5A5)};
// L5WhoMoves and L5Helps are indexed in this order.
SeriesOf<ExSerItem, 8> ExSer5B{
    "ExSer5B", Score5b,
    Entries(2, &ExL5B1, &ExL5B2, &ExL5B3, &ExL5B4, &ExL5B5, &ExL5B6, &ExL5B7, &ExL5B8)};

const LangText* const L5PieceNames[5] = {&LNPab, &LNPcn, &LNPdb, &LNPtb, &LNPpn};
const LangText* const L5Explain[5] = {&L5es1, &L5es2, &L5es3, &L5es4, &L5es5};
const LangText* const L5WhoMoves[8] = {&Lmn, &Lmb, &Lmn, &Lmb, &Lmn, &Lmb, &Lmn, &Lmb};
// The third item marks the squares a knight on f5 can reach, leaving out the solution d4.
const L5HelpItem L5Helps[8] = {
    {"b2a3d2e3f4", nullptr}, {"", &L5h_2}, {"g7e7d6e3g3h4h6", &L5h_3},
    {"h2f2e3h6f6", &L5h_4},  {"", &L5h_5}, {"", &L5h_6},
    {"d1d3h5", &L5h_7},      {"", &L5h_8},
};

Score Score5a{"Score5a"};
int16_t &ScoreTot5a = Score5a.won, &ScoreLost5a = Score5a.lost, &ScorePerCent5a = Score5a.percent;
Score Score5b{"Score5b"};
int16_t &ScoreTot5b = Score5b.won, &ScoreLost5b = Score5b.lost, &ScorePerCent5b = Score5b.percent;

// ---- The presentation ----------------------------------------------------------------------

void PresentL5() {
    // Both halves of the presentation share this placement. Without the rook nothing guards e5 and
    // the queen wins the knight for nothing; with it on e7 the same capture costs the queen.
    auto position = [](bool rook) {
        static const ExCnfItem pieces[] = {{wK, "g1"}, {wR, "c2"}, {wQ, "e1"}, {wP, "f2"},
                                           {wP, "g3"}, {bK, "b7"}, {bQ, "d7"}, {bN, "e5"},
                                           {bP, "h7"}, {bP, "b6"}, {bP, "c5"}};
        PrintConf(pieces, static_cast<int16_t>(sizeof pieces / sizeof pieces[0]));
        if (rook) _PrintPiece(bR, NameToSquare("e7"));
    };
    _ClearTable();
    _ClearBoard();
    _MyTxt(1, L52[Lang]);
    position(false);
    present();
    if (PresentationStops()) return;
    MovePiece(NameToSquare("e1"), NameToSquare("e5"));
    if (PresentationStops()) return;

    _ClearTable();
    _ClearBoard();
    _MyTxt(1, L53[Lang]);
    position(true);
    present();
    if (PresentationStops()) return;
    ClearTable();
    MovePiece(NameToSquare("e1"), NameToSquare("e5"));
    MyTxt(1, L54[Lang]);
    if (PresentationStops()) return;
    MovePiece(NameToSquare("e7"), NameToSquare("e5"));
    PresentationEnds();
    ClearTable();
    ClearBoard();
}

// ---- The exercises -------------------------------------------------------------------------

int16_t SelNumR5(const ExSerItem* series, int16_t start, int16_t count) {
    return SelOpen(series, start, count);
}

Result MakeExL5(ExSerItem* entry) {
    // The caller must pass an entry of the question series. ExSerItem serves both series, so the
    // entry's static type does not tell them apart.
    const auto& ex = entry->rec<const ExQuestion>();
    _ClearBoard();
    PrintConf(ex.cnf, ex.nCnf);
    // The outline has to be taken off again on each way out of the loop, which is why DLightSq
    // comes before the returns.
    _LightSq(firstSquare(ex));
    present();
    for (;;) {
        Result r = getYN();
        if (r == Result::Yes || r == Result::No) {
            DLightSq();
            // Right when the answer and the record agree: No on a question with yes 0 compares
            // false with false and gives Ok, No on one with yes 1 gives Wrong.
            if ((r == Result::Yes) == (ex.yes == 1)) return Result::Ok;
            // The reason of the right answer: what the capture wins or loses.
            rules::NoteReason(rules::CaptureReason(ExPosition(ex.cnf, ex.nCnf), firstSquare(ex)));
            return Result::Wrong;
        }
        // Nothing means the input does not end the question, and the loop waits for the next one.
        if (const Result out = Leaving(r); out != Result::Nothing) {
            DLightSq();
            return out;
        }
    }
}

Result MakeExL52(ExSerItem* entry) {
    const auto& ex = entry->rec<const ExRec>();
    _ClearBoard();
    PrintConf(ex.cnf, ex.nCnf);
    present();
    for (;;) {
        int16_t from = 0, to = 0;
        Result r = getMove(from, to);
        if (r == Result::Move) {
            // Moving another piece is wrong even if it lands on a listed square. The wrong move is
            // not played, so the board still shows the position for another try, the help or the
            // answer.
            if (from != firstSquare(ex) || !_TestInSol(to, ex.sol, ex.nSol)) {
                // The position is built from the record, as it stood before the move.
                rules::NoteReason(rules::WhyLoses(ExPosition(ex.cnf, ex.nCnf), from, to));
                return Result::Wrong;
            }
            MovePiece(from, to);
            return Result::Ok;
        }
        if (const Result out = Leaving(r); out != Result::Nothing) return out;
    }
}

Result ExerR5(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const LangText* const* names, const LangText* const* explain) {
    Series5 s(series, won, lost, percent, count, names);
    s.explain = explain;
    return s.run();
}

Result ExerR52(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
               const LangText* const* whoMoves, const L5HelpItem* helps) {
    Series5 s(series, won, lost, percent, count, whoMoves);
    // Must not be null, as this pointer is what turns the runner into a move series.
    s.helps = helps;
    return s.run();
}

// ---- The lesson ----------------------------------------------------------------------------

Result L5() {
    FreshIfFinished(Lesson5Entry);
    TitleScreen(L5000[Lang], L5001[Lang]);
    if (Presentation(getContinueSosp(), PresentL5) == Result::Menu) return Result::Menu;
    ClearTable();
    ClearBoard();
    if (MenuOr(PresEx(L5000[Lang])) == Result::Menu) return Result::Menu;

    // -1 means no question is open; the lesson then goes straight to the moves, without showing
    // the score of the questions again.
    if (SelNumR5(ExSer5A, 0, 5) != -1) {
        ClearTable();
        ClearBoard();
        MyTxt(2, L5e0[Lang]);
        const Result walk =
            ExerR5(ExSer5A, ScoreTot5a, ScoreLost5a, ScorePerCent5a, 5, L5PieceNames, L5Explain);
        // Cleared ahead of the menu test, so that both ways on start from an empty panel and
        // board.
        ClearTable();
        ClearBoard();
        if (MenuOr(walk) == Result::Menu) return Result::Menu;
        present();
        WriteScoreEnd(ScoreTot5a, ScorePerCent5a);
        if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    }

    ClearTable();
    // With no move exercise open either, the lesson reports completion and returns the outcome of
    // the wait, without reaching EndLesson.
    if (SelNumRx(ExSer5B, 0, 8) == -1) {
        if (MenuR()) return Result::Menu;
        LessonComplete(ScoreTot5b, ScorePerCent5b);
        return getContinueSosp();
    }
    ClearBoard();
    MyTxt(2, L5e20[Lang]);
    const Result walk =
        ExerR52(ExSer5B, ScoreTot5b, ScoreLost5b, ScorePerCent5b, 8, L5WhoMoves, L5Helps);
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    // Only the score of the moves is passed on; that of the questions was shown after their own
    // series.
    return EndLesson(Lesson5Entry, Score5b);
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL5(ExerciseWriter& out);
// Both series and both scores belong here, as the lesson's progress is made up of the four
// together.
Kept* const kept[] = {&ExSer5A, &Score5a, &ExSer5B, &Score5b};
// Defined last because it needs L5 and kept, while L5 itself relies on the declaration at the top.
// Without extern a const object would be local to this file.
extern const LessonEntry Lesson5Entry = {
    .slot = 14, .number = "5.", .title = &tm5000, .run = L5, .dump = DumpL5, .kept = kept};
