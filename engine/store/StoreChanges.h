// The changes of a settings store that are not durable yet: a value to write or a deletion per
// key, and whether everything before them was deleted. Later changes merge over earlier ones, so
// a batch that failed and the batches after it go to disk as one.
#pragma once

#include "engine/store/SettingsStore.h"

#include <map>
#include <optional>
#include <string>

namespace Velmo::Engine {

struct StoreChanges {
    // A value to write, or nullopt for a deletion.
    std::map<std::string, std::optional<SettingsValue>, std::less<>> values;
    bool deleteAll = false;

    bool Empty() const { return values.empty() && !deleteAll; }
    std::size_t Count() const { return values.size() + (deleteAll ? 1 : 0); }
    void Record(std::string_view key, std::optional<SettingsValue> value);
    // Applies `newer` over these changes.
    void Merge(StoreChanges newer);
};

}  // namespace Velmo::Engine
