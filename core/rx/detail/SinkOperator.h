// An operator whose whole behaviour is its sink S<T> (values of type T in and out), built
// with the given arguments after the downstream observer.
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"

#include <type_traits>

namespace Velmo::Common::Rx::detail {

template <template <typename> typename S, typename... Args>
auto SinkOperator(Args... args) {
    return MakeOperator([args...](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        return Observable<T>::Make([source, args...](Observer<T> observer) {
            return SubscribeSink<S<T>>(source, std::move(observer), args...);
        });
    });
}

}  // namespace Velmo::Common::Rx::detail
