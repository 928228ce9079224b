/*
 * Synthesises each cue once, copies its samples to the page and plays them from there by cue
 * number. openAudio has to run first: it fills the table on Module that web_audio_play reads, and
 * its first call into the page registers the listeners that create the context. A cue played
 * before the context exists is dropped, not kept for later.
 */
#include "platform/web/audio.h"

#include <emscripten.h>

#include <vector>

#include "platform/cues.h"

// The page's side: the cues as Float32Arrays, an AudioContext made at the learner's first key
// or click (the browser allows none before), and one cue playing at a time.
EM_JS(void, web_audio_cue, (int cue, const float* samples, int count, int rate), {
    const m = Module;
    m.veldaroCues = m.veldaroCues || [];
    m.veldaroCues[cue] = HEAPF32.slice(samples >> 2, (samples >> 2) + count);
    m.veldaroCueRate = rate;
    if (m.veldaroAudioWaits) return;
    m.veldaroAudioWaits = true;
    const begin = () => {
        if (m.veldaroAudio) return;
        try {
            m.veldaroAudio = new (window.AudioContext || window.webkitAudioContext)();
        } catch (e) {
            m.veldaroAudio = null;
        }
    };
    document.addEventListener("keydown", begin, { once: true });
    document.addEventListener("mousedown", begin, { once: true });
    document.addEventListener("touchstart", begin, { once: true });
});
EM_JS(void, web_audio_play, (int cue), {
    const m = Module;
    const context = m.veldaroAudio;
    const samples = m.veldaroCues && m.veldaroCues[cue];
    if (!context || !samples) return;
    if (context.state === "suspended") context.resume();
    if (m.veldaroCuePlaying) {
        // Whatever stop() throws is swallowed, so the new cue still starts.
        try { m.veldaroCuePlaying.stop(); } catch (e) {}
    }
    const buffer = context.createBuffer(1, samples.length, m.veldaroCueRate);
    buffer.getChannelData(0).set(samples);
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.start();
    m.veldaroCuePlaying = source;
});

namespace platform::web {

void openAudio() {
    constexpr int kRate = 44100;
    for (int c = 0; c < kCueCount; ++c) {
        const std::vector<float> samples = synthesiseCue(static_cast<Cue>(c), kRate);
        // The page slices the samples out of the heap before this call returns, so the vector can
        // be freed after each pass. There samples >> 2 turns the byte address into a float index:
        // 4096 becomes 1024.
        web_audio_cue(c, samples.data(), static_cast<int>(samples.size()), kRate);
    }
}

void playAudio(Cue cue) { web_audio_play(static_cast<int>(cue)); }

}  // namespace platform::web
