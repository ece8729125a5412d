// What the player lets the analytics upload: events at all (the "Share usage statistics" switch)
// and, with them, the player's identifiers (advertising consent). Main thread. A change holds for
// every upload from then on, events already waiting to be sent included; the events recorded on
// the machine itself stay as they are.
#pragma once

namespace Velmo::Platform {

class IAnalyticsSharing {
public:
    virtual ~IAnalyticsSharing() = default;
    virtual void ShareUsage(bool share) = 0;
    virtual void ShareIdentity(bool share) = 0;
};

}  // namespace Velmo::Platform
