// A unit each time the rating prompt is due.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Rating {

class IPresentRatingPopup : public Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Rating
