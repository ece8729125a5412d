/*
 * Supplies a constant true, so this condition never holds the banner back.
 */
#include "features/banner/BannerCanBeShownStream.h"

#include "core/rx/sources/Values.h"

namespace Rx = Velmo::Common::Rx;

void BannerCanBeShownStream::Init() {
    SetObservable(Rx::Return(true));
}
