/*
 * Keeps one pending change per key, the latest, so batches merged in order have the effect of
 * running them in turn.
 */
#include "engine/store/StoreChanges.h"

#include <utility>

namespace Velmo::Engine {

void StoreChanges::Record(std::string_view key, std::optional<SettingsValue> value) {
    const auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

void StoreChanges::Merge(StoreChanges newer) {
    // A newer delete-all makes everything recorded here pointless.
    if (newer.deleteAll) {
        *this = std::move(newer);
        return;
    }
    for (auto& [key, value] : newer.values) Record(key, std::move(value));
}

}  // namespace Velmo::Engine
