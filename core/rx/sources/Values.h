// Streams of values known up front: Return, Of, FromVector, Empty, Never and Throw.
// They emit synchronously during Subscribe and stop as soon as the subscriber is ended.
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Observable.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmo::Common::Rx {

namespace detail {

// Builds cold streams: each factory hands Observable::Make a lambda that does the emitting, so the
// sequence starts afresh for every subscription. Return goes through Of and Of through FromVector,
// where a ValuesSink walks the list and then completes. Empty, Never and Throw need no sink: they
// deal with the observer directly, if at all, and return an empty Disposable.
template <typename T>
class ValuesSink final : public Sink<T> {
public:
    using Sink<T>::Sink;
    void Run(const std::vector<T>& values) {
        for (const T& value : values) {
            if (this->Ended()) return;
            this->ForwardNext(value);
        }
        this->ForwardCompleted();
    }
};

}  // namespace detail

template <typename T>
Observable<T> FromVector(std::vector<T> values) {
    // Subscriptions share one immutable vector, so copying the lambda copies a pointer, not the
    // values.
    auto shared = std::make_shared<const std::vector<T>>(std::move(values));
    return Observable<T>::Make([shared](Observer<T> observer) {
        auto sink = std::make_shared<detail::ValuesSink<T>>(std::move(observer));
        sink->Run(*shared);
        return Disposable::Weak(sink);
    });
}

template <typename First, typename... Rest>
auto Of(First first, Rest... rest) {
    using T = std::decay_t<First>;
    // The first argument alone fixes T and the rest are converted to it: Of(1, 2.7) emits the ints
    // 1 and 2.
    return FromVector<T>(std::vector<T>{std::move(first), T(std::move(rest))...});
}

template <typename T>
Observable<std::decay_t<T>> Return(T value) {
    return Of(std::move(value));
}

template <typename T>
Observable<T> Empty() {
    return Observable<T>::Make([](Observer<T> observer) {
        observer.OnCompleted();
        return Disposable::Empty();
    });
}

template <typename T>
Observable<T> Never() {
    return Observable<T>::Make([](Observer<T>) { return Disposable::Empty(); });
}

template <typename T>
Observable<T> Throw(std::exception_ptr error) {
    return Observable<T>::Make([error](Observer<T> observer) {
        observer.OnError(error);
        return Disposable::Empty();
    });
}

// Callers name T, as in Throw<int>(std::runtime_error("x")); E is deduced.
template <typename T, typename E>
requires std::is_base_of_v<std::exception, E> Observable<T> Throw(E error) {
    return Throw<T>(std::make_exception_ptr(std::move(error)));
}

}  // namespace Velmo::Common::Rx
