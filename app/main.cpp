// The program on the real machine: an SDL window, the keyboard and the mouse.
#include "app/app.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    platform::sdl::install();
    VeldaroMain();
}
