/*
 * Keeps one process-wide ScreenInfo, created with its defaults on first use, which the getters
 * read and the setters change.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Velmo::Engine {

namespace {
ScreenInfo& State() {
    static ScreenInfo info;
    return info;
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
Vector2 Screen::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

Rect Screen::SafeArea() {
    const Rect& area = State().safeArea;
    // The fallback is worked out on each read, so an empty safe area follows later size changes.
    if (area.width <= 0 || area.height <= 0) return {0, 0, Size().x, Size().y};
    return area;
}

float Screen::DpiScale() {
    return State().dpiScale;
}
int Screen::TargetFrameRate() {
    return State().targetFrameRate;
}
void Screen::Configure(const ScreenInfo& info) {
    State() = info;
    // Runs after the whole copy to correct the size just stored: a width of 0 becomes 1.
    SetSize(info.width, info.height);
    State().dpiScale = info.dpiScale > 0 ? info.dpiScale : 1;
}

void Screen::SetSize(int width, int height) {
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void Screen::SetSafeArea(const Rect& safeArea) {
    State().safeArea = safeArea;
}
void Screen::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(framesPerSecond, 1);
}

}  // namespace Velmo::Engine
