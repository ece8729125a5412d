// The engine's persistent key-value settings store: typed values under text keys, made durable by
// Save. Game code talks to ISettingsStore; SqliteSettingsStore keeps it on disk and
// MemorySettingsStore stands in for it in tests.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmo::Engine {

// How saving goes, for the player's save-status notice. `reason` says why when it is not Saving.
struct SaveStatus {
    enum class State {
        Saving,    // every save so far went through, or is on its way
        Retrying,  // the last commit failed (full disk, write error): changes are kept and retried
        Locked,    // another program holds the store's write lock: changes are kept and retried
        ReadOnly,  // the saved game was opened for reading only: nothing of this run is saved
        Unsaved,   // no store file could be used at all: nothing of this run is saved
    };
    State state = State::Saving;
    std::string reason;

    bool Ok() const { return state == State::Saving; }
    bool operator==(const SaveStatus&) const = default;
};

// One stored value. A key holds exactly one of these at a time; writing another type replaces it.
using SettingsValue = std::variant<int, float, std::string>;

// Rules shared by every store:
// - A read with a type other than the one stored (GetInt of a key written by SetString, ...)
//   returns the default, as for an absent key; there is no conversion between types.
// - HasKey is true whatever the type held.
// - Set, DeleteKey and DeleteAll take effect for reads at once; Save hands everything written so
//   far over to be made durable in one commit, which may finish later (WhenSaved tells when).
//   A store that is destroyed with changes not yet saved saves them.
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
    // Every key that holds a readable value now, in byte order (for copying a player's progress
    // elsewhere; values of an unknown stored form are left out, as reads cannot see them).
    virtual std::vector<std::string> Keys() const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Hands every change since the last Save over to be committed. True when the store takes them:
    // they become durable (WhenSaved), retried as long as it takes. False (with an error logged)
    // when this store cannot save at all: the changes stay pending in memory.
    virtual bool Save() = 0;

    // Runs `done` on the main thread once every change handed to Save so far is durable: at once
    // when it already is. Never runs while those changes are not durable.
    virtual void WhenSaved(std::function<void()> done) = 0;
    // Asks for the store's log to be folded into its main file once the saves so far are durable,
    // so that a main file copied or kept without its log still holds them.
    virtual void Checkpoint() {}
    // Saves what is pending, then waits up to `timeout` for every change to be durable; true once
    // it is.
    virtual bool Flush(std::chrono::milliseconds timeout) = 0;
    virtual SaveStatus Status() const = 0;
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
    std::vector<std::string> Keys() const;

private:
    Map _values;
};

// The user's data folder for this game: $XDG_DATA_HOME/velmo, or ~/.local/share/velmo when
// XDG_DATA_HOME is unset, empty or relative (relative values are invalid by the XDG rules).
std::filesystem::path DefaultDataDir();

}  // namespace Velmo::Engine
