// What the X display around the window can do; kept apart so that Xlib's names stay out of
// the backend.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// Whether a window manager runs that takes full-screen requests for the window. SDL's full
// screen is such a request; on a bare X server nobody answers it. Displays other than X11
// always answer.
bool managerTakesFullScreen(SDL_Window* window);

}  // namespace platform::sdl
