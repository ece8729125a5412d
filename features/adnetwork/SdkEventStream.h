// Base of the ad network's event streams: one SDK event, with the pipeline a derived stream builds
// on it made on the first subscription; every subscriber has its own SDK handler.
#pragma once

#include "features/adnetwork/AdNetworkSdkEvent.h"

namespace Plugins::AdNetwork::Rx {

template <typename T, typename Interface>
class SdkEventStream : public Interface {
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
    // The event as the SDK raises it, on the SDK's thread.
    Observable<T> SdkEvent() const { return FromSdkEvent<T>(*_sdk, _event); }
    virtual Observable<T> Build() const = 0;

private:
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
    Velmo::Platform::AdNetworkEvent _event{};
    Observable<T> _pipeline;
};

}  // namespace Plugins::AdNetwork::Rx
