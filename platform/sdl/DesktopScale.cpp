/*
 * Works out the scale factor by trying its sources in order of rank. Number parses a text and
 * Scale rounds and bounds the result; either gives none for a value it cannot use, so From moves
 * on to the next source. OfDesktop gathers the texts and leaves the choice to From.
 */
#include "platform/sdl/DesktopScale.h"

#include <X11/Xlib.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace Velmo::Sdl {

namespace {
// Steps of a quarter: a fractional factor is meant as one of those, and finer steps only blur.
constexpr float Step = 0.25F;

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole trimmed text must be the number, so "2x" is refused. from_chars also reads "inf" and
// "nan", hence the check for a finite value.
std::optional<float> Number(std::string_view text) {
    text = Trimmed(text);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Rounds first and checks the range after: 0.9 becomes 1 and 4.1 becomes 4, both accepted, while
// 0.8 becomes 0.75 and is refused.
std::optional<float> Scale(std::optional<float> factor) {
    if (!factor) return std::nullopt;
    const float stepped = std::round(*factor / Step) * Step;
    if (stepped < 1 || stepped > DesktopScale::Largest) return std::nullopt;
    return stepped;
}

std::optional<float> Variable(const char* value) {
    if (value == nullptr) return std::nullopt;
    return Scale(Number(value));
}

// The resource database's text holds lines "name:\tvalue".
std::optional<float> XftDpi(std::string_view resources) {
    while (!resources.empty()) {
        const auto end = resources.find('\n');
        const std::string_view line = resources.substr(0, end);
        resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
        const auto dpi = Number(line.substr(colon + 1));
        // The first Xft.dpi line decides, even when its value is unusable; 144 dpi gives 1.5.
        return dpi ? Scale(*dpi / 96) : std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

float DesktopScale::From(const char* gdkScale, const char* qtScaleFactor, std::string_view xResources) {
    if (const auto scale = Variable(gdkScale)) return *scale;
    if (const auto scale = Variable(qtScaleFactor)) return *scale;
    return XftDpi(xResources).value_or(1);
}

float DesktopScale::OfDesktop() {
    std::string resources;
    if (Display* display = XOpenDisplay(nullptr)) {
        // Copied because the text belongs to the display and goes when that is closed. Without a
        // display the text stays empty and the variables still count.
        if (const char* text = XResourceManagerString(display)) resources = text;
        XCloseDisplay(display);
    }
    return From(std::getenv("GDK_SCALE"), std::getenv("QT_SCALE_FACTOR"), resources);
}

}  // namespace Velmo::Sdl
