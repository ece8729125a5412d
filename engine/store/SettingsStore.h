// The engine's persistent key-value settings store: typed values under text keys, made durable by
// Save. Game code talks to ISettingsStore; SqliteSettingsStore keeps it on disk and
// MemorySettingsStore stands in for it in tests.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Velmo::Engine {

// One stored value. A key holds exactly one of these at a time; writing another type replaces it.
using SettingsValue = std::variant<int, float, std::string>;

// Rules shared by every store:
// - A read with a type other than the one stored (GetInt of a key written by SetString, ...)
//   returns the default, as for an absent key; there is no conversion between types.
// - HasKey is true whatever the type held.
// - Set, DeleteKey and DeleteAll take effect for reads at once; Save makes everything written so
//   far durable in one commit. A store that is destroyed with changes not yet saved saves them.
// - Strings are byte strings: any bytes, including zeros, come back unchanged.
// Main thread only.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Commits every change since the last Save. True once the changes are durable; false (with
    // an error logged) when they could not be written: they stay pending for the next Save.
    virtual bool Save() = 0;
};

// The values of a store as the game currently sees them, with the typed reads of the rules above.
class SettingsTable {
public:
    using Map = std::map<std::string, SettingsValue, std::less<>>;

    template <typename T>
    T Get(std::string_view key, T defaultValue) const {
        const auto it = _values.find(key);
        if (it == _values.end()) return defaultValue;
        const auto* value = std::get_if<T>(&it->second);
        return value ? *value : defaultValue;
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    bool Has(std::string_view key) const { return _values.find(key) != _values.end(); }
    void Set(std::string_view key, SettingsValue value);
    void Erase(std::string_view key);
    void Clear() { _values.clear(); }

    const Map& Values() const { return _values; }

private:
    Map _values;
};

// The user's data folder for this game: $XDG_DATA_HOME/velmo, or ~/.local/share/velmo when
// XDG_DATA_HOME is unset, empty or relative (relative values are invalid by the XDG rules).
std::filesystem::path DefaultDataDir();

}  // namespace Velmo::Engine
