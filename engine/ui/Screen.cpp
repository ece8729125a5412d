/*
 * Answers questions about this thread's screen and applies changes to it. Reads go through one
 * lookup that falls back to constant defaults; changes are passed as small functions to a helper
 * that finds the live screen. Width and height are raised to at least 1 on every write, so readers
 * can divide by them.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cassert>

namespace Velmo::Engine {

namespace {

const ScreenInfo Defaults;

// Changes go to the runtime's screen; without one they have nowhere to go.
template <typename Change>
void ChangeCurrent(Change change) {
    Screen* screen = CurrentOnThread<Screen>::Get();
    assert(screen != nullptr && "no Screen on this thread");
    // With NDEBUG the assert is gone, and this check drops the change instead of dereferencing
    // null.
    if (screen != nullptr) change(*screen);
}

}  // namespace

Screen::Screen(const ScreenInfo& info) {
    Apply(info);
}

void Screen::Apply(const ScreenInfo& info) {
    _info = info;
    _info.width = std::max(info.width, 1);
    _info.height = std::max(info.height, 1);
    // The comparison also fails for NaN, so that becomes 1 just as 0 or -2 does.
    _info.dpiScale = info.dpiScale > 0 ? info.dpiScale : 1;
}

const ScreenInfo& Screen::Info() {
    const Screen* screen = CurrentOnThread<Screen>::Get();
    return screen != nullptr ? screen->_info : Defaults;
}

int Screen::Width() {
    return Info().width;
}
int Screen::Height() {
    return Info().height;
}
Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Rect Screen::SafeArea() {
    const Rect& area = Info().safeArea;
    // Resolved on reading, so an empty area follows later resizes: after SetSize(800, 600) it
    // gives {0, 0, 800, 600}.
    if (area.width <= 0 || area.height <= 0) return {0, 0, Size().x, Size().y};
    return area;
}

float Screen::DpiScale() {
    return Info().dpiScale;
}
int Screen::TargetFrameRate() {
    return Info().targetFrameRate;
}
void Screen::Configure(const ScreenInfo& info) {
    ChangeCurrent([&info](Screen& screen) { screen.Apply(info); });
}

void Screen::SetSize(int width, int height) {
    ChangeCurrent([=](Screen& screen) {
        screen._info.width = std::max(width, 1);
        screen._info.height = std::max(height, 1);
    });
}

void Screen::SetSafeArea(const Rect& safeArea) {
    ChangeCurrent([&safeArea](Screen& screen) { screen._info.safeArea = safeArea; });
}
void Screen::SetTargetFrameRate(int framesPerSecond) {
    ChangeCurrent([=](Screen& screen) { screen._info.targetFrameRate = std::max(framesPerSecond, 1); });
}

}  // namespace Velmo::Engine
