// Base of the rewarded event streams: the SDK event moved to the main thread at once. Some of them
// also take a key press in development builds as the event, so a video's outcome can be played
// by hand.
#pragma once

#include "engine/input/Key.h"
#include "features/adnetwork/SdkEventStream.h"

#include <optional>

namespace Plugins::AdNetwork::Rx {

template <typename T, typename Interface>
class DirectStream : public SdkEventStream<T, Interface> {
protected:
    // In development builds a press of `key` counts as the event, carrying `value`.
    void SimulateWith(bool developmentBuild, Velmo::Engine::Key key, T value = T{}) {
        if (developmentBuild) _key = std::make_pair(key, std::move(value));
    }

private:
    Observable<T> Build() const override {
        auto event = this->SdkEvent();
        if (!_key) return event | Reactive::ObserveOnMainThread();
        auto pressed =
            Reactive::KeyDown(_key->first) | Reactive::Select([value = _key->second](Unit) { return value; });
        return Reactive::Merge(event, pressed) | Reactive::ObserveOnMainThread();
    }

    std::optional<std::pair<Velmo::Engine::Key, T>> _key;
};

}  // namespace Plugins::AdNetwork::Rx
