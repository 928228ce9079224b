/*
 * Runs the program without screen, real clock or input devices. Tests queue events through the
 * free functions at the end, which act on one shared Headless object. When the program idles or
 * sleeps, virtual time moves first and then pump hands at most one event to the Machine. Drawn
 * texts, sound cues and, on request, DAC writes are recorded for the test to read back. start must
 * come first, since it installs the object and clears what an earlier run left.
 */
#include "platform/headless/headless.h"

#include <deque>
#include <tuple>

#include "platform/backend.h"

namespace platform::headless {

namespace {

enum class Kind { Key, Extended, Move, Press, Release, Click, ClickWhere, Wait, Look };

struct Event {
    Kind kind;
    // The meaning depends on kind: the code for keys, milliseconds for Wait, x, y and button for
    // clicks, and button, x, y for Press and Release.
    int a = 0, b = 0, c = 0;
    std::function<void()> look;
    std::function<std::pair<int, int>()> where;
    bool at = false;  // a press or release at (b, c)
};

constexpr uint64_t kStartOfDay = 10ull * 3600 * 1000000;  // 10:00:00
constexpr int64_t kCalendarStart = 1798761600;            // 2027-01-01 00:00:00 UTC

class Headless final : public Backend {
public:
    std::deque<Event> script;
    std::vector<DrawnText> texts;
    std::vector<PlayedCue> cues;
    uint64_t clock = 0;
    uint64_t waitUntil = 0;
    bool waiting = false;
    uint64_t lastDelivery = 0;
    uint64_t idleLimit = 120ull * 1000000;
    std::function<void()> feeder;
    bool logging = false;
    std::vector<DacBlock> dac;

    // A write to the index port opens a new block, and data bytes go to the latest one. Data sent
    // before the first index write is dropped, as it has no block to join.
    void portWritten(uint16_t port, uint8_t value) override {
        if (!logging) return;
        if (port == kDacWriteIndex) dac.push_back(DacBlock{value, {}, clock});
        else if (port == kDacData && !dac.empty()) dac.back().bytes.push_back(value);
    }

    void setMode(bool) override {}
    uint64_t now() override { return clock; }
    // Wraps at 24 hours in microseconds, so midnight comes after 14 hours of virtual time.
    uint64_t microsSinceMidnight() override { return (kStartOfDay + clock) % 86400000000ull; }
    int64_t calendarTime() override { return kCalendarStart + static_cast<int64_t>(clock / 1000000); }
    // Each reading of the clock costs a millisecond, so timed computations end.
    void clockRead() override { advance(1000); }

    // The one place where time moves. It throws only when the script is empty and more than
    // idleLimit has passed since the last delivery, by default 120 virtual seconds.
    void advance(uint64_t micros) {
        clock += micros;
        if (script.empty() && clock - lastDelivery > idleLimit) throw ScriptExhausted(clock);
    }

    void pump() override {
        if (script.empty() && feeder) feeder();
        if (script.empty()) return;
        Event& e = script.front();
        Machine& m = machine();
        switch (e.kind) {
            case Kind::Wait:
                // The delay counts from the poll that first meets the event, not from when it was
                // queued: a wait of 50 ms met at 200000 ends at 250000. Until then the event stays
                // at the front and holds back the rest.
                if (!waiting) {
                    waiting = true;
                    waitUntil = clock + static_cast<uint64_t>(e.a) * 1000;
                }
                if (clock < waitUntil) return;
                waiting = false;
                break;
            case Kind::Key:
                if (!m.keys.empty()) return;
                m.pushKey(e.a);
                break;
            case Kind::Extended:
                if (!m.keys.empty()) return;
                m.pushExtended(e.a);
                break;
            case Kind::Move:
                m.mouseX = e.a;
                m.mouseY = e.b;
                break;
            case Kind::Press:
            case Kind::Release:
                if (e.at) {
                    m.mouseX = e.b;
                    m.mouseY = e.c;
                }
                if (e.kind == Kind::Press) m.press(e.a);
                else m.release(e.a);
                break;
            case Kind::ClickWhere:
                // Stores the place in the event itself, so that the Click case below can use it
                // like fixed coordinates.
                std::tie(e.a, e.b) = e.where();
                [[fallthrough]];
            case Kind::Click:
                m.mouseX = e.a;
                m.mouseY = e.b;
                m.press(e.c);
                m.release(e.c);
                break;
            case Kind::Look: {
                // The event leaves the queue before its function runs: the function may queue
                // events, clear the script, throw or poll again, and must not meet itself at the
                // front.
                auto look = std::move(e.look);
                script.pop_front();
                lastDelivery = clock;
                look();
                return;
            }
        }
        script.pop_front();
        lastDelivery = clock;
    }

