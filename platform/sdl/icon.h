// The window's own icon, so that a dock or a task bar shows the king even where it does not
// match the window to the menu entry.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// Gives the window the icon the generator drew into the data file veldaro.icon (64 x 64 pixels
// of r, g, b, alpha). Without a usable file the window keeps the desktop's default icon.
void setWindowIcon(SDL_Window* window);

}  // namespace platform::sdl
