// The shape the window opens in: its size in logical units (pixels over the desktop's scale) and, to try a
// phone's screen on the desktop, unsafe bands along its top (a notch) and bottom (a gesture bar) that the
// views keep clear of. Read from the command line; a bad value is refused with the reason.
#pragma once

#include "engine/math/Rect.h"

#include <optional>
#include <string>

namespace Velmo::Sdl {

struct WindowShape {
    static constexpr int MinSide = 100;
    static constexpr int MaxSide = 10000;
    // What a bare --safe-area simulates: a notch's status band and a gesture bar.
    static constexpr const char* DefaultNotch = "64,32";

    int width = 540;
    int height = 960;
    // Logical units; 0 for none.
    int notchTop = 0;
    int notchBottom = 0;

    // "WxH", each side from MinSide to MaxSide.
    static std::optional<WindowShape> WithSize(const std::string& size, std::string& error);
    // "TOP,BOTTOM", bands of at most a third of the height each.
    bool SetNotch(const std::string& bands, std::string& error);

    // The safe area of a drawable of `pixels` for a window of `scale` pixels per logical unit
    // (origin lower-left); empty (the whole screen) without bands.
    Engine::Rect SafeArea(Engine::Vector2 pixels, float scale) const;
};

}  // namespace Velmo::Sdl
