// Lesson 2a: the pieces and where they stand at the start.
#include "lessons/l2a.h"

#include <memory>
#include <new>

#include "app/app.h"
#include "app/lessons.h"
#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "board/pick.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/lutil.h"
#include "platform/platform.h"
#include "rules/reasons.h"
#include "textvga/textvga.h"

#define U(code) \
    { code, -1, 0 }
#define U8(code) U(code), U(code), U(code), U(code), U(code), U(code), U(code), U(code)

PosItem T1[4] = {U(12), U(12), U(6), U(6)};
PosItem T2[4] = {U(12), U(12), U(6), U(6)};
PosItem CC1[4] = {U(11), U(11), U(5), U(5)};
PosItem CC2[4] = {U(11), U(11), U(5), U(5)};
PosItem A1[4] = {U(10), U(10), U(4), U(4)};
PosItem A2[4] = {U(10), U(10), U(4), U(4)};
PosItem R1[4] = {U(8), U(9), U(2), U(3)};
PosItem R2[4] = {U(8), U(9), U(2), U(3)};
PosItem ALL[32] = {U(12), U(12), U(11), U(11), U(10), U(10), U(8), U(9), U8(13),
                   U(6),  U(6),  U(5),  U(5),  U(4),  U(4),  U(2), U(3), U8(7)};
PosItem P[16] = {U8(13), U8(7)};

#undef U8
#undef U

Score Score2_a{"Score2_a"}, Score2_aa{"Score2_aa"};
int16_t &ScoreTot2_a = Score2_a.won, &ScoreLost2_a = Score2_a.lost,
        &ScorePerCent2_a = Score2_a.percent;
int16_t &ScoreTot2_aa = Score2_aa.won, &ScoreLost2_aa = Score2_aa.lost,
        &ScorePerCent2_aa = Score2_aa.percent;

PlaceSeries Ess1{"Ess1",
                 Score2_a,
                 {{{T1, 2, &ta2010, 4},
                   {CC1, 2, &ta2011, 4},
                   {A1, 2, &ta2012, 4},
                   {R1, 2, &ta2013, 4},
                   {ALL, 2, &ta2015, 32}}}};
PlaceSeries Ess2{"Ess2",
                 Score2_aa,
                 {{{A2, 2, &ta2012, 4},
                   {CC2, 2, &ta2011, 4},
                   {T2, 2, &ta2010, 4},
                   {R2, 2, &ta2013, 4},
                   {P, 2, &ta2014, 16}}}};

void PlaceSeries::resetEntry(int16_t i) {
    for (int16_t k = 0; k < items[i].count; ++k) {
        items[i].table[k].placed = -1;
        items[i].table[k].square = 0;
    }
}

namespace {

constexpr int16_t kShowX = 19, kShowY = 114;  // where the piece to place is shown
// The reason of a wrong square stands in for the instruction (lines 2 and 3) until the next
// square: the piece shown holds lines 5 to 7.
constexpr int16_t kReasonLine = 2;



// A group of the presentation: its pieces come and go three times while its name blinks on its
// line, and stay.
struct Piece {
    int16_t code;
    const char* square;
};

template <size_t N>
void blinkGroup(int16_t line, const LangText& name, const Piece (&pieces)[N]) {
    for (int k = 0; k < 3; ++k) {
        _DelLine(line);
        for (const Piece& p : pieces) _ClearPiece(NameToSquare(p.square));
        present();
        platform::delayMs(400);
        settextcolorvga(1, 1, 0);
        _WrTxt(line, name[Lang]);
        settextcolorvga(1, 0, 0);
        for (const Piece& p : pieces) _PrintPiece(p.code, NameToSquare(p.square));
        present();
        platform::delayMs(400);
    }
}

// The end of a pause of the presentation: the right arrow or the menu request stops it.
bool stops(Result code) {
    return code == Result::Forward || MenuR();
}

// Takes the shown piece off again, putting back the panel under it.
void unshow(const uint8_t* save) {
    NBackWind(save);
    present();
}

}  // namespace

// ---- The presentation ----------------------------------------------------------------------

