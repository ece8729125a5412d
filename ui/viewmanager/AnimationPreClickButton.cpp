/*
 * Puts the animations between a base click and the click that subscribers see. Each base click
 * starts a new PlayThenClick, which blocks, plays and then emits, while Switch drops the run
 * before it. Completion, error and disposal all go through one unblock callback, so each of these
 * endings lifts the block.
 */
#include "ui/viewmanager/AnimationPreClickButton.h"

#include "core/rx/operators/Concat.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/Switch.h"
#include "core/rx/operators/Take.h"
#include "core/rx/sources/Values.h"
#include "ui/widgets/ButtonClickStream.h"

#include <memory>

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

AnimationPreClickButton::AnimationPreClickButton(Settings settings)
    : _preClickAnimation(std::move(settings.preClickAnimation)),
      _disableButtonDuringAnimation(settings.disableButtonDuringAnimation),
      _disableRaycast(settings.disableRaycast),
      _viewManager(settings.viewManager) {}

Rx::Observable<Rx::Unit> AnimationPreClickButton::GetBaseObservable() {
    return ClickEventsOf(*this);
}

Rx::Observable<Rx::Unit> AnimationPreClickButton::OnClickAsObservable() {
    // With no animations the clicks pass straight through, which also keeps PlayAll from running
    // on an empty list.
    if (_preClickAnimation.empty()) return GetBaseObservable();
    const Engine::Ref<Engine::Button> self(this);
    // The button may be gone when a click arrives; the run is then empty and yields no click.
    return GetBaseObservable() | Rx::Select([self](Rx::Unit) {
               auto* button = static_cast<AnimationPreClickButton*>(self.Get());
               return button != nullptr ? button->PlayThenClick() : Rx::Empty<Rx::Unit>();
           }) |
           Rx::Switch();
}

Rx::Observable<Rx::Unit> AnimationPreClickButton::PlayThenClick() {
    const Engine::Ref<Engine::Button> self(this);
    return Rx::Observable<Rx::Unit>::Create([self](Rx::Observer<Rx::Unit> observer) {
        auto* button = static_cast<AnimationPreClickButton*>(self.Get());
        if (button == nullptr) return Rx::Disposable::Empty();
        button->Block();
        // Shared by the copies of `unblock`, so that it works once per run: disposal after a
        // finished run must not lift a block set by something else since.
        auto blocked = std::make_shared<bool>(true);
        auto unblock = [self, blocked] {
            if (!std::exchange(*blocked, false)) return;
            if (auto* live = static_cast<AnimationPreClickButton*>(self.Get())) live->Unblock();
        };
        auto subscription = button->PlayAll().Subscribe(Rx::Observer<Rx::Unit>(
            [unblock, observer](Rx::Unit) {
                // Input comes back before the click goes out, so a block that a subscriber sets in
                // response stays.
                unblock();
                observer.OnNext(Rx::unit);
                observer.OnCompleted();
            },
            [unblock, observer](std::exception_ptr error) {
                unblock();
                observer.OnError(error);
            }));
        return Rx::Disposable::Create([subscription, unblock]() mutable {
            subscription.Dispose();
            unblock();
        });
    });
}

Rx::Observable<Rx::Unit> AnimationPreClickButton::PlayAll() const {
    std::vector<Rx::Observable<Rx::Unit>> waits;
    // The animations all start together here; only the waiting below is in sequence.
    for (const auto& animation : _preClickAnimation) {
        animation.Rewind();
        animation.Play();
        waits.push_back(animation.WhilePlayingAsObservable());
    }
    // Each wait gives one unit, so three animations give three and Skip(2) passes the last. The
    // list must not be empty, or count - 1 would wrap around.
    const auto count = waits.size();
    return Rx::FromVector(std::move(waits)) | Rx::Concat() | Rx::Skip(count - 1);
}

void AnimationPreClickButton::Block() {
    if (_disableButtonDuringAnimation) SetEnabled(false);
    if (_disableRaycast && _viewManager != nullptr) _viewManager->SetRaycastEnabled(false);
}

void AnimationPreClickButton::Unblock() {
    if (_disableButtonDuringAnimation) SetEnabled(true);
    if (_disableRaycast && _viewManager != nullptr) _viewManager->SetRaycastEnabled(true);
}

}  // namespace Velmo::ViewManager
