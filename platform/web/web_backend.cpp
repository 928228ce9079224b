// The browser: the 320 x 200 picture drawn through the DAC palette into a canvas (only when it
// changed, at most 70 times a second), the page's keyboard and mouse events taken from a queue
// the page fills, and waits that hand the thread back to the browser (the program's blocking
// loops stay as they are: the build unwinds and resumes them with Asyncify).
#include "platform/web/web_backend.h"

#include <emscripten.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/backend.h"
#include "platform/web/audio.h"
#include "platform/web/keymap.h"

// The page's side (page.js) keeps the canvas and a queue of input events.
EM_JS(void, web_show, (const uint8_t* rgba), {
    Module.veldaroShow(HEAPU8.subarray(rgba, rgba + 320 * 200 * 4));
});
// The next event as five numbers (kind, a, b, c, d) and its key name; 0 when none is waiting.
EM_JS(int, web_next_event, (int* numbers, char* name, int nameSize), {
    const e = Module.veldaroEvents.shift();
    if (!e) return 0;
    for (let i = 0; i < 5; ++i) HEAP32[(numbers >> 2) + i] = e[i] | 0;
    stringToUTF8(e[5] || "", name, nameSize);
    return 1;
});
EM_JS(void, web_ended, (int status), { Module.veldaroEnded(status); });
EM_JS(void, web_sync_files, (), { Module.veldaroSyncFiles(); });
EM_JS(void, web_language, (int language), { Module.veldaroLanguage(language); });
EM_JS(double, web_local_micros, (), {
    const d = new Date();
    return (((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 1000 +
            d.getMilliseconds()) * 1000;
});

namespace platform::web {

namespace {

constexpr uint64_t kPresentMicros = 1000000 / 70;
// The longest stretch of computing (the engine thinking) before the page gets to breathe.
constexpr uint64_t kBreatheMicros = 40000;

class WebBackend final : public Backend {
public:
    uint64_t lastPresent = 0;
    uint64_t lastYield = 0;
    std::array<uint8_t, kVideoBytes> shownVideo{};
    std::array<uint8_t, 768> shownDac{};
    bool shownOnce = false;
    std::array<uint8_t, kVideoBytes * 4> rgba{};

    uint64_t now() override { return static_cast<uint64_t>(emscripten_get_now() * 1000.0); }
    uint64_t microsSinceMidnight() override { return static_cast<uint64_t>(web_local_micros()); }
    int64_t calendarTime() override { return static_cast<int64_t>(std::time(nullptr)); }
    void setMode(bool graphics) override {
        if (graphics) machine().videoChanged = true;
    }

    // One picture a frame, on the 70 Hz frames whose retrace the program waits for: a palette
    // chunk written after a retrace is shown before the next retrace, so no level of a fade is
    // skipped (a picture at most every 14.3 ms since the last would drift behind the frames).
    bool presentDue() { return now() / kPresentMicros != lastPresent / kPresentMicros; }
    uint64_t untilNextFrame() { return kPresentMicros - now() % kPresentMicros; }

    void present() {
        Machine& m = machine();
        m.videoChanged = false;
        lastPresent = now();
        if (shownOnce && m.video == shownVideo && m.dac == shownDac) return;
        shownVideo = m.video;
        shownDac = m.dac;
        shownOnce = true;
        uint8_t colors[256][3];
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < 3; ++c) colors[i][c] = dacTo8(m.dac[i * 3 + c]);
        for (int i = 0; i < kVideoBytes; ++i) {
            const uint8_t* c = colors[m.video[i]];
            rgba[i * 4] = c[0];
            rgba[i * 4 + 1] = c[1];
            rgba[i * 4 + 2] = c[2];
            rgba[i * 4 + 3] = 255;
        }
        web_show(rgba.data());
    }

    void pump() override {
        Machine& m = machine();
        int n[5];
        char name[32];
        while (web_next_event(n, name, sizeof name)) {
            switch (n[0]) {
                case 1: {  // key: ctrl, alt
                    KeyPress k = translateKey(name, n[1], n[2]);
                    for (int i = 0; i < k.count; ++i) m.keys.push_back(k.codes[i]);
                    break;
                }
                case 2:  // pointer moved to a picture pixel
                    m.mouseX = n[1];
                    m.mouseY = n[2];
                    break;
                case 3:  // button pressed or released at a picture pixel
                    m.mouseX = n[1];
                    m.mouseY = n[2];
                    if (n[4]) m.press(n[3] & 1);
                    else m.release(n[3] & 1);
                    break;
                default: break;
            }
        }
        // A program busy computing still lets the page draw and take input now and then.
        if (now() - lastYield > kBreatheMicros) {
            if (m.videoChanged) present();
            yield(0);
        }
    }

    void yield(unsigned ms) {
        emscripten_sleep(ms);
        lastYield = now();
    }

    void idle(uint64_t maxMicros) override {
        Machine& m = machine();
        // Written again as it is shown (the pointer put back where it was): nothing to show.
        if (m.videoChanged && shownOnce && m.video == shownVideo && m.dac == shownDac)
            m.videoChanged = false;
        if (m.videoChanged && presentDue()) present();
        uint64_t wait = maxMicros;
        if (m.videoChanged) wait = std::min(wait, untilNextFrame());
        yield(static_cast<unsigned>(wait / 1000));
        pump();
    }

    void sleep(uint64_t micros) override {
        uint64_t until = now() + micros;
        for (uint64_t t = now(); t < until; t = now()) idle(until - t);
    }

    void userFileSaved() override { web_sync_files(); }
    void languageChosen(int language) override { web_language(language); }
    void playCue(Cue cue) override { playAudio(cue); }

    [[noreturn]] void terminate(int status) override {
        if (machine().graphics) present();
        std::fflush(stdout);
        web_ended(status);
        emscripten_force_exit(status);
        std::abort();
    }
};

}  // namespace

void install() {
    static WebBackend backend;
    platform::install(&backend);
    openAudio();
}

}  // namespace platform::web

// Asked by the page for every key pressed: whether the program reads it. The page keeps from the
// browser only those (and lets Alt+F, F3, F6, Ctrl+R... do what they do there). The page writes
// the key's name into the buffer veldaro_key_name gives (called while the program sleeps, these
// must not sleep themselves).
extern "C" EMSCRIPTEN_KEEPALIVE char* veldaro_key_name() {
    static char name[32];
    return name;
}
extern "C" EMSCRIPTEN_KEEPALIVE int veldaro_reads_key(const char* name, int ctrl, int alt) {
    return platform::web::translateKey(name, ctrl != 0, alt != 0).count > 0;
}
