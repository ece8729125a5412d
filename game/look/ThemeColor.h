// The named colours of a theme, in the order of ThemeDefinition::colors: every theme has them all,
// so a component that shows one colour keeps its index whatever theme is current. The names are
// the keys of the theme files.
#pragma once

#include <array>
#include <string_view>

namespace Velmo::Theme {

enum class ThemeColor : int {
    // Views.
    Background,
    Surface,
    TopBar,
    Primary,
    OnPrimary,
    Secondary,
    OnSecondary,
    Text,
    MutedText,
    Accent,
    ToggleOn,
    ToggleOff,
    Knob,
    Dimmed,
    // A control that cannot be used now (the hint button once hints are out of reach).
    Disabled,
    OnDisabled,
    // The board.
    Tile,
    Selected,
    Completed,
    Path,
    Hint,
    Start,
    Guide,
    GuideText,
    // The save-status notice.
    Notice,
    OnNotice,
    // The loading screen behind the consent panel.
    Splash,
    OnSplash,
    SplashTrack,
    Count
};

inline constexpr std::array<std::string_view, static_cast<int>(ThemeColor::Count)> ThemeColorNames{
    "background",  "surface",  "topBar",    "primary",    "onPrimary",  "secondary",
    "onSecondary", "text",     "mutedText", "accent",     "toggleOn",   "toggleOff",
    "knob",        "dimmed",   "disabled",  "onDisabled", "tile",       "selected",
    "completed",   "path",     "hint",      "start",      "guide",      "guideText",
    "notice",      "onNotice", "splash",    "onSplash",   "splashTrack"};

constexpr int IndexOf(ThemeColor color) {
    return static_cast<int>(color);
}

}  // namespace Velmo::Theme
