/*
 * Reports who is playing and under which setup. Each logged user sets the user id, then the
 * environment, then the attribution id through the shared refresher, and each fetched
 * configuration sets the experiment. Init must run before Initialize.
 */
#include "features/analytics/StartupAnalyticsEventsController.h"

#include "core/rx/Rx.h"
#include "features/analytics/AttributionIdRefresher.h"
#include "game/config/streams/IRemoteConfigFetchedStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"

using Velmo::Common::User::User;

void StartupAnalyticsEventsController::Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                                            IRemoteConfigFetchedStream* remoteConfigFetchedStream,
                                            Velmo::Platform::ITelemetryAnalytics& analytics,
                                            AttributionIdRefresher& attributionId) {
    _userLoggedStream = &userLoggedStream;
    _remoteConfigFetchedStream = remoteConfigFetchedStream;
    _analytics = &analytics;
    _attributionId = &attributionId;
}

void StartupAnalyticsEventsController::Initialize() {
    _disposable.Add(_userLoggedStream->Subscribe([this](const std::shared_ptr<User>& user) {
        _analytics->SetUserId(user->Guid());
        _analytics->SetUserProperty(Environment, Env);
        // The refresher remembers the last id, so logging in again with an unchanged id sends
        // nothing more.
        _attributionId->SetAdid();
    }));
    // Returning only after the first subscription means that a missing configuration stream costs
    // the experiment property and nothing else.
    if (_remoteConfigFetchedStream == nullptr) return;
    _disposable.Add(
        _remoteConfigFetchedStream->Subscribe([this](const std::shared_ptr<const IRemoteConfig>& config) {
            // The stream can deliver a null configuration, in which case the previous experiment
            // value stays.
            if (config) _analytics->SetUserProperty(Experiment, config->UserExperiment());
        }));
}
