// The settings-store keys that make up a player's progress and preferences: what an export
// carries to another machine and what an import may write. A feature whose keys belong to the
// player adds them here (an exact key, or a prefix for a family of keys), with the type it reads
// them as; keys that describe this device (advertising consent, registered notifications, ad
// pacing) or that are backups stay out. The player record itself travels with "GUID", under the
// identifier that key names.
#pragma once

#include "game/storage/PersistedKeys.h"

#include <array>
#include <optional>
#include <string_view>

namespace Velmo::Common {

struct ProgressKeys {
    // What the game reads a key as: an import of another type would be read as a default.
    enum class Holds { Int, Text, IntOrText };
    struct Key {
        std::string_view name;
        Holds holds;
    };

    static constexpr std::array<Key, 12> Exact = {{
        {PersistedKeys::Guid, Holds::Text},
        {PersistedKeys::ToggleSound, Holds::Int},
        {PersistedKeys::ToggleVibration, Holds::Int},
        {PersistedKeys::LevelTries, Holds::Int},
        {PersistedKeys::ShownTextures, Holds::Text},
        {PersistedKeys::DailyBonusLast, Holds::Int},
        {PersistedKeys::DailyBonusTime, Holds::Text},
        {PersistedKeys::RatingPromptLevel, Holds::Int},
        {PersistedKeys::RatingPromptShown, Holds::Int},
        {PersistedKeys::LastTheme, Holds::Int},
        {PersistedKeys::UsedThemes, Holds::Text},
        {PersistedKeys::EndOfListShown, Holds::Int},
    }};
    // Families of keys, each named by the text every key of it starts with.
    static constexpr std::array<Key, 1> Prefixes = {{{PersistedKeys::StatisticsPrefix, Holds::IntOrText}}};

    // What `key` holds; none when it is not part of a player's progress.
    static constexpr std::optional<Holds> HoldsOf(std::string_view key) {
        for (const Key& exact : Exact) {
            if (key == exact.name) return exact.holds;
        }
        for (const Key& prefix : Prefixes) {
            if (key.starts_with(prefix.name)) return prefix.holds;
        }
        return std::nullopt;
    }

    static constexpr bool Travels(std::string_view key) { return HoldsOf(key).has_value(); }
};

}  // namespace Velmo::Common
