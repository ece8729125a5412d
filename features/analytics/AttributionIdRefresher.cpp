/*
 * Asks the attribution service for its id on each call and forwards it only when it is non-empty
 * and differs from the last one sent.
 */
#include "features/analytics/AttributionIdRefresher.h"

void AttributionIdRefresher::Init(Velmo::Platform::IAttribution& attribution,
                                  Velmo::Platform::ITelemetryAnalytics& analytics) {
    _attribution = &attribution;
    _analytics = &analytics;
}

void AttributionIdRefresher::SetAdid() {
    std::string adid = _attribution->DeviceId();
    // An unset optional equals no string, so the first non-empty id gets through.
    if (adid.empty() || adid == _SAVED_ADID) return;
    _SAVED_ADID = adid;
    _analytics->SetUserProperty(AttributionAdid, adid);
}
