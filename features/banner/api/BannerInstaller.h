// Binds the banner group: its controller, the default enabled and can-be-shown streams (unless
// another module provides them) and the banner height stream.
#pragma once

#include "core/di/IInstaller.h"

class BannerInstaller final : public Velmo::Common::DI::IInstaller {
public:
    explicit BannerInstaller(bool useDirectBannerStream = true)
        : _useDirectBannerStream(useDirectBannerStream) {}

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    bool _useDirectBannerStream;
};
