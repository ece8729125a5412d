// The banner may always be shown: the default where no other module decides.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SimpleStream.h"
#include "features/banner/IBannerCanBeShownStream.h"

class BannerCanBeShownStream final : public Velmo::Common::Rx::SimpleStream<bool, IBannerCanBeShownStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IBannerCanBeShownStream>;

    void Init();
};
