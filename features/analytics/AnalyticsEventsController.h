// Turns the level loop, the credit ledger and the player's language and progress into analytics
// events and user properties, for the life of the game scene.
#pragma once

#include "core/services/ITelemetryAnalytics.h"
#include "core/streams/BaseController.h"
#include "features/analytics/AttributionIdRefresher.h"
#include "game/flow/ILevelBeginStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "game/user/IUserProgressStream.h"

// Init supplies the dependencies and Initialize does the subscribing, so the order is fixed:
// Initialize dereferences the stream pointers straight away, and the callbacks use the other two
// later.
class AnalyticsEventsController final : public Velmo::Common::Rx::BaseController {
public:
    // The wire names of events, parameters and user properties.
    static constexpr char StockCoins[] = "stock_coins";
    // A user property, rewritten with each value from the progress stream. The text on the right
    // is what reaches the service, so renaming the constant is harmless while editing the text
    // starts a different property.
    static constexpr char DifficulyMax[] = "difficulty_max";
    static constexpr char GameLanguage[] = "game_language";
    static constexpr char LevelId[] = "level_id";
    static constexpr char LevelIndex[] = "level_index";
    static constexpr char DifficultyIndex[] = "difficulty_index";
    static constexpr char LatticeType[] = "lattice_type";
    // AnalyticsEvents has a builder of the same name. Inside this class the bare name means this
    // text, so the builder has to be written with its AnalyticsEvents qualifier.
    static constexpr char GameStarted[] = "game_started";
    static constexpr char GameEnded[] = "game_ended";
    static constexpr char Score[] = "score";
    static constexpr char VirtualCurrency[] = "virtual_currency";
    static constexpr char Reason[] = "reason";
    static constexpr char Currency[] = "currency";
    static constexpr char AdvertisementDisplay[] = "advertisement_display";
    static constexpr char AdvertisementDisplayFailed[] = "advertisement_display_failed";
    static constexpr char Amount[] = "amount";
    static constexpr char ObjectId[] = "object_id";
    static constexpr char TotalAmount[] = "total_amount";
    // Spelled with a capital, as is "PostGame" below, unlike the other names here; keep the case,
    // since it is part of what is sent.
    static constexpr char Coins[] = "Coins";
    static constexpr char AdType[] = "ad_type";
    static constexpr char VideoType[] = "video_type";
    static constexpr char Connexion[] = "connexion";
    static constexpr char PostScreen[] = "post_screen";
    static constexpr char RewardedVideo[] = "rewardedvideo";
    static constexpr char Interstitial[] = "interstitial";
    static constexpr char Banner[] = "banner";
    static constexpr char PostGame[] = "PostGame";
    static constexpr char AdNetwork[] = "ad_network";
    static constexpr char AdvertisementDisplayEnded[] = "advertisement_display_ended";
    static constexpr char RewardCount[] = "reward_count";

    // Keeps the addresses of its arguments and takes no ownership, so they must all outlive the
    // subscriptions made by Initialize.
    void Init(Velmo::Common::User::IUserProgressStream& userProgressStream,
              Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
              ILevelBeginStream& levelBeginStream, ILevelCompleteStream& levelCompleteStream,
              Velmo::Platform::ITelemetryAnalytics& analytics, AttributionIdRefresher& attributionId);
    // Meant to run once: a second call would add a second set of subscriptions and log each event
    // twice.
    void Initialize() override;

private:
    // Refreshes the attribution id, then logs the event.
    void Send(const Telemetry::Analytics::TelemetryEvent& event);

    // These pointers are borrowed and stay null until Init.
    Velmo::Common::User::IUserProgressStream* _userProgressStream = nullptr;
    Velmo::Common::User::IUserLanguageSelectedStream* _userLanguageSelectedStream = nullptr;
    ILevelBeginStream* _levelBeginStream = nullptr;
    ILevelCompleteStream* _levelCompleteStream = nullptr;
    Velmo::Platform::ITelemetryAnalytics* _analytics = nullptr;
    AttributionIdRefresher* _attributionId = nullptr;
};
