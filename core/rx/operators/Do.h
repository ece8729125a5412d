// Side-effect taps that pass every notification through unchanged: Do / DoOnNext /
// DoOnError / DoOnCompleted run before the notification goes on; DoOnSubscribe runs when a
// subscriber arrives, before the source is subscribed. A throwing side effect becomes the
// stream's error.
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx {

namespace detail {

// Runs handlers in front of the downstream observer, one DoSink per subscriber. Do fills missing
// error and completion handlers with ones that do nothing, and the single-purpose taps call Do
// with such fillers for the rest. DoOnSubscribe needs no sink: it runs its function and passes the
// observer straight to the source.
struct IgnoreValue {
    template <typename T>
    void operator()(const T&) const {}
};
// Unlike RethrowError, this does nothing, so the error goes on to the downstream observer, which
// decides how to handle it.
struct IgnoreError {
    void operator()(std::exception_ptr) const {}
};

template <typename T, typename NextFn, typename ErrorFn, typename CompletedFn>
class DoSink final : public Sink<T>, public IObserver<T> {
public:
    // The handlers are copied, so state held inside a handler starts afresh for each subscriber,
    // while state captured by reference is shared.
    DoSink(Observer<T> downstream, const NextFn& onNext, const ErrorFn& onError,
           const CompletedFn& onCompleted)
        : Sink<T>(std::move(downstream)), _onNext(onNext), _onError(onError), _onCompleted(onCompleted) {}

    void OnNext(const T& value) override {
        // Checked before the handler too, so that no side effect runs after the end.
        if (this->Ended()) return;
        if (this->Guarded([&] { _onNext(value); })) this->ForwardNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (this->Ended()) return;
        // If the handler throws, the original error is not forwarded; the thrown one takes its
        // place.
        if (this->Guarded([&] { _onError(error); })) this->ForwardError(error);
    }
    void OnCompleted() override {
        if (this->Ended()) return;
        if (this->Guarded([&] { _onCompleted(); })) this->ForwardCompleted();
    }

private:
    NextFn _onNext;
    ErrorFn _onError;
    CompletedFn _onCompleted;
};

}  // namespace detail

template <typename OnNext, typename OnError = detail::IgnoreError,
          typename OnCompleted = detail::IgnoreCompleted>
auto Do(OnNext onNext, OnError onError = {}, OnCompleted onCompleted = {}) {
    return detail::MakeOperator([onNext, onError, onCompleted](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        using S = detail::DoSink<T, OnNext, OnError, OnCompleted>;
        return Observable<T>::Make([source, onNext, onError, onCompleted](Observer<T> observer) {
            return detail::SubscribeSink<S>(source, std::move(observer), onNext, onError, onCompleted);
        });
    });
}

template <typename OnNext>
auto DoOnNext(OnNext onNext) {
    return Do(std::move(onNext));
}

template <typename OnError>
auto DoOnError(OnError onError) {
    return Do(detail::IgnoreValue{}, std::move(onError));
}

template <typename OnCompleted>
auto DoOnCompleted(OnCompleted onCompleted) {
    return Do(detail::IgnoreValue{}, detail::IgnoreError{}, std::move(onCompleted));
}

template <typename OnSubscribe>
auto DoOnSubscribe(OnSubscribe onSubscribe) {
    return detail::MakeOperator([onSubscribe](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        // Here the function is kept in the stream itself, so a mutable lambda that counts its
        // calls gives 1, then 2 for a second subscriber.
        return Observable<T>::Make([source, onSubscribe](Observer<T> observer) mutable {
            onSubscribe();
            return source.Subscribe(std::move(observer));
        });
    });
}

}  // namespace Velmo::Common::Rx
