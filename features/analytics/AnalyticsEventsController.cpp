/*
 * Routes scene streams to the analytics service along two paths. Language, progress and coin
 * balance become user properties set directly, while credit movements and level begins and ends
 * are mapped to telemetry events and merged into one subscription that ends in Send. Init only
 * stores pointers, so it must run before Initialize, which dereferences them. The subscriptions
 * are held in _disposable and their callbacks capture this.
 */
#include "features/analytics/AnalyticsEventsController.h"

#include "core/rx/Rx.h"
#include "features/analytics/AnalyticsEvents.h"
#include "features/analytics/AttributionIdRefresher.h"
#include "game/flow/ILevelBeginStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/User.h"

namespace Rx = Velmo::Common::Rx;

using Telemetry::Analytics::TelemetryEvent;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::User;

void AnalyticsEventsController::Init(
    Velmo::Common::User::IUserProgressStream& userProgressStream,
    Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
    ILevelBeginStream& levelBeginStream, ILevelCompleteStream& levelCompleteStream,
    Velmo::Platform::ITelemetryAnalytics& analytics, AttributionIdRefresher& attributionId) {
    _userProgressStream = &userProgressStream;
    _userLanguageSelectedStream = &userLanguageSelectedStream;
    _levelBeginStream = &levelBeginStream;
    _levelCompleteStream = &levelCompleteStream;
    _analytics = &analytics;
    _attributionId = &attributionId;
}

void AnalyticsEventsController::Initialize() {
    _disposable.Add(_userLanguageSelectedStream->Subscribe(
        [this](const std::string& language) { _analytics->SetUserProperty(GameLanguage, language); }));
    // The property takes text, so a progress of 12 is sent as "12".
    _disposable.Add(_userProgressStream->Subscribe(
        [this](int progress) { _analytics->SetUserProperty(DifficulyMax, std::to_string(progress)); }));

    // The balance property is set while the movement passes through, before the event built from
    // that same movement is logged.
    auto currency = User::GetCreditMovement() | Rx::DoOnNext([this](const CreditMovement& movement) {
                        _analytics->SetUserProperty(StockCoins, std::to_string(movement.newStock));
                    }) |
                    Rx::Select(&AnalyticsEvents::VirtualCurrency);
    auto games = Rx::Merge(*_levelBeginStream | Rx::Select(&AnalyticsEvents::GameStarted),
                           *_levelCompleteStream | Rx::Select(&AnalyticsEvents::GameEnded));
    // Merging both sources first gives them a single exit, so no event type can bypass Send.
    _disposable.Add(
        Rx::Merge(currency, games).Subscribe([this](const TelemetryEvent& event) { Send(event); }));
}

void AnalyticsEventsController::Send(const TelemetryEvent& event) {
    // The refresh comes first so that an id which has just become available is already set when
    // this event is logged.
    _attributionId->SetAdid();
    _analytics->LogEvent(event);
}
