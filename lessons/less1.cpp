// Lesson 1: the chessboard and the names of its squares.
#include "lessons/less1.h"

#include "app/app.h"
#include "app/intro.h"
#include "app/lessons.h"
#include "app/panel.h"
#include "app/testi.h"
#include "board/board.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "lessons/lutil.h"
#include "lessons/testi_less1.h"
#include "platform/platform.h"
#include "rules/reasons.h"
#include "textvga/textvga.h"

// No exercise square lies on rank 1 or file A: the answer's arrows start on the edge below
// and left of it.
Score Score1{"Score1"}, Score2{"Score2"};
int16_t &ScoreTot1 = Score1.won, &ScoreLost1 = Score1.lost, &ScorePerCent1 = Score1.percent;
int16_t &ScoreTot2 = Score2.won, &ScoreLost2 = Score2.lost, &ScorePerCent2 = Score2.percent;
SeriesOf<ExNameItem, 5> ex11{"ex11",
                             Score1,
                             {{{36, {'E', '5'}, 2},
                               {22, {'G', '3'}, 2},
                               {49, {'B', '7'}, 2},
                               {43, {'D', '6'}, 2},
                               {31, {'H', '4'}, 2}}}};
SeriesOf<ExNameItem, 5> ex12{"ex12",
                             Score2,
                             {{{59, {'D', '8'}, 2},
                               {28, {'E', '4'}, 2},
                               {18, {'C', '3'}, 2},
                               {53, {'F', '7'}, 2},
                               {25, {'B', '4'}, 2}}}};
int16_t NumEx = 0;

namespace {

constexpr const char* kL1File = ".\\spr\\_l1.spr";
constexpr const char* kPlainBoardFile = ".\\spr\\_nob.spr";
constexpr const char* kNamesFile = ".\\spr\\_nomi.spr";
constexpr int16_t kL1Pointer = 19, kPlainBoardPointer = 2;
constexpr int kLessonScreen = 3, kHeadUp = 5, kHeadRight = 6, kShaftUp = 7, kShaftRight = 8;
constexpr int kPlainBoard = 1, kNamedBoard = 4;
// The name field and its colours.
constexpr int16_t kFieldX = 29, kFieldY = 130, kFieldColor = 6;
// The reason of a wrong name: on lines 5 and 6, above the field on line 7.
constexpr int16_t kReasonLine = 5;
constexpr uint8_t kFieldBack = 105;

// Makes a picture file current. The pointer comes off first, as its record is a picture of the
// file that goes; the loader does not free the file it replaces.
void load(const char* path, int16_t pointer) {
    StopMs();
    NUMyLoadGraph();
    MSi = pointer;
    LoadGraphOrExit(path);
}



// A page of the presentation: the panel cleared and the text from line 1.
void page(const LangText& text) {
    _ClearTable();
    _MyTxt(1, text[Lang]);
    MyRefTable();
}

// The end of a pause of the presentation: the right arrow or the menu request stops it.
bool stops(Result code) {
    return code == Result::Forward || MenuR();
}

// The file (or rank) demonstration: each of the eight framed in turn with its label and its
// letter (or digit), until a key or a click.
void demonstrate(const LangText& label, char first, void (*light)(int16_t),
                 void (*unlight)(int16_t)) {
    for (int16_t i = 1; i <= 8 && !KeyPress(); ++i) {
        DelLine(7);
        light(i);
        settextcolorvga(1, 1, 0);
        WrTxt(7, label[Lang]);
        const char name[2] = {static_cast<char>(first + i - 1), 0};
        textvga(1, 10, 138, name);
        PauseOrInput(1500);  // a key or click stops the demonstration at once, not 1.5 s later
        unlight(i);
    }
    settextcolorvga(1, 0, 0);
    DelLine(7);
    DelLine(8);
}

}  // namespace

// ---- The presentation ----------------------------------------------------------------------

