// The hint bindings the user installer runs in its place of the binding order: the spending
// stream (when the scene asks for it) and the shared form of the button clicks.
#pragma once

#include "core/di/IInstaller.h"

class UserUsedHintsInstaller final : public Velmo::Common::DI::IInstaller {
public:
    void InstallBindings(Velmo::Common::DI::Container& container) override;
};

class SimpleUserWantsToUseHintInstaller final : public Velmo::Common::DI::IInstaller {
public:
    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
