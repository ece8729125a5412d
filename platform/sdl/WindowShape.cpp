/*
 * Turns command-line text into a window size and simulated unsafe bands, and those into the
 * drawable's safe rectangle. WithSize starts a shape without bands; SetNotch checks its bands
 * against that shape's height, so the size has to be settled first. Refused text puts the reason
 * in `error` and leaves the bands as they were.
 */
#include "platform/sdl/WindowShape.h"

#include <charconv>
#include <cmath>

namespace Velmo::Sdl {

namespace {

// Two whole numbers joined by `separator`, nothing else.
bool ParsePair(const std::string& text, char separator, int& first, int& second) {
    const char* end = text.data() + text.size();
    const auto [middle, firstError] = std::from_chars(text.data(), end, first);
    // The end is tested before `*middle` is read: a text such as "540" stops there with no
    // separator to look at.
    if (firstError != std::errc() || middle == end || *middle != separator) return false;
    const auto [last, secondError] = std::from_chars(middle + 1, end, second);
    return secondError == std::errc() && last == end;
}

}  // namespace

std::optional<WindowShape> WindowShape::WithSize(const std::string& size, std::string& error) {
    WindowShape shape;
    if (!ParsePair(size, 'x', shape.width, shape.height)) {
        error = "wants WIDTHxHEIGHT, for example 540x960";
        return std::nullopt;
    }
    for (const int side : {shape.width, shape.height}) {
        if (side < MinSide || side > MaxSide) {
            error = "wants sides from " + std::to_string(MinSide) + " to " + std::to_string(MaxSide);
            return std::nullopt;
        }
    }
    return shape;
}

bool WindowShape::SetNotch(const std::string& bands, std::string& error) {
    int top = 0;
    int bottom = 0;
    if (!ParsePair(bands, ',', top, bottom)) {
        error = std::string("wants TOP,BOTTOM, for example ") + DefaultNotch;
        return false;
    }
    // Whole-number division: a height of 960 allows bands up to 320, a height of 500 up to 166.
    const int most = height / 3;
    if (top < 0 || bottom < 0 || top > most || bottom > most) {
        error = "wants bands from 0 to a third of the window's height (" + std::to_string(most) + ")";
        return false;
    }
    notchTop = top;
    notchBottom = bottom;
    return true;
}

Engine::Rect WindowShape::SafeArea(Engine::Vector2 pixels, float scale) const {
    if (notchTop == 0 && notchBottom == 0) return {};
    // At scale 1.5 the bands 64,32 become 96 and 48 pixels, so a drawable 1440 high keeps 1296;
    // the height left is held at 1 or more.
    const float bottom = std::round(static_cast<float>(notchBottom) * scale);
    const float top = std::round(static_cast<float>(notchTop) * scale);
    return {0, bottom, pixels.x, std::max(pixels.y - top - bottom, 1.0F)};
}

}  // namespace Velmo::Sdl
