/*
 * Carries a view's request to be shown to the manager, and later its reaction to being shown.
 * AskShowView settles whether the old screen is captured and calls GoToView; ShowView then
 * cross-fades from the manager's previous texture and refreshes the labels. Without a capture
 * image both the request for a capture and the cross-fade drop out.
 */
#include "ui/viewmanager/ViewBehaviour.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Velmo::ViewManager {

ViewBehaviour::ViewBehaviour(Settings settings)
    : _toLocalizeOnShow(std::move(settings.toLocalizeOnShow)),
      _raycasters(std::move(settings.raycasters)),
      _capture(settings.capture),
      _colorTo(settings.colorTo),
      _duration(settings.duration),
      _captureAnimation(settings.captureAnimation),
      _filterUncaptured(settings.filterUncaptured),
      _noNewCaptureOnBack(settings.noNewCaptureOnBack),
      _noIntroAnimationOnBack(settings.noIntroAnimationOnBack),
      _noIntroAnimationOnIgnore(settings.noIntroAnimationOnIgnore) {}

void ViewBehaviour::Init(ViewManager& manager) {
    // Until this runs, ViewId gives -1 and AskShowView only logs an error.
    viewManager = &manager;
}

int ViewBehaviour::ViewId() const {
    return viewManager == nullptr ? -1 : viewManager->GetViewIndex(*this);
}

void ViewBehaviour::AskShowView(ViewManager::Action action) {
    if (viewManager == nullptr) {
        Engine::Log::Error("{0} asked to be shown before it was injected", Owner().Path());
        return;
    }
    // With a capture image and _noNewCaptureOnBack set, Back gives false and other actions give
    // true. Without an image the result is false for all actions.
    const bool captureOldView = HasCapture() && (action != ViewManager::Action::Back || !_noNewCaptureOnBack);
    viewManager->GoToView(*this, action, captureOldView, _filterUncaptured);
}

void ViewBehaviour::SetRaycastEnabled(bool enabled) {
    for (auto* raycaster : _raycasters) raycaster->SetEnabled(enabled);
}

void ViewBehaviour::ShowView(const View&, ViewManager& manager) {
    ApplyCrossFade(manager);
    ApplyLocalization();
}

void ViewBehaviour::HideView(const View&, ViewManager&) {}

void ViewBehaviour::ApplyCrossFade(ViewManager& manager) {
    if (!HasCapture()) return;
    if (_captureAnimation != nullptr) {
        ApplyCrossFadeAnimation(manager);
    } else {
        ApplyCrossFadeColor(manager);
    }
}

void ViewBehaviour::ApplyCrossFadeColor(ViewManager& manager) {
    auto capture = manager.GetPreviousRenderedTexture();
    // With no texture the image and the capture it already shows stay as they are. The animation
    // path differs: it clears the sprite and plays anyway.
    if (!capture) return;
    ShowCapture(std::move(capture));
    Engine::Image& image = *_capture.Get();
    // A fade still running from an earlier entry would fight the new one.
    if (Engine::TweenRunner::HasCurrent())
        Engine::TweenRunner::Current().Kill(static_cast<Engine::Graphic*>(&image));
    // Resets the start colour, since an earlier fade leaves the image at or on the way to
    // _colorTo.
    image.color = Engine::Color::White();
    Engine::Tweens::ColorTo(image, _colorTo, _duration);
}

void ViewBehaviour::ApplyCrossFadeAnimation(ViewManager& manager) {
    ShowCapture(manager.GetPreviousRenderedTexture());
    _captureAnimation->Rewind();
    _captureAnimation->Play();
}

void ViewBehaviour::ApplyLocalization() {
    for (auto* label : _toLocalizeOnShow) label->OnLocalize();
}

void ViewBehaviour::OnDestroy() {
    // The value has to go out before the completion, as a completed subject delivers nothing more.
    _destroyed.OnNext(Common::Rx::unit);
    _destroyed.OnCompleted();
}

void ViewBehaviour::ShowCapture(std::shared_ptr<Engine::RenderTexture> capture) {
    // Holds a share of the texture while it is the one shown; the next call gives up the share in
    // the former one.
    _shownCapture = std::move(capture);
    if (auto* image = _capture.Get())
        image->sprite = _shownCapture ? _shownCapture->AsSprite() : Engine::Sprite{};
}

}  // namespace Velmo::ViewManager
