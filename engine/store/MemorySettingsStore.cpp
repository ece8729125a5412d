/*
 * Holds settings in memory as two copies: reads and writes use _current, and a successful save
 * copies it to _saved, from which a revert restores it. The _dirty flag decides whether a
 * WhenSaved callback runs at once or waits.
 */
#include "engine/store/MemorySettingsStore.h"

#include "engine/log/Log.h"

#include <utility>

namespace Velmo::Engine {

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return _current.Get<int>(key, defaultValue);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    _current.Set(key, value);
    Changed();
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return _current.Get<float>(key, defaultValue);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    _current.Set(key, value);
    Changed();
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _current.GetString(key, defaultValue);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    _current.Set(key, std::string(value));
    Changed();
}

std::vector<std::string> MemorySettingsStore::Keys() const {
    return _current.Keys();
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
    return _current.Has(key);
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    _current.Erase(key);
    Changed();
}

void MemorySettingsStore::DeleteAll() {
    _current.Clear();
    Changed();
}

bool MemorySettingsStore::Save() {
    // A failed save leaves _saved, _dirty and the waiting callbacks untouched, so a later
    // successful save still runs them.
    if (_saveFails) {
        Log::Error("Settings store save failed: simulated write failure");
        return false;
    }
    _saved = _current;
    _dirty = false;
    ++_saveCount;
    // The list is emptied before the calls, so a callback may register another without changing
    // the vector being walked.
    for (auto& done : std::exchange(_whenSaved, {})) done();
    return true;
}

void MemorySettingsStore::WhenSaved(std::function<void()> done) {
    if (_dirty) {
        _whenSaved.push_back(std::move(done));
    } else {
        done();
    }
}

bool MemorySettingsStore::Flush(std::chrono::milliseconds) {
    // There is no background write to wait for, so the timeout is ignored.
    return !_dirty;
}

SaveStatus MemorySettingsStore::Status() const {
    if (!_saveFails) return {};
    return {SaveStatus::State::Retrying, "simulated write failure"};
}

void MemorySettingsStore::RevertToSaved() {
    _current = _saved;
    _dirty = false;
    // Waiting callbacks are dropped uncalled, as the changes they waited on are discarded.
    _whenSaved.clear();
}

}  // namespace Velmo::Engine
