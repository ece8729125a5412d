// What the debug controllers do with each stream: trace it as "DEBUG : " and the stream's field
// name, and write every value's text (with the error code appended for error streams) to the SDK's
// native log, then show it as a native toast.
#pragma once

#include "core/services/IAdNetworkSdk.h"
#include "features/adnetwork/AdNetworkReactive.h"

#include <string>
#include <type_traits>

namespace Plugins::AdNetwork::Rx::Controllers {

template <typename T>
Disposable LogEvery(IObservable<T>& stream, const std::string& field, std::string text,
                    Velmo::Platform::IAdNetworkSdk& sdk) {
    return (Observable<T>::Ref(stream) | Reactive::Trace("DEBUG : " + field))
        .Subscribe(Observer<T>([&sdk, text = std::move(text)](const T& value) {
            std::string line = text;
            if constexpr (std::is_same_v<T, std::string>) line += value;
            sdk.NativeLog(line);
            sdk.NativeToast(line);
        }));
}

}  // namespace Plugins::AdNetwork::Rx::Controllers
