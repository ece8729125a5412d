// Whether vibration is on: the current setting at once, then every change.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IUserUseVibrationStream : Velmo::Common::Rx::IObservable<bool> {};
