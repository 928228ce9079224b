#include "lessons/l12.h"

#include <initializer_list>
#include <utility>

#include "app/lessons.h"
#include "app/panel.h"
#include "app/testi.h"
#include "base/exit.h"
#include "board/board.h"
#include "board/movement.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "lessons/lutil.h"
#include "lessons/playmode.h"
#include "lessons/testi_l12.h"
#include "textvga/textvga.h"

namespace {

constexpr std::array<int8_t, 64> setPosition(std::initializer_list<std::pair<int, int>> pieces) {
    std::array<int8_t, 64> p{};
    for (auto& s : p) s = -1;
    for (auto [square, code] : pieces) p[square] = static_cast<int8_t>(code);
    return p;
}

// What the lesson shows of a game: the engine's and the learner's colours, the side to move
// and the waiting message.
const uint8_t kOutput[11] = {0, 6, 7, 0, 0, 0, 0, 0, 8, 10, 0};


// One page of a presentation: its text on the cleared panel, then a move animated.
struct Page {
    const LangText* text;
    const char* from = nullptr;
    const char* to = nullptr;
};

void page(const Page& p) {
    _ClearTable();
    _MyTxt(1, (*p.text)[Lang]);
    MyRefTable();
    if (p.from) MovePiece(NameToSquare(p.from), NameToSquare(p.to));
}

// The pages after the first, each followed by a wait; every wait but the last ends the
// presentation on the right arrow or the menu request.
template <size_t N>
void pages(const Page (&list)[N]) {
    for (size_t i = 0; i < N; ++i) {
        page(list[i]);
        const Result r = getContinueSosp();
        if (i + 1 < N && (r == Result::Forward || MenuR())) return;
    }
}

// The presentation's opening: the board cleared, the heading; then the pieces and the method.
bool opening(const LangText& heading, std::initializer_list<std::pair<int16_t, const char*>> men) {
    ClearBoard();
    _ClearTable();
    _MyTxt(1, heading[Lang]);
    present();
    if (Result r = getContinueSosp(); r == Result::Forward || MenuR()) return false;
    _ClearTable();
    for (auto [code, square] : men) _PrintPiece(code, NameToSquare(square));
    _MyTxt(1, L12_03[Lang]);
    present();
    return !(getContinueSosp() == Result::Forward || MenuR());
}

void title(const LangText& lesson) {
    _ClearTable();
    settextcolorvga(1, 1, 0);
    _MyTxt(1, lesson[Lang]);
    _MyTxt(3, L_12_00[Lang]);
    settextcolorvga(1, 0, 0);
    present();
}

// The title's wait, then the presentation until the learner goes on: Menu when the menu was
// requested, else Done.
Result presentation(void (*show)()) {
    if (getContinueSosp() == Result::Forward) return MenuOr();
    for (;;) {
        if (MenuR()) return Result::Menu;
        show();
        if (MenuR()) return Result::Menu;
        ClearBoard();
        const Result r = OkContinue();
        if (r == Result::Back) continue;
        return MenuOr(r) == Result::Menu ? Result::Menu : Result::Done;
    }
}

// A game from the set position, started again while the learner asks for it; Menu when the
// learner left it for the menu.
Result exercise(const std::array<int8_t, 64>& position, int16_t budget) {
    ClearBoard();
    ClearTable();
    _MyTxt(1, L12_11[Lang]);
    present();
    if (MenuOr(getContinueSosp()) == Result::Menu) return Result::Menu;
    do {
        NewGame = 1;
        Less12 = 1;
        MaxPly = budget;
        MainPlay(1, 0, 1, position.data(), 1, L12Input, kOutput, 1);
    } while (Less12 == 120);
    Less12 = 0;
    return MenuOr();  // the play screen's Alt+M
}

}  // namespace

const std::array<int8_t, 64> L12Pos =
    setPosition({{6, kWhiteRook}, {7, kWhiteRook}, {12, kWhiteKing}, {32, kBlackKing}});
const std::array<int8_t, 64> L12bPos =
    setPosition({{29, kWhiteKing}, {33, kWhiteRook}, {40, kBlackKing}});
const uint8_t L12Input[10] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};

void PresentL12() {
    if (!opening(L12_02,
                 {{kWhiteKing, "C4"}, {kWhiteRook, "B8"}, {kWhiteRook, "A7"}, {kBlackKing, "F2"}}))
        return;
    const Page list[] = {{&L12_04, "B8", "E8"}, {&L12_05, "F2", "F3"}, {&L12_06, "A7", "F7"},
                         {&L12_05, "F3", "G4"}, {&L12_06, "E8", "G8"}, {&L12_09, "G4", "H5"},
                         {&L12_10, "F7", "H7"}};
    pages(list);
}

void PresentL12b() {
    if (!opening(L12_13, {{kWhiteKing, "D4"}, {kWhiteRook, "B8"}, {kBlackKing, "F1"}})) return;
    const Page list[] = {{&L12_04, "B8", "E8"}, {&L12_05, "F1", "F2"}, {&L12_14, "D4", "D3"},
                         {&L12_05, "F2", "F3"}, {&L12_15, "E8", "F8"}, {&L12_06, "F3", "G2"},
                         {&L12_14, "D3", "E3"}, {&L12_05, "G2", "G3"}, {&L12_16, "F8", "G8"},
                         {&L12_09, "G3", "H2"}, {&L12_14, "E3", "F3"}, {&L12_17, "H2", "H1"},
                         {&L12_18, "F3", "F2"}, {&L12_05, "H1", "H2"}, {&L12_10, "G8", "H8"}};
    pages(list);
}

Result L12Exer1() {
    return exercise(L12Pos, 16);
}

Result L12Exer1b() {
    return exercise(L12bPos, 36);
}

Result L12() {
    MSi = 20;
    LoadGraphOrExit(".\\spr\\_board.spr");
    NFillWind(0, 0, 319, 199, 0);
    NPlotBlob(0, 0, 1);
    title(L_12);
    NFadePaletteIn(0, 255, 6);
    if (presentation(PresentL12) == Result::Menu) return Result::Menu;
    if (L12Exer1() == Result::Menu) return Result::Menu;
    ClearBoard();
    title(L_12b);
    if (presentation(PresentL12b) == Result::Menu) return Result::Menu;
    if (L12Exer1b() == Result::Menu) return Result::Menu;
    LessonFinished();
    return Result::Done;
}

// ---- In the menu ---------------------------------------------------------------------------

void DumpL12(ExerciseWriter& out);
extern const LessonEntry Lesson12Entry = {
    .slot = 21, .number = "12.", .title = &tm12000, .run = L12, .dump = DumpL12};
