// The emulated machine shared by both backends: video memory, the DAC, the tick counter, the
// retrace bit, the mouse driver's counters and the keyboard buffer.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

namespace {

Machine theMachine;
Backend* current = nullptr;

constexpr uint64_t kFrameMicros = 1000000 / 70;  // 14,285 us: one 70 Hz frame
constexpr uint64_t kRetraceMicros = 64;          // bit 3 is set for about two scan lines
constexpr uint64_t kPollMicros = 10000;          // longest wait of an idle keyboard/mouse poll
constexpr uint64_t kInputMicros = 1000000;       // ... when it waits for input alone and wakes on it
constexpr uint64_t kSpinMicros = 300;            // two empty polls this close: the program idles

// The last empty poll of each kind. Kept apart, so a loop that looks at the keyboard and the
// clock once a pass and sleeps in between (the mouse poll does) is not taken for a spin: its
// idle wait would show the screen with the pointer taken away for the pass.
struct EmptyPolls {
    uint64_t keyboard = 0, mouse = 0, ticks = 0;
} lastEmpty;
uint16_t lastTicks = 0;
// When the program last read the tick counter, the time of day and the retrace bit (backend
// clock).
uint64_t ticksReadAt = 0, clockReadAt = 0, retraceReadAt = 0;
std::string failedDataFile;  // the data file a load last failed on
uint64_t seenFrame = UINT64_MAX;  // the frame whose retrace a wait last saw begin

// An empty poll waits only when the program is spinning on polls, so a computation that looks
// at the keyboard now and then (the engine thinking) is never slowed down.
void emptyPoll(uint64_t& last, uint64_t horizon) {
    Backend& b = backend();
    uint64_t t = b.now();
    if (t - last < kSpinMicros) b.idle(horizon);
    last = b.now();
}

uint64_t ticksToMicros(uint64_t ticks) { return (ticks * 65536 * 1000000 + 1193181) / 1193182; }
uint64_t microsToTicks(uint64_t micros) { return micros * 1193182 / 65536 / 1000000; }

// The wait of the next idle keyboard or mouse poll that watches input alone, when the last such
// wait ended, and the time slept since then in fixed delays (a pass that sleeps is idle too).
uint64_t inputWait = kPollMicros;
uint64_t inputWaitEnd = 0;
uint64_t sleptSinceWait = 0;

// An empty keyboard or mouse poll. Where input ends a wait, a loop that reads neither the
// clock, the retrace bit nor the tick counter between its polls comes to sleep until input
// comes (a still screen costs nothing): its waits double from the usual few milliseconds while
// it does nothing else between them, so code that merely looks twice (a key drained, then
// looked for again) loses no more than before. A loop that watches the ticks sleeps until the
// next tick.
void emptyInputPoll(uint64_t& last) {
    Backend& b = backend();
    uint64_t t = b.now();
    if (t - last >= kSpinMicros) {
        last = t;
        return;
    }
    uint64_t horizon = kPollMicros;
    if (b.wakesOnInput() && clockReadAt < last && retraceReadAt < last) {
        if (ticksReadAt >= last) {
            uint64_t micros = b.microsSinceMidnight();
            uint64_t next = ticksToMicros(microsToTicks(micros) + 1);
            horizon = next > micros ? next - micros : 1;
        } else {
            inputWait = t - inputWaitEnd - sleptSinceWait < kSpinMicros
                            ? std::min(2 * inputWait, kInputMicros)
                            : kPollMicros;
            horizon = inputWait;
        }
    }
    b.idle(horizon);
    last = inputWaitEnd = b.now();
    sleptSinceWait = 0;
}

}  // namespace

void Machine::press(int button) {
    mouseButtons |= 1 << button;
    ++presses[button];
    pressX[button] = mouseX;
    pressY[button] = mouseY;
}

void Machine::release(int button) {
    mouseButtons &= ~(1 << button);
    ++releases[button];
    releaseX[button] = mouseX;
    releaseY[button] = mouseY;
}

void Machine::pushKey(int code) { keys.push_back(code & 0xFF); }

void Machine::pushExtended(int scan) {
    keys.push_back(0);
    keys.push_back(scan);
}

Machine& machine() { return theMachine; }

void install(Backend* b) {
    current = b;
    theMachine = Machine{};
    lastEmpty = EmptyPolls{};
    lastTicks = 0;
    ticksReadAt = clockReadAt = retraceReadAt = 0;
    inputWait = kPollMicros;
    inputWaitEnd = sleptSinceWait = 0;
    failedDataFile.clear();
    seenFrame = UINT64_MAX;
}

Backend& backend() {
    if (!current) {
        std::fputs("platform: no backend installed\n", stderr);
        std::abort();
    }
    return *current;
}

