// What of the player's events may leave the machine: nothing, events without anything that
// identifies the player, or events with the player id and the attribution id.
#pragma once

#include "game/analytics/AnalyticsRecord.h"

#include <string_view>

namespace Velmo::Platform {

using Common::Analytics::AnalyticsRecord;

struct AnalyticsSharing {
    bool usage = false;
    bool identity = false;

    static constexpr AnalyticsSharing Everything() { return {true, true}; }
    // The user properties that describe the game, not who plays it. Without identity an uploaded
    // record keeps only these, so an identifier added later stays on the machine by default.
    static bool IsAnonymousProperty(std::string_view key);
    // `record` as it may be uploaded: unless identity is shared, without the player id and with
    // only the anonymous user properties.
    AnalyticsRecord ForUpload(AnalyticsRecord record) const;

    bool operator==(const AnalyticsSharing&) const = default;
};

}  // namespace Velmo::Platform
