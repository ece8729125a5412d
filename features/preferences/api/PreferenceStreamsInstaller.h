// Binds the preference streams: the language chosen and applied, sound on, vibration on.
#pragma once

#include "core/di/IInstaller.h"

class PreferenceStreamsInstaller final : public Velmo::Common::DI::IInstaller {
public:
    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
