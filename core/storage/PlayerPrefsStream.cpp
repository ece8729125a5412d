/*
 * Reads and writes typed settings in a key-value store and offers each key as a stream of its
 * values. A getter for a stream reads the stored value and puts it in front of whatever the
 * setters announce later. Each setter writes the store, commits, then notifies, so a subscriber
 * that reads the key back already finds the new value. Ints and bools are kept as the store's
 * integers, doubles and 64-bit integers as text. A write made directly through Store() reaches no
 * stream.
 */
#include "core/storage/PlayerPrefsStream.h"

#include "core/rx/operators/Concat.h"
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace Velmo::Common {

namespace {

// The whole text must be one number in range: "12" gives 12, while "12x", " 12" and empty text
// give nothing.
template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// What a thread without a game writes to; the thread's exit drops it.
struct FallbackPrefs {
    // Must stay declared before `prefs`, which is built on it and is destroyed first.
    Engine::MemorySettingsStore store;
    PlayerPrefsStream prefs{store};
};

}  // namespace

PlayerPrefsStream& PlayerPrefsStream::GetInstance() {
    if (auto* current = Engine::CurrentOnThread<PlayerPrefsStream>::Get()) return *current;
    // Logged on every call that lands here, not just the first.
    Engine::Log::Error(
        "The settings store was used before it was configured: values are kept in memory for this run");
    // One per thread, so values written here on one thread are not seen from another.
    thread_local FallbackPrefs fallback;
    return fallback.prefs;
}

Engine::ISettingsStore& PlayerPrefsStream::Store() {
    return *_store;
}

template <typename T>
Rx::Observable<T> PlayerPrefsStream::GetStreamForKey(std::string_view key, T initialValue) {
    // Subjects are kept apart by value type as well as by key: SetBoolValue does not reach an int
    // stream of the same key.
    auto& subjects = std::get<Subjects<T>>(_streams);
    auto subject = subjects.find(key);
    if (subject == subjects.end()) subject = subjects.emplace(std::string(key), Rx::Subject<T>()).first;
    // The initial value is fixed when the stream is requested, not when it is subscribed: request
    // at 3, set 5, then subscribe, and 3 still comes first.
    return subject->second.AsObservable() | Rx::StartWith(std::move(initialValue));
}

template <typename T>
void PlayerPrefsStream::Notify(std::string_view key, const T& value) {
    auto& subjects = std::get<Subjects<T>>(_streams);
    // A key whose stream was never requested in this type has no subject, and none is created
    // here.
    if (const auto subject = subjects.find(key); subject != subjects.end()) {
        // A copy of the handle: a subscriber may reconfigure the store and drop the map.
        const auto handle = subject->second;
        handle.OnNext(value);
    }
}

// The store logs a failed commit itself; the value stays readable and pending for the next one.
void PlayerPrefsStream::Commit() {
    _store->Save();
}

Rx::Observable<std::string> PlayerPrefsStream::GetStringStreamForKey(std::string_view key) {
    return GetStreamForKey<std::string>(key, _store->GetString(key));
}

void PlayerPrefsStream::SetStringValue(std::string_view key, std::string_view value) {
    _store->SetString(key, value);
    Commit();
    Notify(key, std::string(value));
}

Rx::Observable<int> PlayerPrefsStream::GetIntStreamForKey(std::string_view key) {
    return GetStreamForKey<int>(key, _store->GetInt(key, 0));
}

void PlayerPrefsStream::SetIntValue(std::string_view key, int value) {
    _store->SetInt(key, value);
    Commit();
    Notify(key, value);
}

int PlayerPrefsStream::GetIntValue(std::string_view key, int defaultValue) {
    return _store->GetInt(key, defaultValue);
}

// Returns the value before the change: with 4 stored it writes 5 and returns 4.
int PlayerPrefsStream::IncreaseIntValue(std::string_view key) {
    const int value = _store->GetInt(key, 0);
    SetIntValue(key, value + 1);
    return value;
}

// Also returns the old value, and does not stop at zero: an absent key becomes -1 and returns 0.
int PlayerPrefsStream::DecreaseIntValue(std::string_view key) {
    const int value = _store->GetInt(key, 0);
    SetIntValue(key, value - 1);
    return value;
}

Rx::Observable<double> PlayerPrefsStream::GetDoubleStreamForKey(std::string_view key, double defaultValue) {
    // A missing key and text that is not a number both lead to the default.
    const auto stored = _store->HasKey(key) ? ParseNumber<double>(_store->GetString(key)) : std::nullopt;
    return GetStreamForKey<double>(key, stored.value_or(defaultValue));
}

void PlayerPrefsStream::SetDoubleValue(std::string_view key, double value) {
    // Writes the shortest text that parses back to the same double, such as "0.1".
    _store->SetString(key, fmt::format("{}", value));
    Commit();
    Notify(key, value);
}

Rx::Observable<std::int64_t> PlayerPrefsStream::GetLongStreamForKey(std::string_view key,
                                                                    std::int64_t defaultValue) {
    return GetStreamForKey<std::int64_t>(key, GetLongValue(key, defaultValue));
}

std::int64_t PlayerPrefsStream::GetLongValue(std::string_view key, std::int64_t defaultValue) {
    if (!_store->HasKey(key)) return defaultValue;
    return ParseNumber<std::int64_t>(_store->GetString(key)).value_or(defaultValue);
}

void PlayerPrefsStream::SetLongValue(std::string_view key, std::int64_t value) {
    _store->SetString(key, std::to_string(value));
    Commit();
    Notify(key, value);
}

Rx::Observable<bool> PlayerPrefsStream::GetBoolStreamForKey(std::string_view key, bool defaultValue) {
    return GetStreamForKey<bool>(key, GetBoolValue(key, defaultValue));
}

bool PlayerPrefsStream::GetBoolValue(std::string_view key, bool defaultValue) {
    // Only a stored 1 is true; a stored 2 reads as false even when the default is true.
    return _store->GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsStream::SetBoolValue(std::string_view key, bool value) {
    _store->SetInt(key, value ? 1 : 0);
    Commit();
    Notify(key, value);
}

}  // namespace Velmo::Common
