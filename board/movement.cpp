// Piece movement on the lesson board, the promotion chooser and the castlings.
#include "board/movement.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "base/exit.h"
#include "base/texts.h"
#include "board/board.h"
#include "board/square_sprite.h"
#include "gfx/gfx.h"
#include "input/input.h"
#include "input/mouse.h"
#include "textvga/textvga.h"

int16_t MovingPlay = 0;
int16_t MoveTime = 1;

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

int clampTo(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// Waits until the tick counter reaches the deadline and returns the count that did. The 16-bit
// difference is compared, so the counter's wrap neither cuts a frame short nor makes one last a
// whole turn of the counter.
uint16_t waitFor(uint16_t deadline) {
    for (;;) {
        uint16_t now = *NClock;
        if (static_cast<int16_t>(static_cast<uint16_t>(now - deadline)) >= 0) return now;
    }
}

// One step along an axis that stops at the target, so that no glide passes its square.
int advance(int v, int step, int target) {
    v += step;
    if ((step > 0 && v > target) || (step < 0 && v < target)) v = target;
    return v;
}

// The animated move of MovePiece (special false) and MovePieceSpecial (special true).
void glide(int16_t from, int16_t to, bool special) {
    if (from == to || BrdCnf[from].piece == kNoPiece) return;
    if (BrdCnf[from].mark != kNoMark) SMarkSquare(from);
    const int16_t piece = BrdCnf[from].piece;
    uint8_t* record = BrdCnf[from].spr;

    const int x1 = getX(from), y1 = getY(from), x2 = getX(to), y2 = getY(to);
    const int dx = x2 - x1, dy = y2 - y1;
    const int n = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    int sx = sign(dx), sy = sign(dy);
    int frames = n;
    if (!special && (piece == kBlackKnight || piece == kWhiteKnight)) {
        if (dx == 0 || dy == 0) return;
        if (std::abs(dx) > std::abs(dy))
            sx *= 2;
        else
            sy *= 2;
        frames = n / 2;
    } else if (!special && (std::abs(dx) >= 66 || std::abs(dy) >= 66 || MovingPlay != 0)) {
        sx *= 2;
        sy *= 2;
        frames = n / 2;
    }

    NClrSprite(record);
    // The frame delay, and the deadline as the count of the last wait plus the delay. A
    // hurried move (delay 0) does not look at the counter at all: its deadline is always met.
    // The counter is read before the keyboard is polled, so that the emulated machine does not
    // take the read for a busy wait.
    int16_t delay = MoveTime;
    uint16_t now = *NClock;
    uint16_t deadline = static_cast<uint16_t>(now + delay);
    if (!special) KeyPress();  // a press made before the move does not hurry it
    int x = x1, y = y1;
    for (int i = 0; i < frames; ++i) {
        if (KeyPress()) delay = 0;
        x = advance(x, sx, x2);
        y = advance(y, sy, y2);
        plotSquareSprite(x, y, piece, record);
        NRefreshWind(clampTo(x - 22, 0, 319), clampTo(y - 22, 0, 199), clampTo(x + 44, 0, 319),
                     clampTo(y + 44, 0, 199));
        if (delay != 0) now = waitFor(deadline);
        deadline = static_cast<uint16_t>(now + delay);
        NClrSprite(record);
    }
    if (delay != 0) waitFor(deadline);

    _ClearPiece(to);
    plotSquareSprite(x2, y2, piece, record);
    NRefreshScreen();
    std::memcpy(BrdCnf[to].spr, record, kSquareSpriteLen);
    BrdCnf[from].piece = kNoPiece;
    BrdCnf[to].piece = piece;
}

constexpr uint8_t kPanelBorder = 115;
constexpr uint8_t kPanelBack = 105;
constexpr uint8_t kCellSelected = 5;

void cellRect(int16_t cell, int& x, int& y) {
    x = 9 + 44 * (cell % 2);
    y = 82 + 44 * (cell / 2);
}

}  // namespace

void MovePiece(int16_t from, int16_t to) {
    glide(from, to, false);
}

void MovePieceSpecial(int16_t from, int16_t to) {
    glide(from, to, true);
}

// ---- Promotion chooser ---------------------------------------------------------------------

