// The ad mediation SDK's consent call: whether the player lets ad partners personalise ads.
#pragma once

namespace Velmo::Platform {

class IAdConsent {
public:
    virtual ~IAdConsent() = default;
    virtual void SetConsent(bool accepted) = 0;
};

}  // namespace Velmo::Platform
