#include "platform/sdl/X11WindowGuard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace Velmo::Sdl {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

ErrorHandler previousHandler = nullptr;
std::atomic<unsigned long> guardedWindow{0};
std::atomic<bool> windowLost{false};

// Xlib calls it inside SDL's own calls, on the thread whose request failed: it only records the
// loss and queues the quit, which SDL allows from any thread. Once the window is lost, every
// later error about it (drawing, destroying it at exit) is expected.
int OnXError(Display* display, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (guardedWindow.load() != 0 && error->resourceid == guardedWindow.load() &&
        (gone || windowLost.load())) {
        if (!windowLost.exchange(true)) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void X11WindowGuard::Install() {
    const ErrorHandler previous = XSetErrorHandler(OnXError);
    if (previous != OnXError) previousHandler = previous;
}

void X11WindowGuard::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return;
    guardedWindow = info.info.x11.window;
    windowLost = false;
}

bool X11WindowGuard::WindowLost() {
    return windowLost.load();
}

}  // namespace Velmo::Sdl
