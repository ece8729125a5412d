// Binds the application-wide UserLoggedStream, so that IUserLoggedStream and IUserLogger are one
// object for the whole run. Run as a sub-installer of the application installer.
#pragma once

#include "core/di/IInstaller.h"

namespace Velmo::Common::User {

class LoggedUserInstaller final : public DI::IInstaller {
public:
    void InstallBindings(DI::Container& container) override;
};

}  // namespace Velmo::Common::User
