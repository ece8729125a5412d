// When the game's two popup spaces are ready. Space 0, the start screen: at each entry into the
// splash view, with input blocked for a frame; the first entry waits for the splash animation
// to end first. Space 1, the board: 400 ms after each level begin but the first.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/AnimationData.h"
#include "core/streams/SharedStream.h"
#include "engine/loop/Scheduler.h"
#include "game/flow/ILevelBeginStream.h"
#include "ui/popups/IPopupSpaceReady.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/ViewManager.h"

namespace Popups {

class PopupSpaceReadyStream final : public Velmo::Common::Rx::SharedStream<int, IPopupSpaceReady> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IPopupSpaceReady>;

    static constexpr int SplashSpace = 0;
    static constexpr int GameboardSpace = 1;
    static constexpr Velmo::Engine::Duration LevelBeginDelay = std::chrono::milliseconds(400);

    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream, ILevelBeginStream& levelBeginStream,
              Velmo::ViewManager::ViewManager& viewManager,
              Velmo::Common::DI::Id<"SplashAnimation", Velmo::Common::Rx::AnimationData> splashAnimation);
};

}  // namespace Popups
