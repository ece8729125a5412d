// The screen the game draws on: size in pixels, the safe area clear of notches and rounded
// corners, the pixel density and the frame rate the front end aims for. Screen pixels have their
// origin in the lower-left corner and y grows upwards. Each runtime owns one; the static calls read
// and change the one alive on this thread, and read the defaults when none is. The front end keeps
// it up to date.
#pragma once

#include "engine/loop/CurrentOnThread.h"
#include "engine/math/Rect.h"

namespace Velmo::Engine {

struct ScreenInfo {
    int width = 1080;
    int height = 1920;
    // Empty (zero size) means the whole screen, as on a desktop window.
    Rect safeArea;
    // Pixels per density-independent unit (1 at 160 dpi).
    float dpiScale = 1;
    int targetFrameRate = 60;
};

class Screen {
public:
    // Sized as Configure sizes it.
    explicit Screen(const ScreenInfo& info = {});
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    static int Width();
    static int Height();
    static Vector2 Size();
    static Rect SafeArea();
    static float DpiScale();
    static int TargetFrameRate();

    // Replaces everything; a size below one pixel becomes one pixel.
    static void Configure(const ScreenInfo& info);
    static void SetSize(int width, int height);
    static void SetSafeArea(const Rect& safeArea);
    static void SetTargetFrameRate(int framesPerSecond);

private:
    static const ScreenInfo& Info();
    void Apply(const ScreenInfo& info);

    ScreenInfo _info;
    CurrentOnThread<Screen> _current{*this};
};

}  // namespace Velmo::Engine