void PresentRook() {
    blinkGroup(4, ta2010, {{12, "A1"}, {12, "H1"}, {6, "A8"}, {6, "H8"}});
}

void PresentKnight() {
    blinkGroup(5, ta2011, {{11, "B1"}, {11, "G1"}, {5, "B8"}, {5, "G8"}});
}

void PresentBishop() {
    blinkGroup(6, ta2012, {{10, "C1"}, {10, "F1"}, {4, "C8"}, {4, "F8"}});
}

void PresentKing() {
    blinkGroup(7, ta2013, {{8, "E1"}, {9, "D1"}, {2, "E8"}, {3, "D8"}});
}

void PresentPawn() {
    blinkGroup(8, ta2014,
               {{13, "A2"},
                {13, "B2"},
                {13, "C2"},
                {13, "D2"},
                {13, "E2"},
                {13, "F2"},
                {13, "G2"},
                {13, "H2"},
                {7, "A7"},
                {7, "B7"},
                {7, "C7"},
                {7, "D7"},
                {7, "E7"},
                {7, "F7"},
                {7, "G7"},
                {7, "H7"}});
}

void Less2_aPresent() {
    _ClearTable();
    _MyTxt(1, ta2002[Lang]);
    MyRefTable();
    if (stops(getContinueSosp())) return;
    void (*const groups[])() = {PresentRook, PresentKnight, PresentBishop, PresentKing,
                                PresentPawn};
    for (auto group : groups) {
        group();
        if (stops(getContinueSosp())) return;
    }
    ClearBoard();
}

// ---- The exercises -------------------------------------------------------------------------

extern const LessonEntry Lesson2aEntry;

int16_t SelNum(const PosExItem* series, int16_t start) {
    return SelOpen(series, start, 5);
}

int16_t TestPos(int16_t square, int16_t piece, const PosExItem& ex) {
    for (int16_t k = 0; k < ex.count; ++k)
        if (ex.table[k].placed != -1 && ex.table[k].square == square) return 0;
    return InitPos[square] == piece ? 1 : 0;
}

std::unique_ptr<uint8_t[]> PosPiece(int16_t piece) {
    // The panel under the piece and its outline, which reaches one pixel past the picture.
    const int x1 = kShowX - 1, y1 = kShowY - 1, x2 = kShowX + 23, y2 = kShowY + 23;
    std::unique_ptr<uint8_t[]> save(new (std::nothrow) uint8_t[NSaveLen(x1, y1, x2, y2)]);
    if (!save) {
        myexit(-1);
        return nullptr;
    }
    NSaveWind(x1, y1, x2, y2, save.get());
    PlotPanelPiece(kShowX, kShowY, piece);
    NRefreshWind(x1, y1, x2, y2);
    return save;
}

Result Pos(PosExItem& ex) {
    _ClearBoard();
    settextcolorvga(1, 1, 0);
    _WrTxt(1, (*ex.title)[Lang]);
    BackCol();
    present();
    for (int16_t k = 0; k < ex.count; ++k)
        if (ex.table[k].placed != -1) _PrintPiece(ex.table[k].piece, ex.table[k].square);
    present();
    for (int16_t k = 0; k < ex.count; ++k) {
        PosItem& item = ex.table[k];
        if (item.placed != -1) continue;
        const std::unique_ptr<uint8_t[]> shown = PosPiece(item.piece);
        const uint8_t* save = shown.get();
        for (;;) {
            Result r = getMouseSquare();
            if (IsSquare(r)) {
                rules::ClearReason();
                if (!TestPos(SquareOf(r), item.piece, ex)) {
                    unshow(save);
                    rules::NoteReason(rules::StartSquareRule(item.piece));
                    return Result::Wrong;
                }
                _DelLine(9);
                item.placed = 1;
                item.square = SquareOf(r);
                PrintPiece(item.piece, item.square);
                unshow(save);
                break;
            }
            if (MenuOr(r) == Result::Menu) {
                unshow(save);
                return Result::Menu;
            }
            if (r == Result::Back || r == Result::Forward || r == Result::Help) {
                unshow(save);
                return r;
            }
        }
    }
    return Result::Ok;
}

