/*
 * Keeps settings in one ordered map that is searched by string view, and works out the per-user
 * data folder from the environment. An absent key is an ordinary case for each table call here.
 * The folder lookup only builds a path and creates nothing on disk.
 */
#include "engine/store/SettingsStore.h"

#include "engine/log/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Velmo::Engine {

namespace {

constexpr const char* kGameFolder = "velmo";

std::filesystem::path HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // The entry lives in static storage that a later lookup may overwrite; returning a path copies
    // the text out.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    Log::Warning("No home folder known (HOME unset, no passwd entry): keeping data in the current folder");
    return std::filesystem::current_path();
}

}  // namespace

std::string SettingsTable::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void SettingsTable::Set(std::string_view key, SettingsValue value) {
    // Searching by view first means a key string is built only for a new key.
    const auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

std::vector<std::string> SettingsTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    // Map order gives the byte order that ISettingsStore::Keys promises.
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

void SettingsTable::Erase(std::string_view key) {
    const auto it = _values.find(key);
    // Erasing end() is undefined, so an absent key must stop here.
    if (it != _values.end()) _values.erase(it);
}

std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=data and HOME=/srv/p, this test fails and the result is
    // /srv/p/.local/share/velmo.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kGameFolder;
    return HomeDir() / ".local" / "share" / kGameFolder;
}

}  // namespace Velmo::Engine