void Less1Present() {
    NBlackPalette();
    NFillWind(0, 0, 319, 199, 0);
    load(kL1File, kL1Pointer);
    NPlotBlob(0, 0, kLessonScreen);
    NFillWind(115, 0, 319, 199, 0);  // the board comes later
    _ClearTable();
    _WrTitle(3, t01000[Lang]);
    _WrTitle(5, t01001[Lang]);
    present();
    NFadePaletteIn(0, 255, 6);
    NSetPalette();
    if (stops(getContinueSosp())) return;

    page(t01002);
    if (stops(getContinueSosp())) return;
    page(t01003);
    if (stops(getContinueSosp())) return;

    SaveTable();
    load(kPlainBoardFile, kPlainBoardPointer);
    NPlotBlob(110, 0, kPlainBoard);
    load(kL1File, kL1Pointer);
    _RestoreBackGrd(41);  // B6
    _RestoreBackGrd(59);  // D8
    RestoreTable();
    if (stops(getContinueSosp())) return;

    page(t01004);
    if (stops(getContinueSosp())) return;

    SaveTable();
    NPlotBlob(0, 0, kLessonScreen);  // the board with its letters and numbers
    RestoreTable();
    if (stops(getContinueSosp())) return;

    page(t01005);
    if (stops(getContinueSosp())) return;
    demonstrate(t01007, 'A', LightColonna, DelLightColonna);
    // Alt+M during the demonstration would be forgotten by the pause's first read.
    if (MenuReq || stops(getContinueSosp())) return;
    demonstrate(t01008, '1', LightTraversa, DelLightTraversa);
    if (MenuReq || stops(getContinueSosp())) return;

    page(t01006);
    if (stops(getContinueSosp())) return;

    load(kNamesFile, MSi);
    SaveTable();
    NPlotBlob(134, 10, kNamedBoard);
    RestoreTable();
    load(kL1File, kL1Pointer);
    PresentationEnds();
    NPlotBlob(0, 0, kLessonScreen);
    present();
    ClearTable();
}

// ---- The exercises -------------------------------------------------------------------------

int16_t SelectNumEx(const ExNameItem* series) {
    NumEx = SelOpen(series, NumEx, 5);
    return NumEx;
}

Result ViewHelpLess1() {
    load(kNamesFile, MSi);
    SaveTable();
    _ClearTable();
    _MyTxt(5, t01009[Lang]);
    NPlotBlob(134, 10, kNamedBoard);
    present();
    const Result r = getContinueSosp();
    ClearBoard();
    RestoreTable();
    load(kL1File, kL1Pointer);
    return r;
}

Result DrawRipEsattaLess1(int16_t square) {
    const int16_t file = square % 8, rank = square / 8;
    SaveTable();
    _ClearTable();
    SaveBoard();
    _ClearBoard();
    _MarkSquare(square);
    char name[3];
    getNameSquare(square, name);
    _MyTxt(1, t01011[Lang]);

    // The field, empty.
    NFillWind(kFieldX - 2, kFieldY - 2, kFieldX + 18, kFieldY + 9, colarr[kFieldColor]);
    NFillWind(kFieldX - 1, kFieldY - 1, kFieldX + 17, kFieldY + 8, kFieldBack);

    // Up the file from the letters to the square below it...
    for (int16_t s = file; s <= square - 16; s += 8) NPlotBlob(getX(s), getY(s), kShaftUp);
    NPlotBlob(getX(square - 8), getY(square - 8), kHeadUp);
    settextcolorvga(1, kFieldColor, kFieldBack);
    const char letter[2] = {name[0], 0};
    _textvga(1, kFieldX, kFieldY, letter);
    settextcolorvga(1, 0, 0);
    present();
    Result r = getContinueSosp();

    if (r != Result::Menu) {
        // ...then along the rank from the numbers to the square left of it.
        for (int16_t s = rank * 8; s <= square - 2; ++s) NPlotBlob(getX(s), getY(s), kShaftRight);
        NPlotBlob(getX(square - 1), getY(square - 1), kHeadRight);
        _MyTxt(3, t01012[Lang]);
        settextcolorvga(1, kFieldColor, kFieldBack);
        _textvga(1, kFieldX, kFieldY, name);
        settextcolorvga(1, 0, 0);
        present();
        r = getContinueSosp();
    }

    for (int16_t s = 0; s < 64; ++s) _RestoreBackGrd(s);
    _RestoreTable();
    _RestoreBoard();
    present();
    return r;
}

