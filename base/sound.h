// The course's sound: the cues it plays and the learner's switch. Sound is on at first; Alt+S,
// wherever keys are read through getKey, switches it off and on, shows the new state for a
// moment on the text panel's last line, and is kept with the learner's progress.
#pragma once

#include <cstdint>

#include "base/texts.h"
#include "platform/platform.h"

// 1 while the cues are heard; kept in the progress file.
extern uint8_t SoundOn;
// Called after every switch, so the progress file keeps the setting (set by the progress).
extern void (*SoundSwitched)();

// Plays the cue when sound is on.
void SoundCue(platform::Cue cue);
// Alt+S: sound off when it was on and on when it was off, said for a moment on the panel.
void SwitchSound();

