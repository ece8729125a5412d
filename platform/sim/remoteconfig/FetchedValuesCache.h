// Keeps the last fetched values in a file, so they can be activated after a restart. A missing or
// unreadable file is an empty cache; writes replace the file whole.
#pragma once

#include "platform/sim/remoteconfig/FetchedValues.h"

#include <cstddef>
#include <filesystem>
#include <optional>

namespace Telemetry::RemoteConfig::Desktop {

class FetchedValuesCache {
public:
    // An empty path keeps nothing; files larger than `maxBytes` are not read.
    FetchedValuesCache(std::filesystem::path file, std::size_t maxBytes);

    std::optional<FetchedValues> Load() const;
    // Safe on any thread, one writer at a time.
    bool Save(const FetchedValues& fetched) const;

private:
    std::filesystem::path _file;
    std::size_t _maxBytes;
};

}  // namespace Telemetry::RemoteConfig::Desktop