void RefPromote() {
    NRefreshWind(7, 80, 99, 182);
}

int16_t getCode(int16_t x, int16_t y) {
    int column = clampTo((x - 9) / 44, 0, 1);
    int row = clampTo((y - 82) / 44, 0, 1);
    return static_cast<int16_t>(column + 2 * row);
}

void HighPrBackGrd(int16_t newCell, int16_t oldCell, int16_t p0, int16_t p1, int16_t p2,
                   int16_t p3) {
    int x, y;
    cellRect(oldCell, x, y);
    NFillWind(x, y, x + 44, y + 44, kPanelBack);
    cellRect(newCell, x, y);
    NFillWind(x, y, x + 44, y + 44, kCellSelected);
    const int16_t pieces[4] = {p0, p1, p2, p3};
    for (int k = 0; k < 4; ++k) PlotPanelPiece(20 + 44 * (k % 2), 93 + 44 * (k / 2), pieces[k]);
    RefPromote();
}

int16_t SelPromotePawn(int16_t square) {
    // Owned, so that it goes with the stack when the program ends while the learner chooses.
    std::unique_ptr<uint8_t[]> saved(new (std::nothrow) uint8_t[NSaveLen(7, 80, 99, 182)]);
    if (!saved) {
        myexit(1);
        return kNoPiece;
    }
    NSaveWind(7, 80, 99, 182, saved.get());
    SetMouseBound(9, 97, 82, 165);

    NFillWind(7, 80, 99, 182, kPanelBorder);
    NFillWind(9, 82, 97, 180, kPanelBack);
    settextcolorvga(1, 1, kPanelBack);
    _textvga(1, 11, 172, t000ch[Lang]);
    settextcolorvga(1, 0, 0);

    // Queen, rook, knight, bishop: white on the last rank, black otherwise.
    const bool white = square > 48;
    const int16_t pieces[4] = {white ? kWhiteQueen : kBlackQueen, white ? kWhiteRook : kBlackRook,
                               white ? kWhiteKnight : kBlackKnight,
                               white ? kWhiteBishop : kBlackBishop};
    HighPrBackGrd(0, 0, pieces[0], pieces[1], pieces[2], pieces[3]);

    // Input from before the chooser opened does not choose.
    int16_t status = 0, presses = 0, mx = 0, my = 0;
    getKey(0);
    GetMousePress(0, status, presses, mx, my);
    int16_t lastX = mx, lastY = my;

    int16_t cell = 0;
    for (bool chosen = false; !chosen;) {
        const int16_t previous = cell;
        presses = 0;
        if (MousePresent != -1) {
            GetMousePress(0, status, presses, mx, my);
            // The pointer takes the cell when it moves or clicks; at rest it leaves the
            // highlight where the arrow keys put it.
            if (presses > 0 || mx != lastX || my != lastY) cell = getCode(mx, my);
            lastX = mx;
            lastY = my;
        }
        switch (getKey(0)) {
            case keycode::Enter:
            case keycode::CtrlEnter:
                chosen = true;
                break;
            case keycode::Up:
                cell = static_cast<int16_t>(cell - 2 < 0 ? cell + 2 : cell - 2);
                break;
            case keycode::Down:
                cell = static_cast<int16_t>((cell + 2) % 4);
                break;
            case keycode::Left:
                if (cell > 0) --cell;
                break;
            case keycode::Right:
                if (cell < 3) ++cell;
                break;
            default:
                break;
        }
        if (cell != previous)
            HighPrBackGrd(cell, previous, pieces[0], pieces[1], pieces[2], pieces[3]);
        if (presses > 0) chosen = true;
    }

    NBackWind(saved.get());
    SetMouseBound(0, 319, 0, 199);
    NRaster();
    NRefreshScreen();
    return pieces[cell];
}

// ---- Castlings -----------------------------------------------------------------------------

void ArrOOW() {
    MovePiece(4, 6);
    MovePiece(7, 5);
}

void ArrOOB() {
    MovePiece(60, 62);
    MovePiece(63, 61);
}

void ArrOOOW() {
    MovePiece(4, 2);
    MovePiece(0, 3);
}

void ArrOOOB() {
    MovePiece(60, 58);
    MovePiece(56, 59);
}
