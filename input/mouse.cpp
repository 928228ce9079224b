// The mouse wrapper over the driver's position and press/release counts.
#include "input/mouse.h"

#include <algorithm>

#include "gfx/gfx.h"
#include "platform/platform.h"

int16_t MousePresent = -1;
int16_t MxL = 100, MyL = 50;
int16_t MAct = -1;
std::vector<uint8_t> MBuff;
int16_t xLb = 0, xRb = 311, yTb = 0, yBb = 191;
uint8_t Release = 1;

namespace {

// Left-button presses counted off the driver by a look that must not take them (a fade asking
// whether the learner clicked): the next read of the presses reports them.
int keptPresses = 0;

int leftPresses(int& bx, int& by) {
    const int count = platform::mousePressCount(0, bx, by) + keptPresses;
    keptPresses = 0;
    return count;
}

constexpr size_t kPointerRecord = 500;

bool haveMouse() {
    return MousePresent != -1;
}

void refreshPointer(int x, int y) {
    NRefreshWind(x, y, x + 8, y + 8);
}

// The corner the record was drawn at.
void recordCorner(int& x, int& y) {
    uint16_t origin = static_cast<uint16_t>(MBuff[0] | (MBuff[1] << 8));
    x = origin % 320;
    y = origin / 320;
}

}  // namespace

int16_t StartMouse() {
    MxL = 100;
    MyL = 50;
    MAct = -1;
    int buttons = 0;
    bool installed = platform::mouseReset(buttons);
    MSi = -1;
    MousePresent = installed ? static_cast<int16_t>(buttons) : -1;
    // A driver may report 0xFFFF buttons for a two-button mouse; it is still a mouse.
    if (installed && MousePresent == -1) MousePresent = 2;
    Release = 1;
    SetMouseBound(0, 319, 0, 199);
    SetMousePos(100, 50);
    return MousePresent;
}

void SetMousePos(int16_t x, int16_t y) {
    if (haveMouse()) platform::mouseSetPosition(x, y);
}

void SetMouseXBound(int16_t left, int16_t right) {
    xLb = static_cast<int16_t>(std::max(left - 4, 0));
    xRb = static_cast<int16_t>(std::min(right - 4, 311));
}

void SetMouseYBound(int16_t top, int16_t bottom) {
    yTb = static_cast<int16_t>(std::max(top - 4, 0));
    yBb = static_cast<int16_t>(std::min(bottom - 4, 191));
}

void SetMouseBound(int16_t left, int16_t right, int16_t top, int16_t bottom) {
    SetMouseXBound(left, right);
    SetMouseYBound(top, bottom);
}

void ActMs() {
    if (!haveMouse() || MSi == -1 || MAct == 1 || !PixlaneBuffer) return;
    MBuff.assign(std::max(kPointerRecord, NSpriteRecLen(MSi)), 0);
    NPlotSprite(MxL, MyL, MSi, MBuff.data());
    refreshPointer(MxL, MyL);
    MAct = 1;
    platform::delayMs(20);
}

void StopMs() {
    if (!haveMouse() || MSi == -1 || MAct != 1) return;
    platform::delayMs(20);
    int x, y;
    recordCorner(x, y);
    if (PixlaneBuffer) {
        NClrSprite(MBuff.data());
        refreshPointer(x, y);
    }
    MAct = -1;
}

void GetMousePress(int16_t button, int16_t& status, int16_t& presses, int16_t& x, int16_t& y) {
    if (!haveMouse()) {
        presses = 0;
        status = 1;
        return;
    }
    ActMs();
    int px, py, buttons;
    platform::mouseStatus(px, py, buttons);
    // Walk the pointer back into the bounds a pixel at a time on each axis that is outside.
    // Inverted bounds are read as the single column or row at their start, and a driver that
    // will not take a position cannot keep the walk going: after a screen's width of steps the
    // position is simply clamped.
    const int left = xLb, right = std::max(xLb, xRb), top = yTb, bottom = std::max(yTb, yBb);
    for (int steps = 0; px < left || px > right || py < top || py > bottom; ++steps) {
        if (steps >= 640) {
            px = std::clamp(px, left, right);
            py = std::clamp(py, top, bottom);
            break;
        }
        if (px < left)
            ++px;
        else if (px > right)
            --px;
        if (py < top)
            ++py;
        else if (py > bottom)
            --py;
        platform::mouseSetPosition(px, py);
        platform::mouseStatus(px, py, buttons);
    }
    if (MAct == 1) {
        int oldX, oldY;
        recordCorner(oldX, oldY);
        NClrSprite(MBuff.data());
        NPlotSprite(px, py, MSi, MBuff.data());
        refreshPointer(px, py);
        refreshPointer(oldX, oldY);
    }
    int bx, by;
    if (Release == 0) {
        if (platform::mouseReleaseCount(button, bx, by) > 0)
            Release = 1;
        else
            platform::mousePressCount(button, bx, by);  // drops presses made while held
    }
    if (Release == 1) {
        int count = button == 0 ? leftPresses(bx, by) : platform::mousePressCount(button, bx, by);
        status = static_cast<int16_t>(buttons);
        presses = static_cast<int16_t>(count);
        if (count > 0) Release = 0;
    } else {
        presses = 0;
    }
    MxL = static_cast<int16_t>(px);
    MyL = static_cast<int16_t>(py);
    x = static_cast<int16_t>(MxL + 4);
    y = static_cast<int16_t>(MyL + 4);
    StopMs();
}

int16_t MousePress() {
    if (!haveMouse()) return 0;
    int bx, by;
    int count = leftPresses(bx, by);
    if (count > 0) Release = 0;
    return static_cast<int16_t>(count);
}

bool MousePressWaiting() {
    if (!haveMouse()) return false;
    int bx, by;
    keptPresses += platform::mousePressCount(0, bx, by);
    return keptPresses > 0;
}
