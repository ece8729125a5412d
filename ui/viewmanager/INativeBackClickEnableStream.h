// Whether the device back key is honoured now: the latest value at once, then every change.
// Fed with the view manager's input blocking.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/IObserver.h"

namespace Velmo::Android {

class INativeBackClickEnableStream : public Common::Rx::IObservable<bool>,
                                     public Common::Rx::IObserver<bool> {};

}  // namespace Velmo::Android
