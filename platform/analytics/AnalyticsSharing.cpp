/*
 * Strips a record of what may identify the player, unless identity is shared. The usage choice is
 * not looked at here, so callers test it themselves.
 */
#include "platform/analytics/AnalyticsSharing.h"

#include <algorithm>
#include <array>

namespace Velmo::Platform {

namespace {

constexpr std::array<std::string_view, 6> AnonymousProperties = {
    "difficulty_max", "environment", "experiment", "game_language", "gdpr", "stock_coins"};

}  // namespace

bool AnalyticsSharing::IsAnonymousProperty(std::string_view key) {
    return std::find(AnonymousProperties.begin(), AnonymousProperties.end(), key) !=
           AnonymousProperties.end();
}

AnalyticsRecord AnalyticsSharing::ForUpload(AnalyticsRecord record) const {
    if (identity) return record;
    record.userId.clear();
    // A property outside the list goes: with "experiment" and an unlisted key, only "experiment"
    // remains.
    std::erase_if(record.userProperties,
                  [](const auto& property) { return !IsAnonymousProperty(property.first); });
    return record;
}

}  // namespace Velmo::Platform
