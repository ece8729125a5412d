// Shared pieces of the user tests: fixture files, a store that remembers what each commit held,
// and a test base that gives PlayerPrefsStream a fresh store per case.
#pragma once

#include "core/storage/PlayerPrefsStream.h"
#include "engine/store/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace UserTest {

inline std::string ReadFixture(const std::string& name) {
    const auto path = std::filesystem::path(USER_FIXTURES) / name;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("missing fixture " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A memory store that keeps a copy of its values at every successful commit, so a test can
// check what was durable at each step, and notes when a checkpoint was asked for.
class CommitLogStore final : public Velmo::Engine::ISettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override {
        return _store.GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _store.SetInt(key, value); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return _store.GetFloat(key, defaultValue);
    }
    void SetFloat(std::string_view key, float value) override { _store.SetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _store.GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override { _store.SetString(key, value); }
    bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
    std::vector<std::string> Keys() const override { return _store.Keys(); }
    void DeleteKey(std::string_view key) override { _store.DeleteKey(key); }
    void DeleteAll() override { _store.DeleteAll(); }
    bool Save() override {
        if (!_store.Save()) return false;
        _commits.push_back(_store.Saved());
        return true;
    }
    void WhenSaved(std::function<void()> done) override { _store.WhenSaved(std::move(done)); }
    void Checkpoint() override { _checkpointsAfter.push_back(_commits.size()); }
    bool Flush(std::chrono::milliseconds timeout) override { return _store.Flush(timeout); }
    Velmo::Engine::SaveStatus Status() const override { return _store.Status(); }

    Velmo::Engine::MemorySettingsStore& Inner() { return _store; }
    const Velmo::Engine::MemorySettingsStore& Inner() const { return _store; }
    const std::vector<Velmo::Engine::SettingsTable>& Commits() const { return _commits; }
    // For each checkpoint asked for, how many commits came before it.
    const std::vector<std::size_t>& CheckpointsAfter() const { return _checkpointsAfter; }

private:
    Velmo::Engine::MemorySettingsStore _store;
    std::vector<Velmo::Engine::SettingsTable> _commits;
    std::vector<std::size_t> _checkpointsAfter;
};

class PrefsTest : public ::testing::Test {
protected:
    Velmo::Common::PlayerPrefsStream& Prefs() { return Velmo::Common::PlayerPrefsStream::GetInstance(); }

    Velmo::Engine::MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
};

}  // namespace UserTest
