// The end of an end-of-level step that has no screen of its own yet: it ends one frame after its
// view is shown, so the sequence goes on. The frame keeps the step's end out of the notification
// that showed the view. Replaced by the reward and scenery screens when they are composed.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SimpleStream.h"
#include "game/flow/ICreditsRewardEnded.h"
#include "game/flow/INewScenaryEnded.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace ViewStepEndedDetail {
Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> EndsWhenShown(
    Velmo::ViewManager::IViewChangedStream& views, int view);
}

class CreditsRewardEnded final
    : public Velmo::Common::Rx::SimpleStream<Velmo::Common::Rx::Unit, ICreditsRewardEnded> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<ICreditsRewardEnded>;
    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream);
};

class NewScenaryEnded final
    : public Velmo::Common::Rx::SimpleStream<Velmo::Common::Rx::Unit, INewScenaryEnded> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<INewScenaryEnded>;
    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream);
};
