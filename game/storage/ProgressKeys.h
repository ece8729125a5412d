// The settings-store keys that make up a player's progress and preferences: what an export
// carries to another machine and what an import may write. A feature whose keys belong to the
// player adds them here (an exact key, or a prefix for a family of keys); keys that describe this
// device (advertising consent, registered notifications, ad pacing) or that are backups stay out.
// The player record itself travels with "GUID", under the identifier that key names.
#pragma once

#include "game/storage/PersistedKeys.h"

#include <array>
#include <string_view>

namespace Velmo::Common {

struct ProgressKeys {
    static constexpr std::array<std::string_view, 12> Exact = {
        PersistedKeys::Guid,           PersistedKeys::ToggleSound,       PersistedKeys::ToggleVibration,
        PersistedKeys::LevelTries,     PersistedKeys::ShownTextures,     PersistedKeys::DailyBonusLast,
        PersistedKeys::DailyBonusTime, PersistedKeys::RatingPromptLevel, PersistedKeys::RatingPromptShown,
        PersistedKeys::LastTheme,      PersistedKeys::UsedThemes,        PersistedKeys::EndOfListShown,
    };
    // Families of keys, each named by the text every key of it starts with.
    static constexpr std::array<std::string_view, 1> Prefixes = {PersistedKeys::StatisticsPrefix};

    static constexpr bool Travels(std::string_view key) {
        for (const std::string_view exact : Exact) {
            if (key == exact) return true;
        }
        for (const std::string_view prefix : Prefixes) {
            if (key.starts_with(prefix)) return true;
        }
        return false;
    }
};

}  // namespace Velmo::Common
