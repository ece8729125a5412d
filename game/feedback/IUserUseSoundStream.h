// The sound preference: true while the player wants sound. A subscriber hears the current setting
// at once, then every change.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IUserUseSoundStream : Velmo::Common::Rx::IObservable<bool> {};
