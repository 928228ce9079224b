// The mouse wrapper: start-up, bounds, the pointer picture and the one-press-per-click rule.
#include "input/mouse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/gfx.h"
#include "platform/headless/headless.h"
#include "support/sprfile.h"

namespace hl = platform::headless;
using namespace testsupport;

namespace {

// Lets the scripted events so far reach the driver without polling the mouse.
void deliver(int events) {
    for (int i = 0; i < events; ++i) platform::kbhit();
}

struct Reading {
    int16_t status = -5, presses = -5, x = -5, y = -5;
};

Reading poll() {
    Reading r;
    GetMousePress(0, r.status, r.presses, r.x, r.y);
    return r;
}

class Mouse : public testing::Test {
  protected:
    void SetUp() override {
        hl::start(true);
        ASSERT_EQ(NInitGraph(), 0);
        ASSERT_NE(StartMouse(), -1);
    }
    void TearDown() override {
        NUnLoadGraph();
        NOffGraph();
    }
    // Moves the pointer's hot spot and polls once.
    Reading moveTo(int x, int y) {
        hl::mouseMove(x, y);
        deliver(1);
        return poll();
    }
};

TEST_F(Mouse, StartsAtItsCornerWithTheWholeScreen) {
    EXPECT_EQ(MxL, 100);
    EXPECT_EQ(MyL, 50);
    EXPECT_EQ(MAct, -1);
    EXPECT_EQ(MSi, -1);
    EXPECT_EQ(xLb, 0);
    EXPECT_EQ(xRb, 311);
    EXPECT_EQ(yTb, 0);
    EXPECT_EQ(yBb, 191);
    // The driver was put on the corner: the first poll reports the hot spot 4 pixels further.
    Reading r = poll();
    EXPECT_EQ(r.x, 104);
    EXPECT_EQ(r.y, 54);
    EXPECT_EQ(r.presses, 0);
}

TEST_F(Mouse, ThePointerStaysInsideItsBounds) {
    struct Case {
        int left, right, top, bottom;  // hot-spot bounds
        int toX, toY;                  // where the driver's pointer is moved
        int x, y;                      // the hot spot reported
    } cases[] = {
        {0, 319, 102, 198, 200, 199, 204, 195},  // the menu's bounds: the bottom is capped
        {0, 319, 102, 198, 200, 0, 204, 102},
        {0, 319, 0, 199, 319, 100, 315, 104},  // the right edge of the screen
        {0, 319, 0, 199, 0, 0, 4, 4},
        {50, 60, 70, 80, 10, 150, 50, 80},  // walked back on both axes
        {50, 60, 70, 80, 55, 75, 59, 79},   // inside: taken as the corner
    };
    for (const Case& c : cases) {
        SetMouseBound(c.left, c.right, c.top, c.bottom);
        Reading r = moveTo(c.toX, c.toY);
        EXPECT_EQ(r.x, c.x) << c.toX << "," << c.toY;
        EXPECT_EQ(r.y, c.y) << c.toX << "," << c.toY;
        EXPECT_EQ(MxL, c.x - 4);
        EXPECT_EQ(MyL, c.y - 4);
        // The driver itself was walked back, so the next poll finds it where it was left.
        int dx, dy, buttons;
        platform::mouseStatus(dx, dy, buttons);
        EXPECT_EQ(dx, c.x - 4);
        EXPECT_EQ(dy, c.y - 4);
    }
    SetMouseYBound(102, 198);
    EXPECT_EQ(yTb, 98);
    EXPECT_EQ(yBb, 191);
    SetMouseXBound(2, 400);
    EXPECT_EQ(xLb, 0);
    EXPECT_EQ(xRb, 311);
}

TEST_F(Mouse, InvertedBoundsDoNotHangThePoll) {
    SetMouseBound(300, 10, 150, 20);
    Reading r = moveTo(100, 100);
    EXPECT_EQ(r.x, 300);
    EXPECT_EQ(r.y, 150);
}

TEST_F(Mouse, APressIsReportedOnceUntilAReleaseIsSeen) {
    // Held over several polls: one press.
    hl::press();
    EXPECT_EQ(poll().presses, 1);
    EXPECT_EQ(Release, 0);
    EXPECT_EQ(poll().presses, 0);
    EXPECT_EQ(poll().presses, 0);
    // Released and pressed again: the next press is reported.
    hl::release();
    deliver(1);
    EXPECT_EQ(poll().presses, 0);  // this poll sees the release
    EXPECT_EQ(Release, 1);
    hl::press();
    EXPECT_EQ(poll().presses, 1);
}

TEST_F(Mouse, TwoQuickClicksBetweenPollsAreOneReportedPress) {
    hl::click(150, 120);
    hl::click(150, 120);
    deliver(6);
    Reading r = poll();
    EXPECT_EQ(r.presses, 2);
    EXPECT_EQ(r.x, 154);
    EXPECT_EQ(r.y, 124);
    EXPECT_EQ(poll().presses, 0);  // the poll that sees the releases
    hl::press();
    EXPECT_EQ(poll().presses, 1);
    // A release and a new press between two polls: the poll that sees the release reports it.
    hl::release();
    hl::press();
    deliver(2);
    EXPECT_EQ(poll().presses, 1);
    EXPECT_EQ(poll().presses, 0);
}

// However the move and the press fall among the driver calls of one poll, the click is reported
// where the button went down.
TEST_F(Mouse, AClickArrivingWithItsMoveIsReportedWhereItWasMade) {
    for (int lateness = 0; lateness < 6; ++lateness) {
        SetUp();
        for (int i = 0; i < lateness; ++i) hl::wait(0);
        hl::click(200, 120);
        Reading r;
        for (int i = 0; i < 4 && r.presses <= 0; ++i) r = poll();
        EXPECT_EQ(r.presses, 1) << lateness;
        EXPECT_EQ(r.x, 204) << lateness;
        EXPECT_EQ(r.y, 124) << lateness;
        TearDown();
    }
    SetUp();
}

TEST_F(Mouse, PressesMadeWhileHeldAreDropped) {
    hl::press();
    EXPECT_EQ(poll().presses, 1);
    // The driver counts another press without a release in between (a bouncing switch):
    // the wrapper throws it away.
    hl::press();
    deliver(1);
    EXPECT_EQ(poll().presses, 0);
    hl::release();
    deliver(1);
    EXPECT_EQ(poll().presses, 0);
    EXPECT_EQ(poll().presses, 0);
}

TEST_F(Mouse, MousePressTakesTheCountAndWaitsForARelease) {
    hl::press();
    deliver(1);
    EXPECT_EQ(MousePress(), 1);
    EXPECT_EQ(Release, 0);
    EXPECT_EQ(MousePress(), 0);
    EXPECT_EQ(poll().presses, 0);
}

// A file whose picture 2 is a 9 x 9 pointer with transparent corners.
class Pointer : public Mouse {
  protected:
    void SetUp() override {
        Mouse::SetUp();
        Pic p = solid(9, 9, 40);
        p.px[0] = p.px[8] = p.px[72] = p.px[80] = -1;
        std::array<uint8_t, 768> pal{};
        ASSERT_EQ(
            NLoadGraph(writeTemp("ptr.spr", sprFile(pal, {runStream(solid(3, 3, 1)), runStream(p)}))
                           .c_str()),
            0);
        for (int i = 0; i < 64000; ++i) PixlaneBuffer[i] = static_cast<uint8_t>(i * 7 % 251);
        NRefreshScreen();
        before.assign(PixlaneBuffer, PixlaneBuffer + 64000);
    }
    std::vector<uint8_t> before;
    bool bufferUntouched() { return std::memcmp(PixlaneBuffer, before.data(), 64000) == 0; }
    bool screenUntouched() {
        return std::memcmp(platform::videoContents(), before.data(), 64000) == 0;
    }
};

TEST_F(Pointer, ShownAndHiddenWithoutTrace) {
    MSi = 2;
    ActMs();
    EXPECT_EQ(MAct, 1);
    EXPECT_EQ(PixlaneBuffer[50 * 320 + 101], 40);
    EXPECT_EQ(platform::videoContents()[58 * 320 + 104], 40);
    EXPECT_EQ(PixlaneBuffer[50 * 320 + 100], before[50 * 320 + 100]);  // transparent corner
    ActMs();  // already shown: nothing more
    StopMs();
    EXPECT_EQ(MAct, -1);
    EXPECT_TRUE(bufferUntouched());
    EXPECT_TRUE(screenUntouched());
}

TEST_F(Pointer, APollLeavesBufferAndScreenAsTheyWere) {
    MSi = 2;
    uint64_t t0 = hl::nowMicros();
    Reading r = moveTo(200, 150);
    EXPECT_EQ(r.x, 204);
    EXPECT_GE(hl::nowMicros() - t0, 40000u);  // shown for two 20 ms pauses
    EXPECT_EQ(MAct, -1);
    EXPECT_TRUE(bufferUntouched());
    EXPECT_TRUE(screenUntouched());
}

TEST_F(Pointer, NoPointerPictureMeansNothingIsDrawn) {
    MSi = -1;
    ActMs();
    EXPECT_EQ(MAct, -1);
    hl::press();
    Reading r = moveTo(30, 40);
    EXPECT_EQ(r.presses, 1);
    EXPECT_EQ(r.x, 34);
    EXPECT_TRUE(bufferUntouched());
    EXPECT_TRUE(screenUntouched());
}

TEST(NoMouse, EveryOperationReturnsAtOnce) {
    hl::start(false);
    ASSERT_EQ(NInitGraph(), 0);
    EXPECT_EQ(StartMouse(), -1);
    EXPECT_EQ(MousePresent, -1);
    MSi = 1;
    ActMs();
    EXPECT_EQ(MAct, -1);
    hl::click(10, 10);
    deliver(3);
    Reading r;
    r.x = 77;
    r.y = 88;
    GetMousePress(0, r.status, r.presses, r.x, r.y);
    EXPECT_EQ(r.presses, 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.x, 77);
    EXPECT_EQ(r.y, 88);
    EXPECT_EQ(MousePress(), 0);
    NOffGraph();
}

}  // namespace
