// Plays the new-scenery animation each time the new-scenery view is entered and emits when it has
// finished. The theme changes on the same entry, elsewhere.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/AnimationData.h"
#include "core/streams/AnimationDelayedStream.h"
#include "game/flow/INewScenaryEnded.h"

namespace Velmo::ViewManager {
class IViewChangedStream;
}

class NewScenaryEnded final
    : public Velmo::Common::Rx::AnimationDelayedStream<Velmo::Common::Rx::Unit, INewScenaryEnded> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<INewScenaryEnded>;

    void Init(Velmo::Common::DI::Id<"NewScenaryAnimation", Velmo::Common::Rx::AnimationData&> animation,
              Velmo::ViewManager::IViewChangedStream& viewChangedStream);
};
