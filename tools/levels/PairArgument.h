// Command-line integer pairs: "5x6" sizes, "2,5" bounds and "0,0" cells.
#pragma once

#include "game/levels/IntPair.h"

#include <optional>
#include <string>
#include <string_view>

class PairArgument {
public:
    // Two integers joined by `separator`; nullopt for anything else.
    static std::optional<IntPair> Parse(std::string_view text, char separator);
    // As Parse, or throws CLI::ValidationError naming the option and the expected form.
    static IntPair Require(const std::string& option, std::string_view text, char separator,
                           std::string_view example);
};
