// Where the desktop bridge fetches the remote configuration from, where it keeps the last values,
// and the limits that keep a bad server from stalling or flooding it.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace Telemetry::RemoteConfig::Desktop {

struct RemoteConfigHttpSettings {
    // http:// or https:// address of a JSON object of key to value text. Never logged.
    std::string url;
    // The last fetched values, kept across runs; empty: kept in memory only.
    std::filesystem::path cacheFile;
    std::chrono::milliseconds connectTimeout{5000};
    // The whole transfer, connection included.
    std::chrono::milliseconds totalTimeout{15000};
    std::size_t maxBodyBytes = 512 * 1024;
};

}  // namespace Telemetry::RemoteConfig::Desktop
