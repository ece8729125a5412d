// The shipped themes, read from a themes folder: "themes.json" lists the files of the themes that
// new sceneries cycle through ("cycle") and of the two fixed choices of the settings ("dark",
// "colorBlind"). Nothing here stops the game: a theme file that cannot be used is logged with its
// name and replaced by the built-in classic theme (so the other themes keep their indices), and
// an unusable list leaves the classic theme alone in the cycle and as both fixed choices.
#pragma once

#include "game/look/ThemeDefinition.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velmo::Theme {

struct ThemeCollection {
    static constexpr const char* ListFile = "themes.json";

    std::vector<ThemeDefinition> collections;
    ThemeDefinition dark;
    ThemeDefinition colorBlind;
    // One sentence per file that fell back, for the log and for tests.
    std::vector<std::string> errors;

    // Only the classic theme.
    static ThemeCollection BuiltIn();
    static ThemeCollection Load(const std::filesystem::path& folder);
};

}  // namespace Velmo::Theme
