/*
 * Supplies a constant true through a repeatable stream whose lifetime follows the given
 * disposable.
 */
#include "features/banner/BannerEnabledStream.h"

#include "core/rx/sources/Values.h"

namespace Rx = Velmo::Common::Rx;

void BannerEnabledStream::Init(Rx::CompositeDisposable& disposable) {
    SetDisposable(disposable);
    SetObservable(Rx::Return(true));
}
