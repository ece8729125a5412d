// How much of the screen's height the banner takes (0 to 1), only when it changes, the latest
// replayed to every subscriber. GetSize reads the current share from the SDK directly.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IBannerActuallPercentHeightStream : Velmo::Common::Rx::IObservable<float> {
    virtual float GetSize() const = 0;
};
