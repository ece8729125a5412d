// Typed access to the settings store, plus a stream per key and value type that starts with the
// stored value and follows every write made through this class. The running game's application
// makes one over its store; GetInstance is the one alive on this thread (the latest made). Every
// write is handed to the store's commit at once. Main thread only.
#pragma once

#include "core/rx/observable/Observable.h"
#include "core/rx/subjects/Subject.h"
#include "engine/loop/CurrentOnThread.h"
#include "engine/store/SettingsStore.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace Velmo::Common {

class PlayerPrefsStream {
public:
    // Every key goes to `store` while this lives; the store must outlive it. Streams handed out
    // by the one before stop hearing of writes.
    explicit PlayerPrefsStream(Engine::ISettingsStore& store) : _store(&store) {}
    PlayerPrefsStream(const PlayerPrefsStream&) = delete;
    PlayerPrefsStream& operator=(const PlayerPrefsStream&) = delete;

    // Without one on this thread, an error is logged and values are kept in memory by one made
    // for the thread.
    static PlayerPrefsStream& GetInstance();

    // The settings store itself, for key tests, deletions and reads with other defaults.
    Engine::ISettingsStore& Store();

    // Each stream starts with the value stored when the stream is requested (not when it is
    // subscribed), then gets every later write of that key and type.
    Rx::Observable<std::string> GetStringStreamForKey(std::string_view key);
    void SetStringValue(std::string_view key, std::string_view value);

    Rx::Observable<int> GetIntStreamForKey(std::string_view key);
    void SetIntValue(std::string_view key, int value);
    int GetIntValue(std::string_view key, int defaultValue);
    // Writes the stored int (0 if absent) plus or minus 1; returns the value before the change.
    int IncreaseIntValue(std::string_view key);
    int DecreaseIntValue(std::string_view key);

    // Stored as text in the shortest form that reads back exactly, always with a "." decimal
    // point whatever the interface language, so a value reads the same after a language change.
    Rx::Observable<double> GetDoubleStreamForKey(std::string_view key, double defaultValue);
    void SetDoubleValue(std::string_view key, double value);

    // Stored as decimal text; an absent key or a text that is not a whole decimal number reads
    // as `defaultValue`.
    Rx::Observable<std::int64_t> GetLongStreamForKey(std::string_view key, std::int64_t defaultValue);
    std::int64_t GetLongValue(std::string_view key, std::int64_t defaultValue);
    void SetLongValue(std::string_view key, std::int64_t value);

    // Stored as int 1 or 0; true when the stored int (or the default) is 1.
    Rx::Observable<bool> GetBoolStreamForKey(std::string_view key, bool defaultValue);
    bool GetBoolValue(std::string_view key, bool defaultValue);
    void SetBoolValue(std::string_view key, bool value);

private:
    template <typename T>
    using Subjects = std::map<std::string, Rx::Subject<T>, std::less<>>;

    template <typename T>
    Rx::Observable<T> GetStreamForKey(std::string_view key, T initialValue);
    template <typename T>
    void Notify(std::string_view key, const T& value);
    void Commit();

    Engine::ISettingsStore* _store;
    std::tuple<Subjects<std::string>, Subjects<int>, Subjects<std::int64_t>, Subjects<double>, Subjects<bool>>
        _streams;
    Engine::CurrentOnThread<PlayerPrefsStream> _current{*this};
};

}  // namespace Velmo::Common
