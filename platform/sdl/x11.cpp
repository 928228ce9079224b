#include "platform/sdl/x11.h"

#include <SDL_syswm.h>

#include <vector>

#ifdef VELDARO_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform::sdl {

#ifdef VELDARO_X11
namespace {

int ignoreError(Display*, XErrorEvent*) { return 0; }

// The list of 32-bit items in property name of w; empty when w has none or is gone.
std::vector<unsigned long> property(Display* d, Window w, const char* name, Atom type) {
    std::vector<unsigned long> items;
    Atom actualType;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1024, False, type, &actualType,
                           &format, &count, &after, &data) == Success &&
        actualType == type && format == 32) {
        auto* values = reinterpret_cast<unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

}  // namespace
#endif

bool managerTakesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
#ifdef VELDARO_X11
    Display* d = info.info.x11.display;
    Window root = DefaultRootWindow(d);
    // A manager names a window of its own on the root and on that window itself; a name left
    // behind by a manager that died points at a window that is gone, which is no error here.
    XSync(d, False);
    auto oldHandler = XSetErrorHandler(ignoreError);
    auto check = property(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    bool managed = check.size() == 1 &&
                   property(d, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
    XSync(d, False);
    XSetErrorHandler(oldHandler);
    if (!managed) return false;
    Atom fullScreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    for (unsigned long atom : property(d, root, "_NET_SUPPORTED", XA_ATOM))
        if (atom == fullScreen) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace platform::sdl
