// Every key the game keeps in the settings store, so that the features that share a key agree on
// its spelling. The player record itself sits under the player identifier (the value of Guid).
#pragma once

#include <string_view>

namespace Velmo::Common {

struct PersistedKeys {
    // Text: identifier of the player record; its presence marks an existing player.
    static constexpr std::string_view Guid = "GUID";
    // Int: advertising consent, 1 accepted, -1 refused; absent = never answered.
    static constexpr std::string_view GdprState = "GdprState";
    // Int 1/0: 1 = sound switched off.
    static constexpr std::string_view ToggleSound = "ToggleSound";
    // Int 1/0: 1 = the player inverted the configured vibration default.
    static constexpr std::string_view ToggleVibration = "ToggleVibration";
    // Int 1/0: 1 = the player switched the upload of usage statistics off.
    static constexpr std::string_view ToggleShareUsage = "ToggleShareUsage";
    // Int: tries on the current level.
    static constexpr std::string_view LevelTries = "ltk";
    // Text: indices of background textures already shown, separated by ",".
    static constexpr std::string_view ShownTextures = "tlk";
    // Int: interstitials seen since installation.
    static constexpr std::string_view InterstitialsSeen = "issc";
    // Text, 64-bit decimal: start of the current rewarded-video cooldown period, UTC ticks.
    static constexpr std::string_view RewardedCooldownStart = "ar_cdsk";
    // Int: rewarded videos seen in the current cooldown period.
    static constexpr std::string_view RewardedCooldownCount = "ar_cdvk";
    // Int, read with default -1: index of the last daily bonus won.
    static constexpr std::string_view DailyBonusLast = "dbl";
    // Text, 64-bit decimal: start of the current daily-bonus waiting period, local-time ticks.
    static constexpr std::string_view DailyBonusTime = "dbt";
    // Text: identifiers of registered local notifications, each followed by ",".
    static constexpr std::string_view LocalNotificationSent = "LocalNotificationSent";
    // Int: level index at which the rating prompt was last shown; -1 once the player chose to rate.
    static constexpr std::string_view RatingPromptLevel = "prp";
    // Int: number of times the rating prompt was shown.
    static constexpr std::string_view RatingPromptShown = "prp_s";
    // Int: index of the current colour theme.
    static constexpr std::string_view LastTheme = "lastTheme";
    // Text: themes already used in the current cycle, separated by ",".
    static constexpr std::string_view UsedThemes = "usedThemes";
    // Int: the theme the player chose in the settings, 0 automatic (the scenery cycle), 1 dark,
    // 2 colour-blind-safe; absent or any other value = automatic.
    static constexpr std::string_view ThemeChoice = "themeChoice";
    // Prefix of the copies of player records that could not be read:
    // "UserDataBackup/<identifier>/<n>", n = 1, 2, ... (the first free one), holding the stored
    // bytes unchanged.
    static constexpr std::string_view UserDataBackupPrefix = "UserDataBackup/";
    // Prefix of the progress an import replaced: "ProgressBackup/<n>", n = 1, 2, ... (the first
    // free one), holding that progress as export text, which an import can bring back.
    static constexpr std::string_view ProgressBackupPrefix = "ProgressBackup/";
    // Prefix of the player's statistics ("stats/levels", "stats/time/<size>", ...); practice
    // replays write nothing else.
    static constexpr std::string_view StatisticsPrefix = "stats/";
    // Int 1: the player has been told that the shipped levels are over.
    static constexpr std::string_view EndOfListShown = "eolShown";
};

}  // namespace Velmo::Common
