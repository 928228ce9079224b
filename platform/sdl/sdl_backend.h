// The real machine: an SDL2 window showing the picture through the DAC.
#pragma once

#include <string>

namespace platform::sdl {

// Installs the SDL backend for the rest of the run.
void install();
// Writes the learner's input from now on to path as a replay script (F12 marks a moment);
// false when the file cannot be written.
bool record(const std::string& path);

}  // namespace platform::sdl