// ---- Display -------------------------------------------------------------------------------

void setGraphicsMode() {
    theMachine.graphics = true;
    theMachine.videoChanged = true;
    backend().setMode(true);
}

void setTextMode() {
    theMachine.graphics = false;
    backend().setMode(false);
}

bool inGraphicsMode() { return theMachine.graphics; }

uint8_t* videoMemory() {
    theMachine.videoChanged = true;
    return theMachine.video.data();
}

const uint8_t* videoContents() { return theMachine.video.data(); }

const uint8_t* dacPalette() { return theMachine.dac.data(); }

uint64_t screenHash() {
    uint64_t h = 0xcbf29ce484222325ull;
    auto add = [&h](const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    };
    add(theMachine.video.data(), theMachine.video.size());
    add(theMachine.dac.data(), theMachine.dac.size());
    return h;
}

void outp(uint16_t port, uint8_t value) {
    Machine& m = theMachine;
    backend().portWritten(port, value);
    switch (port) {
        case kDacWriteIndex:
            m.dacWrite = value * 3;
            break;
        case kDacReadIndex:
            m.dacRead = value * 3;
            break;
        case kDacData:
            m.dac[m.dacWrite] = value & 63;
            m.dacWrite = (m.dacWrite + 1) % 768;
            m.videoChanged = true;
            break;
        default:
            break;
    }
}

uint8_t inp(uint16_t port) {
    Machine& m = theMachine;
    if (port == kDacData) {
        uint8_t v = m.dac[m.dacRead];
        m.dacRead = (m.dacRead + 1) % 768;
        return v;
    }
    if (port == kInputStatus) {
        // Nobody reads this port but to wait for the retrace. The pulse is so short that a wait
        // which begins after it began lands on the next frame, as on the real card: so every
        // palette chunk written after a wait reaches the screen in a frame of its own.
        Backend& b = backend();
        uint64_t t = b.now();
        retraceReadAt = t;
        uint64_t frame = t / kFrameMicros;
        if (frame != seenFrame && t % kFrameMicros < kRetraceMicros) {
            seenFrame = frame;
            return kRetraceBit;
        }
        b.idle((frame + 1) * kFrameMicros - t);
        uint64_t after = b.now() / kFrameMicros;
        if (after == frame) return 0;  // input woke the wait early
        seenFrame = after;
        return kRetraceBit;
    }
    return 0xFF;
}

// ---- Time ----------------------------------------------------------------------------------

uint16_t biosTicks() {
    Backend& b = backend();
    b.pump();
    ticksReadAt = b.now();
    uint64_t micros = b.microsSinceMidnight();
    uint16_t ticks = static_cast<uint16_t>(microsToTicks(micros));
    if (ticks == lastTicks) {
        uint64_t next = ticksToMicros(microsToTicks(micros) + 1);
        emptyPoll(lastEmpty.ticks, next > micros ? next - micros : 1);
        ticks = static_cast<uint16_t>(microsToTicks(b.microsSinceMidnight()));
    }
    lastTicks = ticks;
    return ticks;
}

void delayMs(unsigned ms) {
    Backend& b = backend();
    uint64_t t = b.now();
    b.sleep(uint64_t{ms} * 1000);
    sleptSinceWait += b.now() - t;
}

TimeOfDay timeOfDay() {
    Backend& b = backend();
    b.clockRead();
    clockReadAt = b.now();
    uint64_t cs = b.microsSinceMidnight() / 10000;
    return TimeOfDay{static_cast<int>(cs / 360000), static_cast<int>(cs / 6000 % 60),
                     static_cast<int>(cs / 100 % 60), static_cast<int>(cs % 100)};
}

int64_t calendarTime() {
    backend().clockRead();
    return backend().calendarTime();
}

