// The real machine: an SDL2 window showing the picture through the DAC.
#pragma once

namespace platform::sdl {

// Installs the SDL backend for the rest of the run.
void install();

}  // namespace platform::sdl
