// A button whose click counts only after short animations have played (a press bounce before a
// screen changes). While they play, the button and, through the view manager, all input can be
// blocked; a newer click restarts them, so a burst of clicks counts once. Each subscriber to
// OnClickAsObservable plays the animations for itself: subscribe once.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "core/streams/AnimationData.h"
#include "engine/ui/Button.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/widgets/IClickStreamButton.h"

#include <vector>

namespace Velmo::ViewManager {

class AnimationPreClickButton : public Engine::Button, public IClickStreamButton {
public:
    struct Settings {
        std::vector<Common::Rx::AnimationData> preClickAnimation;
        bool disableButtonDuringAnimation = true;
        bool disableRaycast = true;
        ViewManager* viewManager = nullptr;
    };

    AnimationPreClickButton() = default;
    explicit AnimationPreClickButton(Settings settings);

    Common::Rx::Observable<Common::Rx::Unit> OnClickAsObservable() override;
    // For scenes that make the manager after their buttons.
    void SetViewManager(ViewManager* viewManager) { _viewManager = viewManager; }

protected:
    // The clicks that start the animations: the button's own click events.
    virtual Common::Rx::Observable<Common::Rx::Unit> GetBaseObservable();

private:
    // Blocks what the settings say, plays the animations and ends with one unit once all have
    // stopped; ended early (a newer click), it unblocks too.
    Common::Rx::Observable<Common::Rx::Unit> PlayThenClick();
    // Rewinds and plays every animation; one unit once the last of them has stopped.
    Common::Rx::Observable<Common::Rx::Unit> PlayAll() const;
    void Block();
    void Unblock();

    std::vector<Common::Rx::AnimationData> _preClickAnimation;
    bool _disableButtonDuringAnimation = true;
    bool _disableRaycast = true;
    ViewManager* _viewManager = nullptr;
};

}  // namespace Velmo::ViewManager