CalendarDate calendarDate() {
    const std::time_t t = static_cast<std::time_t>(calendarTime());
    std::tm local{};
    localtime_r(&t, &local);
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// ---- Mouse ---------------------------------------------------------------------------------

bool mouseReset(int& buttons) {
    Machine& m = theMachine;
    backend().pump();
    buttons = m.mousePresent ? 2 : 0;
    if (!m.mousePresent) return false;
    m.mouseX = kWidth / 2;
    m.mouseY = kHeight / 2;
    m.presses[0] = m.presses[1] = m.releases[0] = m.releases[1] = 0;
    return true;
}

void mouseStatus(int& x, int& y, int& buttons) {
    Machine& m = theMachine;
    backend().pump();
    static int lastX = -1, lastY = -1, lastButtons = -1;
    if (m.mouseX == lastX && m.mouseY == lastY && m.mouseButtons == lastButtons)
        emptyInputPoll(lastEmpty.mouse);
    lastX = m.mouseX;
    lastY = m.mouseY;
    lastButtons = m.mouseButtons;
    x = m.mouseX;
    y = m.mouseY;
    buttons = m.mouseButtons;
}

void mouseSetPosition(int x, int y) {
    Machine& m = theMachine;
    m.mouseX = x < 0 ? 0 : x >= kWidth ? kWidth - 1 : x;
    m.mouseY = y < 0 ? 0 : y >= kHeight ? kHeight - 1 : y;
}

namespace {

// Functions 5 and 6 share their shape: a count since the last query, cleared by it, and the
// position of the last event counted. They take in no new input before they answer, so a poll
// that read the position first (function 3) gets counts that go with that position; what
// arrives while an empty query waits is counted for the next one.
int takeCount(int* counts, const int* xs, const int* ys, int button, int& x, int& y) {
    button &= 1;
    int n = counts[button];
    counts[button] = 0;
    x = xs[button];
    y = ys[button];
    if (n == 0) emptyInputPoll(lastEmpty.mouse);
    return n;
}

}  // namespace

int mousePressCount(int button, int& x, int& y) {
    Machine& m = theMachine;
    return takeCount(m.presses, m.pressX, m.pressY, button, x, y);
}

int mouseReleaseCount(int button, int& x, int& y) {
    Machine& m = theMachine;
    return takeCount(m.releases, m.releaseX, m.releaseY, button, x, y);
}

// ---- Keyboard ------------------------------------------------------------------------------

bool kbhit() {
    backend().pump();
    if (theMachine.keys.empty()) emptyInputPoll(lastEmpty.keyboard);
    return !theMachine.keys.empty();
}

int getch() {
    while (theMachine.keys.empty()) backend().idle(kPollMicros);
    int k = theMachine.keys.front();
    theMachine.keys.pop_front();
    return k;
}

// ---- Files ---------------------------------------------------------------------------------

namespace {

std::string unixPath(const char* dosPath) {
    std::string p(dosPath);
    for (char& c : p)
        if (c == '\\') c = '/';
    while (p.rfind("./", 0) == 0) p.erase(0, 2);
    return p;
}

const char* dataVariable() {
    const char* env = std::getenv("VELDARO_DATA");
    return env && *env ? env : nullptr;
}

// Where data files are looked for, in order: VELDARO_DATA alone when it is set.
std::vector<std::string> dataCandidates() {
    namespace fs = std::filesystem;
    if (const char* env = dataVariable()) return {env};
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {"data"};
    fs::path dir = exe.parent_path();
    return {(dir / "data").string(), (dir / ".." / "share" / "veldaro").lexically_normal().string()};
}

std::string findDataDirectory() {
    if (const char* env = dataVariable()) return env;
    std::error_code ec;
    for (const std::string& candidate : dataCandidates())
        if (std::filesystem::is_directory(candidate, ec))
            return std::filesystem::weakly_canonical(candidate).string();
    return "data";
}

}  // namespace

const std::string& dataDirectory() {
    static const std::string dir = findDataDirectory();
    return dir;
}

std::string dataPath(const char* dosPath) {
    std::string p = unixPath(dosPath);
    return p.rfind('/', 0) == 0 ? p : dataDirectory() + "/" + p;  // absolute paths stay
}

void dataFileFailed(const char* dosPath) { failedDataFile = unixPath(dosPath); }

std::string dataFailureNote() {
    if (failedDataFile.empty()) return "";
    std::string note = "\t" + failedDataFile + ": missing or unusable; data directories searched:";
    const std::vector<std::string> searched = dataCandidates();
    for (size_t i = 0; i < searched.size(); ++i) {
        note += i ? ", " : " ";
        note += searched[i];
    }
    if (dataVariable()) note += " (VELDARO_DATA)";
    return note;
}

std::string userPath(const char* dosPath) { return unixPath(dosPath); }

void userFileSaved() {
    if (current) current->userFileSaved();  // the engine's tools run without a machine
}

void languageChosen(int language) {
    if (current) current->languageChosen(language);
}

// ---- Process -------------------------------------------------------------------------------

void terminate(int status) {
    backend().terminate(status);
    std::abort();  // a backend's terminate does not come back
}

const char* cueName(Cue cue) {
    static const char* const names[kCueCount] = {"right", "wrong",  "move",      "capture",
                                                 "check", "mate",   "lesson-end"};
    return names[static_cast<int>(cue)];
}

void playCue(Cue cue) {
    if (current) current->playCue(cue);
}

void textDrawn(int x, int y, const char* text, int color, int background) {
    if (current) current->textDrawn(x, y, text, color, background);
}

}  // namespace platform
