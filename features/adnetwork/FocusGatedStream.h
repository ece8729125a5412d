// Base of the banner and interstitial event streams: the SDK event, moved to the main thread, each
// value held at the focus gate until the first frame at which the player can reach the game and
// released in arrival order, each after the one before it.
#pragma once

#include "features/adnetwork/FocusGate.h"
#include "features/adnetwork/SdkEventStream.h"

namespace Plugins::AdNetwork::Rx {

template <typename T, typename Interface>
class FocusGatedStream : public SdkEventStream<T, Interface> {
private:
    static Observable<T> WhenFocused(T value) {
        return Reactive::Create<T>([value = std::move(value)](Observer<T> observer) {
            return FocusGate::Hold([observer, value] {
                observer.OnNext(value);
                observer.OnCompleted();
            });
        });
    }

    Observable<T> Build() const override {
        return this->SdkEvent() | Reactive::ObserveOnMainThread() |
               Reactive::Select([](const T& value) { return WhenFocused(value); }) | Reactive::Concat();
    }
};

}  // namespace Plugins::AdNetwork::Rx
