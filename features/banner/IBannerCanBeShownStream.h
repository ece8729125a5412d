// Whether the banner may be shown now: true once to each subscriber, then completes.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IBannerCanBeShownStream : Velmo::Common::Rx::IObservable<bool> {};
