// Base of the banner and interstitial event streams: the SDK event, moved to the main thread, each
// value held at the focus gate until the first frame at which the player can reach the game and
// released in arrival order, each after the one before it. The pipeline is built on the first
// subscription; every subscriber has its own SDK handler.
#pragma once

#include "features/adnetwork/AdNetworkSdkEvent.h"
#include "features/adnetwork/FocusGate.h"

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
        return Reactive::Create<T>([value = std::move(value)](Observer<T> observer) {
            return FocusGate::Hold([observer, value] {
                observer.OnNext(value);
                observer.OnCompleted();
            });
        });
    }

    Observable<T> Build() const {
        return FromSdkEvent<T>(*_sdk, _event) | Reactive::ObserveOnMainThread() |
               Reactive::Select([](const T& value) { return WhenFocused(value); }) | Reactive::Concat();
    }

    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
    Velmo::Platform::AdNetworkEvent _event{};
    Observable<T> _pipeline;
};

}  // namespace Plugins::AdNetwork::Rx
