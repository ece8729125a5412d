// A settings store that lives in memory only, for tests. It keeps what was last saved apart from
// the current values, so a test can drop unsaved changes as a crash would and see what survives.
#pragma once

#include "engine/store/SettingsStore.h"

#include <vector>

namespace Velmo::Engine {

class MemorySettingsStore final : public ISettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    void WhenSaved(std::function<void()> done) override;
    bool Flush(std::chrono::milliseconds timeout) override;
    SaveStatus Status() const override;

    // Brings the current values back to the last save, as a crash and restart would.
    void RevertToSaved();
    // While set, Save fails as a full disk would: it logs an error, returns false, keeps changes.
    void SetSaveFails(bool fails) { _saveFails = fails; }

    bool HasUnsavedChanges() const { return _dirty; }
    int SaveCount() const { return _saveCount; }
    const SettingsTable& Saved() const { return _saved; }

private:
    void Changed() { _dirty = true; }

    SettingsTable _current;
    SettingsTable _saved;
    bool _dirty = false;
    bool _saveFails = false;
    // Waiting for a save that succeeds, in the order they were asked for.
    std::vector<std::function<void()>> _whenSaved;
    int _saveCount = 0;
};

}  // namespace Velmo::Engine
