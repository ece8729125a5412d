// Another client may destroy the game's window (a window manager's kill, `xdotool
// windowclose`). Xlib's own error handler would then end the process mid-frame, unsaved; this
// guard takes the errors about the gone window instead and asks the game to quit, so it saves
// and ends as when the window is closed. Nothing changes on other video drivers.
#pragma once

struct SDL_Window;

namespace Velmo::Sdl {

class X11WindowGuard {
public:
    // Before SDL opens the display: SDL chains its own handler to the one it finds, and puts
    // that one back when it closes the display, so the guard hears every error until the end.
    static void Install();
    // From now on, errors about `window` mean it is gone.
    static void Watch(SDL_Window* window);
    // Whether the watched window has gone from under the game.
    static bool WindowLost();
};

}  // namespace Velmo::Sdl
