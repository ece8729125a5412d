/*
 * Turns a window's place into text and back, and fits a remembered or requested window onto the
 * displays that exist now. Fitting picks a display, subtracts the window manager's frame to get
 * the room for the content, settles the size, and only then the position, whose limits depend on
 * that size.
 */
#include "platform/sdl/WindowPlacement.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Velmo::Sdl {

namespace {

std::int64_t OverlapArea(const ScreenRect& a, const ScreenRect& b) {
    const std::int64_t width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const std::int64_t height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both sides are tested because two negative ones, from displays apart on both axes, would
    // multiply to a positive area.
    return width > 0 && height > 0 ? width * height : 0;
}

// The display the window shows most on; the main one when it shows on none (a display unplugged).
const ScreenRect& DisplayOf(const ScreenRect& window, const std::vector<ScreenRect>& usable) {
    const ScreenRect* best = &usable.front();
    std::int64_t bestArea = 0;
    for (const ScreenRect& display : usable) {
        if (const std::int64_t area = OverlapArea(window, display); area > bestArea) {
            best = &display;
            bestArea = area;
        }
    }
    return *best;
}

// The largest width x height of the 9:16 shape inside `room`.
ScreenRect LargestPortrait(const ScreenRect& room) {
    // Height leads unless the width runs out: a room of 1920x1040 gives 585x1040, while 500x1000
    // would need 562 across and so gives 500x888.
    int height = room.height;
    int width = height * 9 / 16;
    if (width > room.width) {
        width = room.width;
        height = width * 16 / 9;
    }
    return {0, 0, width, height};
}

int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

std::string WindowPlacement::ToText() const {
    return fmt::format("{},{},{},{},{}", content.x, content.y, content.width, content.height,
                       fullScreen ? 1 : 0);
}

// Accepts exactly what ToText writes, such as "10,20,540,960,0". A missing field, a space,
// trailing text, a number too big for int or a size that is not positive gives none.
std::optional<WindowPlacement> WindowPlacement::FromText(const std::string& text) {
    int values[5] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 5; ++i) {
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
        if (i < 4) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
    }
    if (at != end || values[2] <= 0 || values[3] <= 0 || (values[4] != 0 && values[4] != 1))
        return std::nullopt;
    return WindowPlacement{{values[0], values[1], values[2], values[3]}, values[4] == 1};
}

WindowPlacement WindowPlacement::Fit(const std::optional<WindowPlacement>& remembered,
                                     const std::optional<ScreenRect>& asked,
                                     const std::vector<ScreenRect>& usable, WindowFrame frame) {
    // With no display to fit to, the size and place are used as given, without clamping.
    if (usable.empty()) {
        if (asked) return {*asked, false};
        return remembered.value_or(WindowPlacement{{0, 0, 540, 960}, false});
    }
    const ScreenRect& display = remembered ? DisplayOf(remembered->content, usable) : usable.front();
    // The room for the content once the window manager's frame is drawn around it.
    const ScreenRect room{display.x + frame.left, display.y + frame.top,
                          std::max(display.width - frame.left - frame.right, 1),
                          std::max(display.height - frame.top - frame.bottom, 1)};
    ScreenRect size = asked ? *asked : remembered ? remembered->content : LargestPortrait(room);
    // The lower bound shrinks with the room, so a display smaller than MinSide still gets a window
    // that fits.
    size.width = Clamp(size.width, std::min(MinSide, room.width), room.width);
    size.height = Clamp(size.height, std::min(MinSide, room.height), room.height);
    const bool placed = remembered.has_value();
    const int x = placed ? remembered->content.x : room.x + (room.width - size.width) / 2;
    const int y = placed ? remembered->content.y : room.y + (room.height - size.height) / 2;
    // The size is already within the room, so the upper limit is never below the lower. In a room
    // from 0 to 1920, a 540 wide window remembered at x 1800 moves to 1380.
    return {{Clamp(x, room.x, room.x + room.width - size.width),
             Clamp(y, room.y, room.y + room.height - size.height), size.width, size.height},
            remembered && remembered->fullScreen};
}

}  // namespace Velmo::Sdl
