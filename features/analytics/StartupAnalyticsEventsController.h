// For the whole process: the player's id, the environment and the attribution id on each logged
// player, and the experiment of each fetched configuration.
#pragma once

#include "core/services/ITelemetryAnalytics.h"
#include "core/streams/BaseController.h"
#include "features/analytics/AttributionIdRefresher.h"
#include "game/config/streams/IRemoteConfigFetchedStream.h"
#include "game/user/IUserLoggedStream.h"

class StartupAnalyticsEventsController final : public Velmo::Common::Rx::BaseController {
public:
    static constexpr char Environment[] = "environment";
    static constexpr char Experiment[] = "experiment";
    static constexpr char AttributionAdid[] = "attribution_adid";
    static constexpr char Env[] = "prod";

    // `remoteConfigFetchedStream` is optional.
    void Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              IRemoteConfigFetchedStream* remoteConfigFetchedStream,
              Velmo::Platform::ITelemetryAnalytics& analytics, AttributionIdRefresher& attributionId);
    void Initialize() override;

private:
    Velmo::Common::User::IUserLoggedStream* _userLoggedStream = nullptr;
    IRemoteConfigFetchedStream* _remoteConfigFetchedStream = nullptr;
    Velmo::Platform::ITelemetryAnalytics* _analytics = nullptr;
    AttributionIdRefresher* _attributionId = nullptr;
};