    void idle(uint64_t maxMicros) override {
        // A zero wait still costs one microsecond; otherwise a program polling with 0 would stop
        // the clock and never reach the idle limit.
        uint64_t step = maxMicros ? maxMicros : 1;
        // Shortens the step so that a scripted wait ends exactly at its deadline and not later.
        if (waiting && waitUntil > clock) step = std::min(step, waitUntil - clock);
        advance(step);
        pump();
    }

    void sleep(uint64_t micros) override {
        advance(micros);
        pump();
    }

    [[noreturn]] void terminate(int status) override { throw Terminated(status); }

    void textDrawn(int x, int y, const char* s, int color, int background) override {
        texts.push_back(DrawnText{x, y, s, color, background});
    }

    void playCue(Cue cue) override { cues.push_back(PlayedCue{cue, texts.size()}); }
};

Headless& the() {
    static Headless h;
    return h;
}

void add(Kind k, int a = 0, int b = 0, int c = 0) {
    the().script.push_back(Event{k, a, b, c, {}, {}, false});
}

}  // namespace

void start(bool mousePresent) {
    Headless& h = the();
    h.script.clear();
    h.texts.clear();
    h.cues.clear();
    h.clock = 0;
    h.waiting = false;
    h.lastDelivery = 0;
    h.idleLimit = 120ull * 1000000;
    h.feeder = nullptr;
    h.logging = false;
    h.dac.clear();
    install(&h);
    // Set after install, which resets the machine and would undo it.
    machine().mousePresent = mousePresent;
}

void key(int code) { add(Kind::Key, code); }
void extended(int scan) { add(Kind::Extended, scan); }
void text(const std::string& s) {
    // The unsigned type keeps bytes above 127 positive as key codes.
    for (unsigned char c : s) key(c);
}
void mouseMove(int x, int y) { add(Kind::Move, x, y); }
void press(int button) { add(Kind::Press, button); }
void release(int button) { add(Kind::Release, button); }
void pressAt(int x, int y, int button) {
    the().script.push_back(Event{Kind::Press, button, x, y, {}, {}, true});
}
void releaseAt(int x, int y, int button) {
    the().script.push_back(Event{Kind::Release, button, x, y, {}, {}, true});
}
void click(int x, int y, int button) { add(Kind::Click, x, y, button); }
void clickWhere(std::function<std::pair<int, int>()> where, int button) {
    the().script.push_back(Event{Kind::ClickWhere, 0, 0, button, {}, std::move(where), false});
}
void wait(unsigned ms) { add(Kind::Wait, static_cast<int>(ms)); }
void checkpoint(std::function<void()> look) {
    the().script.push_back(Event{Kind::Look, 0, 0, 0, std::move(look), {}, false});
}
bool scriptDone() { return the().script.empty(); }
void setIdleLimit(unsigned ms) { the().idleLimit = uint64_t{ms} * 1000; }
void feed(std::function<void()> more) { the().feeder = std::move(more); }
uint64_t nowMicros() { return the().clock; }
const std::vector<DrawnText>& drawnTexts() { return the().texts; }
void clearDrawnTexts() {
    the().texts.clear();
    the().cues.clear();
}
const std::vector<PlayedCue>& playedCues() { return the().cues; }
void logDac(bool on) {
    the().logging = on;
    // Cleared on switching off as well as on, so read dacLog before calling logDac(false).
    the().dac.clear();
}
const std::vector<DacBlock>& dacLog() { return the().dac; }

}  // namespace platform::headless
