// The analytics events of the game, built from what their sources carry: pure functions, so each
// event's name and parameters (in order, with their types) are checked as data.
#pragma once

#include "core/services/TelemetryEvent.h"
#include "game/config/MLConfig.h"
#include "game/levels/LevelStartData.h"
#include "game/user/CreditMovement.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How the device reaches the internet, as the ad events report it.
enum class Connexion { None, Carrier, LocalArea };

// One rewarded video's outcome, as the rewarded flow reports it.
struct RewardedOutcome {
    bool wasShown = false;
    bool isError = false;
    bool hasReward = false;
    std::int32_t amount = 0;
    // The request source's name.
    std::string source;
};

// The move codes of the move registration, one byte each in the packed form.
enum class GameAction : std::uint8_t { Back = 1, Up = 2, Down = 3, Left = 4, Right = 5, Hint = 6 };

struct AnalyticsEvents {
    using TelemetryEvent = Telemetry::Analytics::TelemetryEvent;
    using LevelStartData = Velmo::Common::LevelDesign::LevelStartData;

    static TelemetryEvent GameStarted(const LevelStartData& level);
    static TelemetryEvent GameEnded(const LevelStartData& level);
    static TelemetryEvent VirtualCurrency(const Velmo::Common::User::CreditMovement& movement);

    // "3G", "WIFI" or "None".
    static std::string_view ConnexionName(Connexion connexion);
    // `network`: the SDK's next-expected interstitial network.
    static TelemetryEvent InterstitialDisplay(Connexion connexion, std::string_view network);
    // `network`: the SDK's last-displayed interstitial network.
    static TelemetryEvent InterstitialDisplayFailed(Connexion connexion, std::string_view network);
    static TelemetryEvent BannerDisplay(Connexion connexion, std::string_view network);
    static TelemetryEvent BannerDisplayFailed(Connexion connexion, std::string_view network);
    // Shown, then failed or rewarded: none, one or two events. `network`: the last-displayed
    // rewarded network.
    static std::vector<TelemetryEvent> Rewarded(const RewardedOutcome& outcome, Connexion connexion,
                                                std::string_view network);

    // "user_learn": the level, then the moves packed one byte each, in Base64 chunks of
    // 2 x maxParamsLength moves, at most maxParams chunks (the first full chunk always goes).
    static TelemetryEvent UserLearn(const LevelStartData& level, const MLConfig& config,
                                    const std::vector<GameAction>& moves);
    // RFC 4648 with padding, no line breaks.
    static std::string Base64(const std::uint8_t* bytes, std::size_t count);
};
