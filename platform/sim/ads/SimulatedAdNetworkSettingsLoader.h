// Reads the simulated ad network's settings: the JSON file, then the VELMO_ADS_* variables. A
// missing file leaves the defaults; a field that is missing keeps its default; a field or a
// variable that cannot be read, or is out of range, keeps the value it had and is reported.
#pragma once

#include "core/config/ApplicationConfigLoader.h"
#include "platform/sim/ads/SimulatedAdNetworkSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velmo::Platform {

class SimulatedAdNetworkSettingsLoader {
public:
    struct Result {
        SimulatedAdNetworkSettings settings;
        // One clear line per value that was refused.
        std::vector<std::string> errors;
    };

    static Result Load(const std::filesystem::path& file,
                       const Common::ApplicationConfigLoader::Environment& environment =
                           Common::ApplicationConfigLoader::SystemEnvironment());
    // The same from the file's text; `origin` names it in errors.
    static Result Parse(const std::string& text, const std::string& origin,
                        const Common::ApplicationConfigLoader::Environment& environment);
};

}  // namespace Velmo::Platform
