// Reads ApplicationConfig from the asset, then lets a user configuration file and then the
// environment (VELMO_ + the field name in upper snake case) override any field. Keys and secrets
// belong in those two, never in the shipped asset.
#pragma once

#include "core/config/ApplicationConfig.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Common {

class ApplicationConfigLoader {
public:
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;
    // A configuration file is a few kilobytes; the limit only stops a file that is not one.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;
    // Unknown members beyond these are counted in one warning instead of one each.
    static constexpr std::size_t MaxUnknownMembersShown = 10;

    struct Sources {
        std::filesystem::path asset;
        // Unset: DefaultUserFile(). Empty: none. A file that does not exist is skipped.
        std::optional<std::filesystem::path> userFile;
        Environment environment = SystemEnvironment();
    };

    // A file that is not a regular file of at most MaxFileBytes, not JSON or not an object throws
    // ApplicationConfigError (naming the file and position, never the content). A member of the
    // wrong type or range (negative `startingCredits`) or an unusable variable is ignored with a
    // warning naming it. Relative paths in a file are relative to it.
    static ApplicationConfig Load(const Sources& sources);

    // $XDG_CONFIG_HOME/velmo/application.json, else $HOME/.config/velmo/application.json.
    static std::optional<std::filesystem::path> DefaultUserFile(const Environment& environment);
    static std::string EnvironmentName(std::string_view field);
    static Environment SystemEnvironment();
};

}  // namespace Velmo::Common
