// One SDK event as a stream: each subscription adds its own handler to the SDK and its disposal
// removes it. The notifications come on the thread that raised the event; the error events carry
// the SDK's error code unchanged.
#pragma once

#include "core/services/IAdNetworkSdk.h"
#include "features/adnetwork/AdNetworkReactive.h"

#include <string>
#include <type_traits>

namespace Plugins::AdNetwork::Rx {

template <typename T>
Observable<T> FromSdkEvent(Velmo::Platform::IAdNetworkSdk& sdk, Velmo::Platform::AdNetworkEvent event) {
    static_assert(std::is_same_v<T, Unit> || std::is_same_v<T, std::string>);
    return Observable<T>::Make([&sdk, event](Observer<T> observer) {
        const auto id = sdk.AddHandler(event, [observer](const std::string& code) {
            if constexpr (std::is_same_v<T, Unit>)
                observer.OnNext(Unit{});
            else
                observer.OnNext(code);
        });
        return Disposable::Create([&sdk, id] { sdk.RemoveHandler(id); });
    });
}

}  // namespace Plugins::AdNetwork::Rx
