// Whether the machine has a way out to a network, as the ad events report their connexion. A
// desktop has no carrier network: a route is a local-area one.
#pragma once

namespace Velmo::Platform {

class INetworkRoute {
public:
    virtual ~INetworkRoute() = default;
    virtual bool HasRoute() = 0;
};

}  // namespace Velmo::Platform
