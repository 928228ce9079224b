// The sound cues, made by the program itself: short tones and taps synthesised from a few
// notes, the same samples on every machine. Only the backends that play sound use it.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace platform {

// The cue as mono samples in -1..1 at this sample rate.
std::vector<float> synthesiseCue(Cue cue, int rate);

}  // namespace platform
