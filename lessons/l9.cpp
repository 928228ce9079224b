// Lessons 9 and 10: attacks, and the draws by stalemate and by perpetual check.
#include "lessons/l9.h"

#include <initializer_list>

#include "app/lessons.h"
#include "app/panel.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/exdata.h"
#include "lessons/testi_l9.h"
#include "platform/platform.h"
#include "textvga/textvga.h"

extern const LessonEntry Lesson9Entry;

namespace {

using namespace exdata;

// ---- The double attacks ---------------------------------------------------------------------

const ExCnfItem ExCnf9_1[] = {{wR, "d1"}, {wK, "f3"}, {wN, "c4"},
                              {bB, "d6"}, {bR, "h6"}, {bK, "f7"}};
const ExCnfItem ExCnf9_2[] = {{wK, "g2"}, {wB, "g3"}, {wP, "b3"}, {wP, "a4"}, {wN, "b5"},
                              {bP, "b6"}, {bP, "e6"}, {bN, "c7"}, {bK, "f7"}, {bN, "e8"}};
const ExCnfItem ExCnf9_3[] = {{wR, "f1"}, {wK, "g1"}, {wP, "g2"}, {wP, "h3"},
                              {wQ, "a4"}, {wP, "e4"}, {wN, "f4"}, {bQ, "h4"},
                              {bP, "g6"}, {bP, "h7"}, {bK, "g8"}, {bR, "f8"}};
const ExCnfItem ExCnf9_4[] = {{wR, "d1"}, {wK, "b2"}, {wP, "f2"}, {bN, "g2"}, {wB, "b3"},
                              {wP, "b4"}, {wP, "d4"}, {bP, "e5"}, {bB, "a6"}, {bP, "f6"},
                              {bP, "g6"}, {bK, "b7"}, {bQ, "d8"}};
const ExCnfItem ExCnf9_5[] = {{wK, "c1"}, {wQ, "d1"}, {wR, "f1"}, {wP, "b2"}, {wP, "c2"},
                              {wR, "f2"}, {wP, "a3"}, {wN, "c3"}, {wP, "g3"}, {wP, "h4"},
                              {bP, "d5"}, {bQ, "b6"}, {bN, "f6"}, {bB, "e7"}, {bP, "f7"},
                              {bP, "g7"}, {bP, "h7"}, {bK, "g8"}};
const ExCnfItem ExCnf9_6[] = {
    {wR, "f1"}, {wK, "g1"}, {wP, "a2"}, {wB, "b2"}, {wP, "c2"}, {wP, "g2"}, {wP, "h2"},
    {wP, "b3"}, {wN, "e3"}, {wB, "a5"}, {bP, "c5"}, {wP, "d5"}, {bP, "d6"}, {bN, "f6"},
    {bP, "a7"}, {bN, "c7"}, {bP, "f7"}, {bP, "g7"}, {bP, "h7"}, {bR, "c8"}, {bK, "g8"}};
const ExCnfItem ExCnf9_7[] = {{wR, "h1"}, {wP, "a2"}, {wP, "b3"}, {wP, "c3"}, {wP, "g3"},
                              {wR, "h3"}, {wP, "d4"}, {wN, "e4"}, {wK, "f4"}, {bP, "c5"},
                              {bP, "b7"}, {bN, "c6"}, {bP, "f6"}, {bP, "a7"}, {bK, "f7"},
                              {bR, "g7"}, {bR, "g8"}};
// The white pawn stands on h5: on h6 it would already check the black king on g7, and the
// rook on e8 could not take back on e3.
const ExCnfItem ExCnf9_8[] = {{wR, "a1"}, {wB, "b2"}, {wR, "e2"}, {wK, "f2"}, {wP, "b3"},
                              {bR, "e3"}, {wP, "c4"}, {wP, "h5"}, {bN, "b6"}, {bP, "f6"},
                              {bP, "g6"}, {bB, "b7"}, {bK, "g7"}, {bR, "e8"}, {bP, "c7"}};

const ExAttackRec ExL9[8] = {
    attack(ExCnf9_1, 2, "d6", "c4", "d1", "h6"), attack(ExCnf9_2, 2, "c7", "g3", "b5", "e8"),
    attack(ExCnf9_3, 1, "f4", "f8", "h4", "f1"), attack(ExCnf9_4, 1, "d4", "e5", "d8", "d1"),
    attack(ExCnf9_5, 1, "d5", "c3", "d1", "f6"), attack(ExCnf9_6, 1, "f6", "b2", "f1", "g7"),
    attack(ExCnf9_7, 2, "d4", "c5", "c6", "c3"), attack(ExCnf9_8, 1, "e3", "e2", "f2", "e8"),
};

// The exercise's position alone on the board, in the buffer.
void drawPosition(const ExAttackRec& ex) {
    _ClearBoard();
    PrintConf(ex.cnf, ex.nCnf);
}

// The series on the framework's walk: the whose-move line above each exercise; help shows the
// exercise's hint over its position, the answer the first capture.
class Series9 : public SeriesRunner {
  public:
    Series9(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
            const LangText* const* helps, const LangText* const* whoMoves)
        : SeriesRunner(series, won, lost, percent, count), helps(helps), whoMoves(whoMoves) {}

