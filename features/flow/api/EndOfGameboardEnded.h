// Plays the end-of-game animation each time the end-of-game view is entered and emits when it
// has finished.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/AnimationData.h"
#include "core/streams/AnimationDelayedStream.h"
#include "game/flow/IEndOfGameboardEnded.h"

namespace Velmo::ViewManager {
class IViewChangedStream;
}

class EndOfGameboardEnded final
    : public Velmo::Common::Rx::AnimationDelayedStream<Velmo::Common::Rx::Unit, IEndOfGameboardEnded> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IEndOfGameboardEnded>;

    void Init(Velmo::Common::DI::Id<"EndOfGameAnimation", Velmo::Common::Rx::AnimationData&> animation,
              Velmo::ViewManager::IViewChangedStream& viewChangedStream);
};
