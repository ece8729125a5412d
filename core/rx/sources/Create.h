// Streams made from a subscribe function: Create (the function may emit later, from a callback
// or a frame routine) and Defer (the stream is chosen when subscribed).
#pragma once

#include "core/rx/observable/Observable.h"
#include "core/rx/observable/Pipe.h"

#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx {

template <typename T, typename SubscribeFn>
Observable<T> Create(SubscribeFn subscribe) {
    return Observable<T>::Create(std::move(subscribe));
}

// Calls `factory()` for each subscriber and subscribes to the stream it returns.
template <typename Factory>
auto Defer(Factory factory) {
    using Source = ObservableOf<std::invoke_result_t<Factory&>>;
    using T = typename Source::ValueType;
    return Observable<T>::Make([factory = std::move(factory)](Observer<T> observer) mutable {
        return From(factory()).Subscribe(std::move(observer));
    });
}

}  // namespace Velmo::Common::Rx
