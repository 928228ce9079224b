// The headless machine for tests and tools: a virtual clock that moves only when the program
// waits, a script of input events, a record of every string the text routine draws, and
// screen captures. platform::terminate throws platform::Terminated here.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace platform::headless {

// Thrown when the program keeps waiting for input after the script is used up, so that no
// test can hang.
struct ScriptExhausted : std::runtime_error {
    explicit ScriptExhausted(uint64_t at)
        : std::runtime_error("the program waited for input after the script's end, at " +
                             std::to_string(at / 1000) + " ms"),
          micros(at) {}
    uint64_t micros;  // virtual time when the run gave up
};

// Installs a fresh headless machine (black video memory and DAC, empty script, clock at
// 10:00:00.00) and resets every platform counter.
void start(bool mousePresent = true);

// ---- The script: events are delivered one per poll, in order. A key waits until the
// keyboard buffer is empty.
void key(int code);          // a plain key: its character or control code
void extended(int scan);     // an extended key: 0, then the scan code
void text(const std::string& s);
void mouseMove(int x, int y);
void press(int button = 0);
void release(int button = 0);
// A press or release with the pointer moved to (x, y) first, in one delivery.
void pressAt(int x, int y, int button = 0);
void releaseAt(int x, int y, int button = 0);
// A click: the move to (x, y), the press and the release in one delivery, as a window system
// hands over a burst of mouse events.
void click(int x, int y, int button = 0);
// A click at a place asked for only when the script reaches it (a square of a board that may
// have turned meanwhile).
void clickWhere(std::function<std::pair<int, int>()> where, int button = 0);
void wait(unsigned ms);      // later events come at least this much virtual time later
// Runs a function when the script reaches it, in the middle of the program's poll: a test's
// look at the screen or the state while the program waits.
void checkpoint(std::function<void()> look);
bool scriptDone();
// How long the program may wait for input after the script is used up (virtual ms).
void setIdleLimit(unsigned ms);
// Called whenever the program polls and the script is used up, to add more events (a stream
// without end, for soaking the program); none by default.
void feed(std::function<void()> more);

uint64_t nowMicros();

struct DrawnText {
    int x, y;
    std::string text;
    int color, background;
};
const std::vector<DrawnText>& drawnTexts();
// Also forgets the cues played.
void clearDrawnTexts();

// Every sound cue played since start, with the number of texts drawn before it, so that a
// replay's texts line can print it in its place.
struct PlayedCue {
    Cue cue;
    size_t afterTexts;
};
const std::vector<PlayedCue>& playedCues();

// The DAC writes since logging began: one block per write to the index port 3C8h, with the
// bytes sent to the data port after it, and the virtual time of the index write.
struct DacBlock {
    int index;
    std::vector<uint8_t> bytes;
    uint64_t micros = 0;
};
void logDac(bool on);
const std::vector<DacBlock>& dacLog();

}  // namespace platform::headless