namespace {

// The walk of a naming series: the exercise's square marked on the board, its name typed in
// the field; the exercise reached is kept between visits (NumEx). A wrong name's reason goes
// above the field, and "Try again" only while the exercise has points left.
class Naming final : public SeriesWalk {
  public:
    Naming(ExNameItem* series, int16_t& won, int16_t& lost, int16_t& percent)
        : SeriesWalk(won, lost, percent, 5), series(series) {
        at = &NumEx;
    }

  private:
    int16_t& points(int16_t i) override { return series[i].points; }
    void heading(int16_t i) override { MarkSquare(series[i].square); }
    Result make(int16_t i) override {
        const ExNameItem& ex = series[i];
        char typed[3];
        const Result r = gened(typed, 2, kFieldX, kFieldY, kFieldColor, kFieldBack);
        if (r != Result::Ok) return r;
        if (typed[0] == ex.name[0] && typed[1] == ex.name[1]) return Result::Ok;
        rules::NoteReason(rules::NameMismatch(NameToSquare(typed), ex.square));
        return Result::Wrong;
    }
    void wrong(int16_t i) override {
        rules::SayReason(kReasonLine);
        if (series[i].points > 0) Riprova();
    }
    Result showHelp(int16_t i) override {
        SMarkSquare(series[i].square);
        const Result r = ViewHelpLess1();
        MarkSquare(series[i].square);
        ScoreWrong(series[i].points, lost);
        score(i);
        return r;
    }
    Result showAnswer(int16_t i) override {
        const Result r = DrawRipEsattaLess1(series[i].square);
        ScoreShown(series[i].points, lost);
        score(i);
        return r;
    }
    void leave(int16_t i) override { SMarkSquare(series[i].square); }

    ExNameItem* series;
};

}  // namespace

Result ExerciseLess1(ExNameItem* series, int16_t& won, int16_t& lost, int16_t& percent) {
    _ClearTable();
    _WrTitle(1, L_ESERCIZI[Lang]);
    _WrTitle(3, t01000[Lang]);
    MyRefTable();
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    _MyTxt(3, t01010[Lang]);
    MyRefTable();
    return Naming(series, won, lost, percent).run();
}

// ---- The lesson ----------------------------------------------------------------------------

extern const LessonEntry Lesson1Entry;

Result Less1() {
    FreshIfFinished(Lesson1Entry);
    PresentBoard(t01001[Lang]);
    Less1Present();

    load(kL1File, kL1Pointer);
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, kLessonScreen);
    _ClearTable();
    _ClearBoard();
    present();
    if (MenuR()) return Result::Menu;  // asked for during the presentation

    Result follow = Result::Back;
    if (SelectNumEx(ex11) != -1) {
        if (MenuOr(ExerciseLess1(ex11, ScoreTot1, ScoreLost1, ScorePerCent1)) == Result::Menu)
            return Result::Menu;
        ClearTable();
        if (ScorePerCent1 >= 60) {
            LessonComplete(ScoreTot1, ScorePerCent1);
            return getContinueSosp();
        }
        WrRepEx();
        WriteScoreEnd(ScoreTot1, ScorePerCent1);
        if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
        follow = MenuOr(SeconSerie());
    }

    if (follow != Result::Back) return follow;
    if (SelectNumEx(ex12) == -1) return Result::Done;
    NumEx = 0;
    if (MenuOr(ExerciseLess1(ex12, ScoreTot2, ScoreLost2, ScorePerCent2)) == Result::Menu)
        return Result::Menu;
    ClearTable();
    if (ScorePerCent2 < 60) WrRepLess();
    return EndLesson(Lesson1Entry, Score2);
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpLess1(ExerciseWriter& out);
namespace {
// -1 once the series is done (or stepped back from its first exercise).
KeptValue NumExKept{"NumEx", NumEx, -1, 4, 0};
}  // namespace
Kept* const kept[] = {&ex11, &ex12, &NumExKept, &Score1, &Score2};
extern const LessonEntry Lesson1Entry = {
    .slot = 0, .number = "1.", .title = &tm1000, .run = Less1, .dump = DumpLess1, .kept = kept};
