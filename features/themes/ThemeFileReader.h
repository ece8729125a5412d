// Reads one theme file: a JSON object with the theme's "name", every named colour under "colors"
// ("#RRGGBB" or "#RRGGBBAA"), and optional "sprites" (names), "particles" (a colour, or
// {"min", "max"} for a random blend) and "gradients" ([start, end] colours). A file that cannot
// be used gives an error sentence naming the file and what is wrong, never a half-read theme.
#pragma once

#include "game/look/ThemeDefinition.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Velmo::Theme {

struct ThemeReadResult {
    std::optional<ThemeDefinition> theme;
    std::string error;
};

class ThemeFileReader {
public:
    static constexpr std::size_t MaxFileBytes = 64 * 1024;

    static ThemeReadResult Read(const std::filesystem::path& file);
    // `origin` names the text in errors (the file's name).
    static ThemeReadResult Parse(const std::string& text, const std::string& origin);
    // "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Engine::Color> ParseColor(const std::string& text);
};

}  // namespace Velmo::Theme
