// Where the window opens: the place and size it had when the game last closed, kept on the
// display it was on and inside that display's usable area (no panel or dock over it), or, the
// first time, the largest 9:16 window the main display's usable area holds, centred. Pure
// arithmetic on rectangles, so every case is a test; the front end reads the displays and the
// window's frame from SDL, and the game keeps the placement in its settings store as text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmo::Sdl {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// What the window manager draws around the window's content (title bar, borders).
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

struct WindowPlacement {
    // The store key it is kept under.
    static constexpr const char* StoreKey = "WindowPlacement";
    // A window never smaller than this on a side, unless the display is.
    static constexpr int MinSide = 100;

    // The content's rectangle in desktop coordinates, as SDL gives a window's position and size
    // and the displays' bounds: pixels on X11, whatever the desktop's scale.
    ScreenRect content;
    bool fullScreen = false;

    bool operator==(const WindowPlacement&) const = default;

    // "x,y,width,height,full" with full 0 or 1; none for any other text.
    std::string ToText() const;
    static std::optional<WindowPlacement> FromText(const std::string& text);

    // `usable` holds each display's usable area, the main display first; `asked` a size from
    // the command line, which wins over the remembered size but is kept inside the display too.
    static WindowPlacement Fit(const std::optional<WindowPlacement>& remembered,
                               const std::optional<ScreenRect>& asked, const std::vector<ScreenRect>& usable,
                               WindowFrame frame);
};

}  // namespace Velmo::Sdl
