// The sound cues through SDL's audio. The device is opened at start-up and the cues are
// synthesised then; a cue is queued when it plays and the device is paused again once it has
// played, so nothing runs while the course is quiet. Without a device the course is silent and
// says nothing about it.
#pragma once

#include "platform/platform.h"

namespace platform::sdl {

void openAudio();
void playAudio(Cue cue);
// From every poll: pauses the device when the last cue has played.
void quietAudio();

}  // namespace platform::sdl
