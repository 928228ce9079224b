#include "platform/sdl/audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <vector>

#include "platform/cues.h"

namespace platform::sdl {

namespace {

constexpr int kRate = 44100;

SDL_AudioDeviceID device = 0;
bool playing = false;
std::array<std::vector<int16_t>, kCueCount> cues;

}  // namespace

namespace {

// The audio device, or 0. ALSA writes its complaints about a missing sound card to standard
// error; a course without a sound device is silent and says nothing, so they go nowhere.
SDL_AudioDeviceID openDevice() {
    std::fflush(stderr);
    const int saved = dup(2);
    if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
        dup2(null, 2);
        close(null);
    }
    SDL_AudioDeviceID opened = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        opened = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);  // SDL converts
        if (opened == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, 2);
        close(saved);
    }
    return opened;
}

}  // namespace

void openAudio() {
    device = openDevice();
    if (device == 0) return;
    for (int c = 0; c < kCueCount; ++c) {
        const std::vector<float> samples = synthesiseCue(static_cast<Cue>(c), kRate);
        std::vector<int16_t>& out = cues[c];
        for (float v : samples) out.push_back(static_cast<int16_t>(v * 32767));
        // 50 ms of silence, so the end of the cue has left the device before it is paused.
        out.resize(out.size() + kRate / 20, 0);
    }
}

void playAudio(Cue cue) {
    if (device == 0) return;
    const std::vector<int16_t>& samples = cues[static_cast<int>(cue)];
    SDL_ClearQueuedAudio(device);
    SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * 2));
    SDL_PauseAudioDevice(device, 0);
    playing = true;
}

void quietAudio() {
    if (!playing || SDL_GetQueuedAudioSize(device) > 0) return;
    SDL_PauseAudioDevice(device, 1);
    playing = false;
}

}  // namespace platform::sdl