namespace {

// The help: the whole starting position under "Correct placement", until a key (its outcome).
// The panel and the board are back in the buffer either way, on the screen unless the learner
// asked for the menu.
Result showStart() {
    SaveTable();
    SaveBoard();
    ClearTable();
    WrTxt(4, ta2004[Lang]);
    DrawStartBoard();
    const Result r = MenuOr(getContinueSosp());
    if (r == Result::Menu) {
        _RestoreBoard();
        _RestoreTable();
        return r;
    }
    RestoreBoard();
    RestoreTable();
    return r;
}

// The walk of a placement series: the pieces of the exercise placed one by one; a wrong
// square's reason stands in for the instruction. Help is the starting position, at a point's
// price (none when the learner asks for the menu at its pause).
class Placing final : public SeriesWalk {
  public:
    Placing(PosExItem* series, int16_t& won, int16_t& lost, int16_t& percent)
        : SeriesWalk(won, lost, percent, 5), series(series) {}

  private:
    int16_t& points(int16_t i) override { return series[i].points; }
    void heading(int16_t) override {}  // the exercise's title comes with its board
    Result make(int16_t i) override { return Pos(series[i]); }
    void wrong(int16_t) override {
        rules::SayReason(kReasonLine);
        Riprova();
    }
    Result showHelp(int16_t i) override {
        if (showStart() == Result::Menu) return Result::Menu;
        ScoreWrong(series[i].points, lost);
        score(i);
        return Result::Done;
    }
    Result showAnswer(int16_t) override { return Result::Done; }  // the placements offer none

    PosExItem* series;
};

}  // namespace

Result ExerLess2_a(PosExItem* series, int16_t& won, int16_t& lost, int16_t& percent) {
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _WrTxt(1, L_ESERCIZI[Lang]);
    _WrTxt(2, ta2000[Lang]);
    settextcolorvga(1, 0, 0);
    MyRefTable();
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    _ClearTable();
    MyTxt(2, ta2003[Lang]);
    return Placing(series, won, lost, percent).run();
}

// ---- The lesson ----------------------------------------------------------------------------

Result Less2_a() {
    FreshIfFinished(Lesson2aEntry);
    TitleScreen(ta2000[Lang], ta2001[Lang]);
    Result code = getContinueSosp();
    if (code != Result::Forward) {
        do {  // the presentation, again on the left arrow
            if (MenuR()) return Result::Menu;
            Less2_aPresent();
            ClearTable();
            ClearBoard();
        } while ((code = OkContinue()) == Result::Back);
    } else if (MenuR()) {
        return Result::Menu;
    }
    if (MenuOr(code) == Result::Menu) return Result::Menu;

    Result follow = Result::Back;
    if (SelNum(Ess1, 0) != -1) {
        const Result walk = ExerLess2_a(Ess1, ScoreTot2_a, ScoreLost2_a, ScorePerCent2_a);
        ClearTable();
        ClearBoard();
        if (MenuOr(walk) == Result::Menu) return Result::Menu;
        present();
        if (ScorePerCent2_a >= 60) {
            LessonComplete(ScoreTot2_a, ScorePerCent2_a);
            return getContinueSosp();
        }
        WrRepEx();
        WriteScoreEnd(ScoreTot2_a, ScorePerCent2_a);
        if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
        follow = MenuOr(SeconSerie());
    }

    if (follow != Result::Back) return follow;
    if (SelNum(Ess2, 0) == -1) return Result::Done;
    const Result walk = ExerLess2_a(Ess2, ScoreTot2_aa, ScoreLost2_aa, ScorePerCent2_aa);
    ClearTable();
    ClearBoard();
    if (MenuOr(walk) == Result::Menu) return Result::Menu;
    present();
    if (ScorePerCent2_aa < 60) WrRepLess();
    return EndLesson(Lesson2aEntry, Score2_aa);
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL2a(ExerciseWriter& out);
Kept* const kept[] = {&Ess1, &Ess2, &Score2_a, &Score2_aa};
extern const LessonEntry Lesson2aEntry = {
    .slot = 1, .number = "2.a", .title = &tm200a, .run = Less2_a, .dump = DumpL2a, .kept = kept};
