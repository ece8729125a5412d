// Binds the settings screen's outward actions: contact, rate, share and more games, and the
// banner's word when an address cannot be opened. They need the buttons "ButtonContact",
// "ButtonRateMe" (a list), "ButtonShare" and "ButtonOtherApps", the application configuration,
// an IOpenAddress and the notification banner.
#pragma once

#include "core/di/IInstaller.h"

namespace Velmo::Common::Contact {

class ContactControllersInstaller final : public DI::IInstaller {
public:
    void InstallBindings(DI::Container& container) override;
};

}  // namespace Velmo::Common::Contact
