/*
 * Moves and sizes an X11 window directly through Xlib when no window manager is there to do it.
 * FitFullscreenByHand first rules out other window systems and a running window manager, then
 * takes as its target either the display's bounds or the rectangle remembered on entering
 * fullscreen. Built without COILRUSH_HAVE_X11, it just returns false.
 */
#include "platform/backend/sdl/BareX11Fullscreen.h"

#include <string>

#if defined(COILRUSH_HAVE_X11)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include "platform/log/Log.h"

namespace Engine {

#if defined(COILRUSH_HAVE_X11)
namespace {

// A window manager that follows the usual desktop conventions names its check window on the
// root; without one, the property is missing.
bool HasWindowManager(Display* display) {
    // True means the atom is looked up but not created: None shows that no client has ever used
    // the name.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Length 1 reads one 32-bit item, enough for a window ID. A missing property still gives
    // Success, with type None and count 0, so the status alone is not enough.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
}

}  // namespace

bool FitFullscreenByHand(SDL_Window* window, bool fullscreen) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // must be set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    Display* display = info.info.x11.display;
    if (HasWindowManager(display)) return false;

    // The windowed rectangle is kept so that leaving fullscreen gives it back.
    static SDL_Rect windowed{0, 0, 0, 0};
    SDL_Rect target{};
    if (fullscreen) {
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window, &x, &y);
        XWindowAttributes attrs{};
        // The size comes from the X server, as SDL may already report the fullscreen one. If the
        // query fails, w and h stay 0 and a later leave returns false.
        if (XGetWindowAttributes(display, info.info.x11.window, &attrs)) {
            w = attrs.width;
            h = attrs.height;
        }
        windowed = {x, y, w, h};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &target) != 0) return false;
    } else {
        if (windowed.w <= 0 || windowed.h <= 0) return false;
        target = windowed;
    }
    XMoveResizeWindow(display, info.info.x11.window, target.x, target.y,
                      static_cast<unsigned>(target.w), static_cast<unsigned>(target.h));
    if (fullscreen) XRaiseWindow(display, info.info.x11.window);
    // Xlib buffers requests; this sends them and waits until the server has handled them.
    XSync(display, False);
    Log::Info("window: no window manager; sized the window by hand to " + std::to_string(target.w) +
              "x" + std::to_string(target.h));
    return true;
}

#else

bool FitFullscreenByHand(SDL_Window*, bool) {
    return false;
}

#endif

}  // namespace Engine
