// Who asked for a rewarded video and what it pays: carried by every rewarded-video request.
#pragma once

#include <cstdint>
#include <string>

namespace Plugins::AdNetwork::Rx {

struct RewardedAdSourceType {
    // Also the object id of the credit movement and of the analytics events.
    std::string source;
    // True when the rewarded view's own flow handles the outcome, false when the requester does.
    bool simpleFlow = false;
    bool shouldOverrideAmount = false;
    // Used instead of the configured bonus when shouldOverrideAmount is set; 0 pays nothing.
    std::int32_t overrideAmount = 0;

    friend bool operator==(const RewardedAdSourceType&, const RewardedAdSourceType&) = default;
};

}  // namespace Plugins::AdNetwork::Rx
