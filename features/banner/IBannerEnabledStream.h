// Whether banner ads are enabled, replayed to every subscriber.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IBannerEnabledStream : Velmo::Common::Rx::IObservable<bool> {};
