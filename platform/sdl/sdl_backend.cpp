// The SDL2 window: the 320 x 200 picture scaled by whole numbers with the 4:3 aspect of the
// original screen (each picture row 1.2 pixels high), Alt+Enter for full screen, the close
// button as the End key. Waiting is done on SDL's event queue, so a program that polls at a
// prompt sleeps instead of spinning.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/backend.h"
#include "platform/record.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/icon.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/x11.h"

namespace platform::sdl {

namespace {

constexpr uint64_t kPresentMicros = 1000000 / 70;

// SIGTERM, SIGINT or SIGHUP: the next poll ends the program with 128 + the signal, as a shell
// expects of a process a signal ended.
volatile std::sig_atomic_t pendingSignal = 0;

void onSignal(int sig) { pendingSignal = sig; }

// SDL's stand-in drivers draw nowhere: a window there is one nobody can see or close.
bool invisibleDriver(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

class SdlBackend final : public Backend {
public:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Rect dest{0, 0, 0, 0};
    uint64_t lastPresent = 0;
    // What the window shows now: a copy that is rewritten with the same bytes (the pointer
    // redrawn where it was) costs no upload.
    std::array<uint8_t, kVideoBytes> shownVideo{};
    std::array<uint8_t, 768> shownDac{};
    bool redraw = true;  // the window needs its picture whatever it was
    bool swallowText = false;  // the key went in as a control key: drop its text event
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    Recorder recorder;  // --record: the learner's input as a replay script
    // Full screen made here, where no window manager does it: the window before, to go back to.
    bool ownFullScreen = false;
    SDL_Rect windowed{0, 0, 0, 0};

    uint64_t now() override {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - origin)
            .count();
    }

    uint64_t microsSinceMidnight() override {
        auto t = std::chrono::system_clock::now();
        std::time_t secs = std::chrono::system_clock::to_time_t(t);
        std::tm local{};
        localtime_r(&secs, &local);
        auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                          t.time_since_epoch()).count() % 1000000;
        return ((local.tm_hour * 60ull + local.tm_min) * 60 + local.tm_sec) * 1000000 + micros;
    }

    int64_t calendarTime() override { return static_cast<int64_t>(std::time(nullptr)); }

    void setMode(bool graphics) override {
        if (graphics) {
            if (!window) open();
        } else {
            close();
        }
    }

