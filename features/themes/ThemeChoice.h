// The theme the player chose in the settings: the scenery cycle, or a fixed theme that stays
// whatever new scenery comes. Stored under "themeChoice" as its number.
#pragma once

#include <string_view>

namespace Velmo::Theme {

enum class ThemeChoice : int { Automatic = 0, Dark = 1, ColorBlind = 2 };

struct ThemeChoices {
    static constexpr int Count = 3;
    // Any number that is not a choice reads as Automatic.
    static ThemeChoice FromStored(int value) {
        return value > 0 && value < Count ? static_cast<ThemeChoice>(value) : ThemeChoice::Automatic;
    }
    static ThemeChoice Next(ThemeChoice choice) {
        return static_cast<ThemeChoice>((static_cast<int>(choice) + 1) % Count);
    }
    // The localisation term of its name in the settings.
    static std::string_view Term(ThemeChoice choice) {
        switch (choice) {
            case ThemeChoice::Dark:
                return "Theme/Dark";
            case ThemeChoice::ColorBlind:
                return "Theme/ColorBlind";
            case ThemeChoice::Automatic:
                break;
        }
        return "Theme/Automatic";
    }
};

}  // namespace Velmo::Theme
