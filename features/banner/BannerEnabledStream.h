// Banner ads are on: the default where no other module decides.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/streams/RepeatableStream.h"
#include "features/banner/IBannerEnabledStream.h"

class BannerEnabledStream final : public Velmo::Common::Rx::RepeatableStream<bool, IBannerEnabledStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IBannerEnabledStream>;

    void Init(Velmo::Common::Rx::CompositeDisposable& disposable);
};