  private:
    const ExAttackRec& rec(int16_t i) const { return series[i].rec<const ExAttackRec>(); }

    void heading(int16_t i) override {
        ClearBoard();
        settextcolorvga(1, 1, 0);
        WrTxt(1, (*whoMoves[i])[Lang]);
        settextcolorvga(1, 0, 0);
    }

    Result make(int16_t i) override { return MakeExL9(&series[i]); }

    Result showHelp(int16_t i) override {
        drawPosition(rec(i));
        SaveTable();
        _ClearTable();
        _MyTxt(1, (*helps[i])[Lang]);
        present();
        const Result r = getContinueSosp();
        RestoreTable();
        ScoreWrong(series[i].points, lost);
        score(i);
        return r;
    }

    Result showAnswer(int16_t i) override {
        const ExAttackRec& ex = rec(i);
        SaveBoard();
        SaveTable();
        _ClearTable();
        drawPosition(ex);
        _WrTxt(1, LRispEs[Lang]);
        present();
        platform::delayMs(300);
        MovePiece(sq(ex.first), sq(ex.target));
        const Result r = getContinueSosp();
        _RestoreBoard();
        RestoreTable();
        ScoreShown(series[i].points, lost);
        score(i);
        return r;
    }

    const LangText* const* helps;
    const LangText* const* whoMoves;
};

// ---- The presentations ------------------------------------------------------------------------

// A page: its text alone on the panel, shown with what is drawn after it.
void page(const LangText& text) {
    _ClearTable();
    _MyTxt(1, text[Lang]);
}

template <size_t N>
void position(const ExCnfItem (&pieces)[N]) {
    _ClearBoard();
    PrintConf(pieces, N);
}

// A move written "e3b6"; a slide is the slow, even move of Lesson 9's presentation.
void play(const char* move, bool slide = false) {
    const char from[3] = {move[0], move[1], 0}, to[3] = {move[2], move[3], 0};
    if (slide)
        MovePieceSpecial(sq(from), sq(to));
    else
        MovePiece(sq(from), sq(to));
}

// Lesson 9's pages over the position drawn, and its slides, each with its pause; false when
// the presentation stops there.
bool pages(std::initializer_list<const LangText*> texts) {
    for (const LangText* t : texts) {
        page(*t);
        present();
        if (PresentationStops()) return false;
    }
    return true;
}
bool slides(std::initializer_list<const char*> moves) {
    for (const char* m : moves) {
        play(m, true);
        if (PresentationStops()) return false;
    }
    return true;
}

// Lesson 10's pause: only the menu request ends the presentation early.
bool menuAfterPause() {
    return MenuOr(getContinueSosp()) == Result::Menu;
}

// Lesson 10's page: the text written, the panel shown at once.
void shownPage(const LangText& text) {
    page(text);
    MyRefTable();
}

// A page of Lesson 10: its text, then its move, if any.
struct Step {
    const LangText* text;
    const char* move;
};

// A position of Lesson 10 under "In the position of the board", then its steps, each ending
// with a pause. False when the menu was asked for.
template <size_t N>
bool scene(const ExCnfItem (&pieces)[N], std::initializer_list<Step> steps) {
    position(pieces);
    page(L10_11);
    present();
    if (menuAfterPause()) return false;
    for (const Step& s : steps) {
        shownPage(*s.text);
        if (s.move) play(s.move);
        if (menuAfterPause()) return false;
    }
    return true;
}

}  // namespace