    void open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "veldaro: cannot open the display: %s\n", SDL_GetError());
            std::exit(1);
        }
        SDL_DisplayMode mode;
        int scale = 3;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            scale = 1;
            while (320 * (scale + 1) <= mode.w * 9 / 10 && 240 * (scale + 1) <= mode.h * 9 / 10)
                ++scale;
        }
        window = SDL_CreateWindow("Veldaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  320 * scale, 240 * scale, SDL_WINDOW_RESIZABLE);
        if (window) setWindowIcon(window);
        // The picture is small: scaling it on the processor costs less than a GL context (on a
        // machine without a graphics card, a software GL with a thread per core).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer)
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
        if (!texture) {
            std::fprintf(stderr, "veldaro: cannot open a window: %s\n", SDL_GetError());
            std::exit(1);
        }
        SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer
        SDL_StartTextInput();
        machine().videoChanged = true;
        redraw = true;
        present();
        recorder.start(now());
    }

    void close() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        texture = nullptr;
        renderer = nullptr;
        window = nullptr;
        ownFullScreen = false;  // the next window opens as a window
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The largest whole-number scale of 320 x 240 that fits, centred.
    void layout() {
        int w, h;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        int scale = std::max(1, std::min(w / 320, h / 240));
        dest = SDL_Rect{(w - 320 * scale) / 2, (h - 240 * scale) / 2, 320 * scale, 240 * scale};
    }

    // One picture a frame, on the 70 Hz frames whose retrace the program waits for: a palette
    // chunk written after a retrace is shown before the next retrace, so no level of a fade is
    // skipped (a picture at most every 14.3 ms since the last would drift behind the frames).
    bool presentDue() { return now() / kPresentMicros != lastPresent / kPresentMicros; }
    uint64_t untilNextFrame() { return kPresentMicros - now() % kPresentMicros; }

    void present() {
        if (!texture) return;
        Machine& m = machine();
        m.videoChanged = false;
        lastPresent = now();
        if (unchanged()) return;
        shownVideo = m.video;
        shownDac = m.dac;
        redraw = false;
        void* pixels;
        int pitch;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            uint32_t colors[256];
            for (int i = 0; i < 256; ++i) {
                const uint8_t* c = &m.dac[i * 3];
                colors[i] = 0xFF000000u | (uint32_t{dacTo8(c[0])} << 16) |
                            (uint32_t{dacTo8(c[1])} << 8) | dacTo8(c[2]);
            }
            for (int y = 0; y < kHeight; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
                const uint8_t* src = &m.video[y * kWidth];
                for (int x = 0; x < kWidth; ++x) row[x] = colors[src[x]];
            }
            SDL_UnlockTexture(texture);
        }
        layout();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &dest);
        SDL_RenderPresent(renderer);
    }

    void mouseAt(int wx, int wy) {
        if (dest.w == 0) return;
        Machine& m = machine();
        int x = (wx - dest.x) * kWidth / dest.w;
        int y = (wy - dest.y) * kHeight / dest.h;
        m.mouseX = std::clamp(x, 0, kWidth - 1);
        m.mouseY = std::clamp(y, 0, kHeight - 1);
    }

    // A key the program gets, also written to the recording.
    void queueKey(const std::vector<int>& codes) {
        for (int c : codes) machine().keys.push_back(c);
        if (recorder.active()) recorder.key(codes, now());
    }

    void keyDown(const SDL_KeyboardEvent& k) {
        if (k.keysym.sym == SDLK_F12 && recorder.active()) {
            recorder.mark(now());  // "here": the place a report points at
            return;
        }
        KeyPress key = translateKey(k.keysym.sym, k.keysym.mod);
        swallowText = key.swallowText;
        if (key.count > 0) queueKey(std::vector<int>(key.codes, key.codes + key.count));
        if (key.fullScreen) toggleFullScreen();
    }

    // SDL's full screen asks the window manager. On an X server without one nobody answers:
    // the window keeps its size while SDL draws as if it had the whole screen, and the picture
    // is cropped. There the window itself is placed over the whole display.
    void toggleFullScreen() {
        if (ownFullScreen) {
            SDL_SetWindowSize(window, windowed.w, windowed.h);
            SDL_SetWindowPosition(window, windowed.x, windowed.y);
            ownFullScreen = false;
        } else if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
            SDL_SetWindowFullscreen(window, 0);
        } else if (managerTakesFullScreen(window)) {
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            SDL_Rect screen;
            if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
            SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
            SDL_GetWindowSize(window, &windowed.w, &windowed.h);
            SDL_SetWindowPosition(window, screen.x, screen.y);
            SDL_SetWindowSize(window, screen.w, screen.h);
            SDL_RaiseWindow(window);
            ownFullScreen = true;
        }
        machine().videoChanged = true;
        redraw = true;
    }

    void handle(const SDL_Event& e) {
        Machine& m = machine();
        switch (e.type) {
            case SDL_QUIT: queueKey({0, key::End}); break;
            case SDL_KEYDOWN: keyDown(e.key); break;
            case SDL_TEXTINPUT:
                if (!swallowText)
                    for (const char* c = e.text.text; *c; ++c)
                        if (*c >= 32 && *c < 127) queueKey({*c});
                swallowText = false;
                break;
            case SDL_MOUSEMOTION:
                mouseAt(e.motion.x, e.motion.y);
                if (recorder.active()) recorder.move(m.mouseX, m.mouseY, now());
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : -1;
                if (b < 0) break;
                mouseAt(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN) m.press(b); else m.release(b);
                // The scripts know the left button only; the program reads no other.
                if (b == 0 && recorder.active())
                    recorder.button(e.type == SDL_MOUSEBUTTONDOWN, m.mouseX, m.mouseY, now());
                break;
            }
            case SDL_WINDOWEVENT:
                layout();  // clicks that come before the next picture land by the new size
                m.videoChanged = true;
                redraw = true;
                break;
            default: break;
        }
    }

    // Input only: the picture is shown when the program waits, so that what it draws and
    // takes away within one pass of a loop (the pointer, during a poll) is never caught half way.
    void pump() override {
        if (pendingSignal) terminate(128 + pendingSignal);
        quietAudio();
        if (!window) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

    bool wakesOnInput() const override { return true; }

    // Video memory or the DAC written with what the window already shows (the pointer taken off
    // and put back where it was): there is nothing to show.
    bool unchanged() const {
        const Machine& m = machine();
        return !redraw && m.video == shownVideo && m.dac == shownDac;
    }

    void idle(uint64_t maxMicros) override {
        pump();
        Machine& m = machine();
        if (m.videoChanged && unchanged()) m.videoChanged = false;
        if (m.videoChanged && presentDue()) present();
        uint64_t wait = maxMicros;
        if (m.videoChanged) wait = std::min(wait, untilNextFrame());
        if (!window || wait < 2000) {
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
        } else {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, static_cast<int>(wait / 1000))) handle(e);
        }
        pump();
    }

    void sleep(uint64_t micros) override {
        uint64_t until = now() + micros;
        for (uint64_t t = now(); t < until; t = now()) idle(until - t);
    }

    void playCue(Cue cue) override { playAudio(cue); }

    [[noreturn]] void terminate(int status) override {
        recorder.end(status);
        close();
        SDL_Quit();
        std::fflush(stdout);
        std::exit(status);
    }
};

SdlBackend& theBackend() {
    static SdlBackend backend;
    return backend;
}

}  // namespace

void install() {
    SdlBackend& backend = theBackend();
    platform::install(&backend);
    // The program's own handlers, not SDL's (which would only ask to quit through the box).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "veldaro: SDL cannot start: %s\n", SDL_GetError());
        std::exit(1);
    }
    // Without a display SDL falls back to a driver that shows nothing; a driver asked for by
    // name through SDL_VIDEODRIVER is the user's choice and is taken.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        ((!asked || !*asked) && invisibleDriver(SDL_GetCurrentVideoDriver()))) {
        std::fprintf(stderr, "veldaro: no display to open a window on (is DISPLAY set?)\n");
        SDL_Quit();
        std::exit(69);
    }
    openAudio();
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

bool record(const std::string& path) {
    return theBackend().recorder.open(path);
}

}  // namespace platform::sdl
