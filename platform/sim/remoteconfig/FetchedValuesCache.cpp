/*
 * Stores one set of fetched values as a JSON object with the members "fetchedAt" and "values", and
 * reads it back. Load checks that shape before it builds a result, and Save goes through a
 * temporary file.
 */
#include "platform/sim/remoteconfig/FetchedValuesCache.h"

#include "engine/io/BoundedFileReader.h"
#include "engine/log/Log.h"
#include "game/config/ConfigReader.h"

#include <fstream>
#include <system_error>

namespace Telemetry::RemoteConfig::Desktop {

using Velmo::Engine::Log;

FetchedValuesCache::FetchedValuesCache(std::filesystem::path file, std::size_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

std::optional<FetchedValues> FetchedValuesCache::Load() const {
    std::error_code error;
    // With the error code passed in, a failed lookup counts as no file instead of throwing.
    if (_file.empty() || !std::filesystem::exists(_file, error)) return std::nullopt;
    const auto read = Velmo::Engine::BoundedFileReader::Read(_file, _maxBytes);
    if (!read.Ok()) {
        Log::Warning("Remote config cache ignored: {}", read.error);
        return std::nullopt;
    }
    const std::string& text = read.text;
    const auto json = ConfigJson::parse(text, nullptr, false);
    // Both lookups fall back to json.end(), so the check below also covers text that is not an
    // object.
    const auto values = json.is_object() ? json.find("values") : json.end();
    const auto fetchedAt = json.is_object() ? json.find("fetchedAt") : json.end();
    if (values == json.end() || !values->is_object() || fetchedAt == json.end() ||
        !fetchedAt->is_number_integer()) {
        Log::Warning("Remote config cache ignored: unreadable file");
        return std::nullopt;
    }
    FetchedValues fetched;
    fetched.fetchedAt = fetchedAt->get<std::int64_t>();
    for (const auto& [key, value] : values->items()) {
        if (value.is_string()) fetched.values.emplace(key, value.get<std::string>());
    }
    return fetched;
}

bool FetchedValuesCache::Save(const FetchedValues& fetched) const {
    if (_file.empty()) return true;
    std::error_code error;
    // The error is not checked here: if the directory is missing, opening the temporary file fails
    // and is reported there.
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), error);
    // Next to the target, so the rename stays within one directory. The name is fixed, which is
    // why two writers must not overlap.
    const auto temporary = std::filesystem::path(_file).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ConfigText({{"fetchedAt", fetched.fetchedAt}, {"values", fetched.values}});
        // Closing flushes the buffer, so a late write failure, such as a full disk, shows in the
        // test below.
        out.close();
        if (!out) {
            Log::Warning("Remote config cache not written: cannot write {}", temporary.string());
            return false;
        }
    }
    // Until this succeeds the previous cache file is untouched.
    std::filesystem::rename(temporary, _file, error);
    if (error) {
        Log::Warning("Remote config cache not written: {}", error.message());
        return false;
    }
    return true;
}

}  // namespace Telemetry::RemoteConfig::Desktop
