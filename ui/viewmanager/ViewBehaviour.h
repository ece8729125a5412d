// The behaviour of one view, on its root object: how the view asks to be shown (with or without
// a capture of the screen it replaces), which raycasters carry its input, and what it does when
// shown: cross-fade from the capture (a colour fade, or an animation over it) and refresh its
// localised texts. Derived views add to ShowView and HideView.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/subjects/Subject.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "ui/viewmanager/View.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/widgets/LocalizedLabel.h"

#include <vector>

namespace Velmo::ViewManager {

class ViewBehaviour : public Engine::Component, public Engine::Trackable {
public:
    struct Settings {
        std::vector<LocalizedLabel*> toLocalizeOnShow;
        std::vector<Engine::GraphicRaycaster*> raycasters;
        // Shows the previous screen while this one fades in; none: no capture is taken.
        Engine::Image* capture = nullptr;
        Engine::Color colorTo = Engine::Color::White();
        float duration = 0;
        // Played over the capture instead of the colour fade.
        Engine::AnimationPlayer* captureAnimation = nullptr;
        bool filterUncaptured = false;
        bool noNewCaptureOnBack = false;
        bool noIntroAnimationOnBack = false;
        bool noIntroAnimationOnIgnore = false;
    };

    ViewBehaviour() = default;
    explicit ViewBehaviour(Settings settings);

    void Init(ViewManager& manager);

    bool HasCapture() const { return _capture.Get() != nullptr; }
    Engine::Image* Capture() const { return _capture.Get(); }
    // The capture the image shows now, if any.
    const std::shared_ptr<Engine::RenderTexture>& ShownCapture() const { return _shownCapture; }
    // This view's index in the manager's table; -1 before injection or when not in it.
    int ViewId() const;
    bool NoIntroAnimationOnBack() const { return _noIntroAnimationOnBack; }
    bool NoIntroAnimationOnIgnore() const { return _noIntroAnimationOnIgnore; }

    // A back step into a view that keeps its capture on back takes no new one.
    void AskShowView(ViewManager::Action action);
    void SetRaycastEnabled(bool enabled);

    virtual void ShowView(const View& viewFrom, ViewManager& manager);
    virtual void HideView(const View& viewTo, ViewManager& manager);

    void ApplyCrossFade(ViewManager& manager);
    void ApplyCrossFadeColor(ViewManager& manager);
    void ApplyCrossFadeAnimation(ViewManager& manager);
    void ApplyLocalization();

    // One unit when the component is destroyed, then the end.
    Common::Rx::Observable<Common::Rx::Unit> OnDestroyAsObservable() const {
        return _destroyed.AsObservable();
    }

protected:
    void OnDestroy() override;

    ViewManager* viewManager = nullptr;

private:
    void ShowCapture(std::shared_ptr<Engine::RenderTexture> capture);

    std::vector<LocalizedLabel*> _toLocalizeOnShow;
    std::vector<Engine::GraphicRaycaster*> _raycasters;
    Engine::Ref<Engine::Image> _capture;
    Engine::Color _colorTo = Engine::Color::White();
    float _duration = 0;
    Engine::AnimationPlayer* _captureAnimation = nullptr;
    bool _filterUncaptured = false;
    bool _noNewCaptureOnBack = false;
    bool _noIntroAnimationOnBack = false;
    bool _noIntroAnimationOnIgnore = false;
    std::shared_ptr<Engine::RenderTexture> _shownCapture;
    Common::Rx::Subject<Common::Rx::Unit> _destroyed;
};

}  // namespace Velmo::ViewManager
