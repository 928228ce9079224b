/*
 * Loads the icon's raw pixels and lends them to SDL through a temporary surface, giving up
 * silently at the first step that fails.
 */
#include "platform/sdl/icon.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/platform.h"

namespace platform::sdl {

void setWindowIcon(SDL_Window* window) {
    constexpr int kSize = 64;
    std::ifstream in(dataPath("veldaro.icon"), std::ios::binary);
    std::vector<char> rgba((std::istreambuf_iterator<char>(in)), {});
    if (rgba.size() != kSize * kSize * 4) return;
    // The surface borrows rgba's memory without copying it, so the vector must outlive it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kSize, kSize, 32,
                                                           kSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace platform::sdl
