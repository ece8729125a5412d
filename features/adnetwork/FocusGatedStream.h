// Base of the banner and interstitial event streams: the SDK event, moved to the main thread, each
// value held until the first frame at which the player can reach the game (checked when it arrives,
// then once a frame) and released in arrival order, each after the one before it. The pipeline is
// built on the first subscription; every subscriber has its own SDK handler.
#pragma once

#include "engine/input/ApplicationFocus.h"
#include "features/adnetwork/AdNetworkSdkEvent.h"

namespace Plugins::AdNetwork::Rx {

template <typename T, typename Interface>
class FocusGatedStream : public Interface {
public:
    Disposable Subscribe(Observer<T> observer) override {
        if (!_pipeline) _pipeline = Build();
        return _pipeline.Subscribe(std::move(observer));
    }

protected:
    void Setup(Velmo::Platform::IAdNetworkSdk& sdk, Velmo::Platform::AdNetworkEvent event) {
        _sdk = &sdk;
        _event = event;
    }

private:
    static Observable<T> WhenFocused(T value) {
        using Velmo::Engine::ApplicationFocus;
        if (ApplicationFocus::HasFocus()) return Reactive::Return(std::move(value));
        return Reactive::EveryFrame() | Reactive::Where([](Unit) { return ApplicationFocus::HasFocus(); }) |
               Reactive::Take(1) | Reactive::Select([value = std::move(value)](Unit) { return value; });
    }

    Observable<T> Build() const {
        return FromSdkEvent<T>(*_sdk, _event) | Reactive::ObserveOnMainThread() |
               Reactive::Select(
                   [](const T& value) { return Reactive::Defer([value] { return WhenFocused(value); }); }) |
               Reactive::Concat();
    }

    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
    Velmo::Platform::AdNetworkEvent _event{};
    Observable<T> _pipeline;
};

}  // namespace Plugins::AdNetwork::Rx
