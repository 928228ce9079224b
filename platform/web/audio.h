// The sound cues through the browser's Web Audio. Browsers let a page make sound only once the
// learner has pressed a key or clicked on it: cues before that are not heard. Without Web Audio
// the course is silent and says nothing.
#pragma once

#include "platform/platform.h"

namespace platform::web {

// Synthesises the cues and hands them to the page, which starts its audio at the first key or
// click.
void openAudio();
void playAudio(Cue cue);

}  // namespace platform::web
