/*
 * Connects a view's streams to its intro and navigation. Init stores the inputs, Initialize must
 * follow it and subscribes those that are present, and PlayIntro runs for each change the access
 * stream delivers. The subscriptions are collected in _disposable.
 */
#include "ui/viewmanager/ViewController.h"

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

void ViewController::Init(ICurrentViewAccessStream* currentViewAccessStream,
                          std::vector<Rx::AnimationData>* animations, IViewAccessedStream* viewAccessedStream,
                          IViewBackStream* viewBackStream, IViewNativeBackStream* viewNativeBackStream,
                          ViewBehaviour* viewBehaviour) {
    _currentViewAccessStream = currentViewAccessStream;
    _animations = animations;
    _viewAccessedStream = viewAccessedStream;
    _viewBackStream = viewBackStream;
    _viewNativeBackStream = viewNativeBackStream;
    _viewBehaviour = viewBehaviour;
}

void ViewController::Initialize() {
    if (_currentViewAccessStream != nullptr) {
        _disposable.Add(
            _currentViewAccessStream->Subscribe([this](const ViewChangeData& change) { PlayIntro(change); }));
    }
    if (_viewAccessedStream != nullptr)
        _disposable.Add(_viewAccessedStream->Subscribe(Rx::IgnoreValues<Rx::Unit>()));
    // The values are of no use here, but the subscription is: the stacked back streams do their
    // work in a DoOnNext, which runs only when subscribed.
    if (_viewBackStream != nullptr) _disposable.Add(_viewBackStream->Subscribe(Rx::IgnoreValues<Rx::Unit>()));
    if (_viewNativeBackStream != nullptr)
        _disposable.Add(_viewNativeBackStream->Subscribe(Rx::IgnoreValues<Rx::Unit>()));
}

void ViewController::PlayIntro(const ViewChangeData& change) const {
    if (_animations == nullptr) return;
    // The action travels as text in ViewChangeData, so it is compared with the name of the enum
    // value.
    const bool back = change.action == ViewManager::ActionName(ViewManager::Action::Back);
    const bool ignore = change.action == ViewManager::ActionName(ViewManager::Action::Ignore);
    if (_viewBehaviour != nullptr && _viewBehaviour->NoIntroAnimationOnBack() && back) {
        for (const auto& animation : *_animations) {
            // Position 1 is the end of the clip: the view appears as though its intro had already
            // finished.
            if (animation.HasAnimation()) animation.SampleNormalized(1);
        }
        return;
    }
    // Unlike the back case, nothing is sampled, so the animated objects keep their present state.
    if (_viewBehaviour != nullptr && _viewBehaviour->NoIntroAnimationOnIgnore() && ignore) return;
    for (const auto& animation : *_animations) {
        if (!animation.HasAnimation()) continue;
        animation.Rewind();
        animation.Play();
        // Applies the starting pose at once instead of leaving the old pose until the next
        // animation update.
        animation.animation->Sample();
    }
}

}  // namespace Velmo::ViewManager