SeriesOf<ExSerItem, 8> ExSer9{"ExSer9", Score9, EntriesOf(2, ExL9)};
const LangText* const L9WhoMoves[8] = {&Lmb, &Lmb, &Lmn, &Lmn, &Lmb, &Lmb, &Lmn, &Lmb};
const LangText* const L9Helps[8] = {&L9h_1, &L9h_2, &L9h_3, &L9h_4, &L9h_5, &L9h_6, &L9h_4, &L9h_8};

Score Score9{"Score9"};
int16_t &ScoreTot9 = Score9.won, &ScoreLost9 = Score9.lost, &ScorePerCent9 = Score9.percent;

int16_t SelNumR9(const ExSerItem* series, int16_t start, int16_t count) {
    return SelOpen(series, start, count);
}

Result ExerR9(ExSerItem* series, int16_t& won, int16_t& lost, int16_t& percent, int16_t count,
              const LangText* const* helps, const LangText* const* whoMoves) {
    MyTxt(2, L910[Lang]);
    Series9 s(series, won, lost, percent, count, helps, whoMoves);
    return s.run();
}

void PresentL9() {
    // Two rooks against a knight that one rook defends.
    static const ExCnfItem rooks[] = {{wR, "d1"}, {wP, "a2"}, {wK, "b2"}, {wP, "b3"}, {wR, "a5"},
                                      {bN, "d5"}, {bP, "h4"}, {bP, "g5"}, {bK, "g6"}, {bR, "d8"}};
    position(rooks);
    if (!pages({&L901, &L902, &L903, &L904}) || !slides({"d1d5", "d8d5", "a5d5"})) return;
    // A bishop that black attacks twice and white defends once.
    static const ExCnfItem bishop[] = {{wR, "b1"}, {wB, "b3"}, {wK, "f2"},
                                       {bB, "d5"}, {bQ, "b7"}, {bK, "c7"}};
    position(bishop);
    if (!pages({&L905, &L906}) || !slides({"d5b3", "b1b3"})) return;
    play("b7b3", true);
    PresentationEnds();
}

Result L9() {
    FreshIfFinished(Lesson9Entry);
    TitleScreen(L9000[Lang], L9001[Lang]);
    if (Presentation(getContinueSosp(), PresentL9) == Result::Menu) return Result::Menu;
    if (MenuOr(PresEx(L9000[Lang])) == Result::Menu) return Result::Menu;
    ClearTable();
    const Result walk =
        ExerR9(ExSer9, ScoreTot9, ScoreLost9, ScorePerCent9, 8, L9Helps, L9WhoMoves);
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    ClearTable();
    ClearBoard();
    present();
    return EndLesson(Lesson9Entry, Score9);
}

Result PresentL10() {
    // Stalemate: the queen takes the king's last squares without giving check.
    static const ExCnfItem stalemate[] = {{bK, "d8"}, {wK, "c6"}, {wQ, "f7"}};
    if (!scene(stalemate,
               {{&L10_12, "f7f6"}, {&L10_13, "d8c8"}, {&L10_21, "f6d6"}, {&L10_22, nullptr}}))
        return Result::Menu;
    // Perpetual check: the queen checks from b6 and a6 for ever.
    static const ExCnfItem perpetual[] = {
        {bK, "b8"}, {wK, "d2"}, {wQ, "e3"}, {bR, "c8"}, {bQ, "h4"}};
    if (!scene(perpetual,
               {{&L10_12, "e3b6"}, {&L10_13, "b8a8"}, {&L10_14, "b6a6"}, {&L10_13, "a8b8"}}))
        return Result::Menu;
    shownPage(L10_15);
    for (const char* m : {"a6b6", "b8a8", "b6a6", "a8b8", "a6b6", "b8a8"}) play(m);
    return getContinueSosp();
}

Result L10() {
    TitleScreen(L10_00[Lang], L10_01[Lang]);
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    if (MenuOr(PresentL10()) == Result::Menu) return Result::Menu;
    LessonFinished();
    return Result::Done;
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL9(ExerciseWriter& out);
Kept* const kept[] = {&ExSer9, &Score9};
extern const LessonEntry Lesson9Entry = {
    .slot = 18, .number = "9.", .title = &tm9000, .run = L9, .dump = DumpL9, .kept = kept};
extern const LessonEntry Lesson10Entry = {
    .slot = 19, .number = "10.", .title = &tm10000, .run = L10};
