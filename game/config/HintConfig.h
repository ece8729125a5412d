// The price of one hint, from the remote configuration.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmo::Common::User {

struct HintConfig {
    std::int32_t cost = 0;

    static std::optional<HintConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const HintConfig&) const = default;
};

}  // namespace Velmo::Common::User
