#include "platform/cues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// One part of a cue: a tone gliding from one frequency to another (a tap is a very short tone
// with noise in it), starting at a time, with a quick attack and an exponential decay.
struct Note {
    double start, length;  // seconds
    double from, to;       // Hz
    double volume;         // 0..1
    double noise = 0;      // share of noise, for the taps of a piece put down
    bool square = false;   // a harder tone, for the wrong answer
};

std::vector<Note> notes(Cue cue) {
    switch (cue) {
        case Cue::Right:
            return {{0.00, 0.09, 784, 784, 0.35}, {0.08, 0.16, 1175, 1175, 0.35}};
        case Cue::Wrong:
            return {{0.00, 0.28, 220, 150, 0.22, 0, true}};
        case Cue::Move:
            return {{0.00, 0.05, 900, 500, 0.45, 0.5}};
        case Cue::Capture:
            return {{0.00, 0.05, 900, 450, 0.45, 0.6}, {0.07, 0.07, 700, 350, 0.5, 0.6}};
        case Cue::Check:
            return {{0.00, 0.09, 1319, 1319, 0.3}, {0.12, 0.09, 1319, 1319, 0.3}};
        case Cue::Mate:
            return {{0.00, 0.14, 1047, 1047, 0.3},
                    {0.14, 0.14, 880, 880, 0.3},
                    {0.28, 0.36, 659, 659, 0.3}};
        case Cue::LessonEnd:
            return {{0.00, 0.12, 523, 523, 0.3},
                    {0.11, 0.12, 659, 659, 0.3},
                    {0.22, 0.12, 784, 784, 0.3},
                    {0.33, 0.40, 1047, 1047, 0.3}};
    }
    return {};
}

}  // namespace

std::vector<float> synthesiseCue(Cue cue, int rate) {
    const std::vector<Note> parts = notes(cue);
    double end = 0;
    for (const Note& n : parts) end = std::max(end, n.start + n.length);
    std::vector<float> out(static_cast<size_t>(end * rate) + 1, 0.0f);
    uint32_t seed = 12345;  // the noise is the same every time
    for (const Note& n : parts) {
        const size_t first = static_cast<size_t>(n.start * rate);
        const size_t count = static_cast<size_t>(n.length * rate);
        double phase = 0;
        for (size_t i = 0; i < count && first + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double f = n.from + (n.to - n.from) * t / n.length;
            phase += 2 * kPi * f / rate;
            double v = n.square ? (std::sin(phase) >= 0 ? 0.6 : -0.6) : std::sin(phase);
            seed = seed * 1664525u + 1013904223u;
            const double noise = static_cast<double>(seed >> 8) / (1u << 23) - 1.0;
            v = v * (1 - n.noise) + noise * n.noise;
            // 3 ms of attack, then a decay to about 2 % at the end of the note.
            const double attack = std::min(1.0, t / 0.003);
            const double decay = std::exp(-4.0 * t / n.length);
            out[first + i] += static_cast<float>(v * n.volume * attack * decay);
        }
    }
    for (float& v : out) v = std::fmax(-1.0f, std::fmin(1.0f, v));
    return out;
}

}  // namespace platform
