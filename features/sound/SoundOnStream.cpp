/*
 * Backs the preference stream with one constant value, true.
 */
#include "features/sound/SoundOnStream.h"

#include "core/rx/Rx.h"

namespace Rx = Velmo::Common::Rx;

SoundOnStream::SoundOnStream() {
    SetObservable(Rx::Return(true));
}
