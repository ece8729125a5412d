// A shared handle on an observer, made from an implementation or from handler lambdas:
// source.Subscribe([](int v) { ... }) or source.Subscribe({onNext, onError, onCompleted}).
// Without an error handler an error is rethrown to whoever raised it, as an unhandled
// exception would be.
#pragma once

#include "core/rx/observable/IObserver.h"

#include <cassert>
#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>

namespace Velmo::Common::Rx {

template <typename T>
class Observer;

namespace detail {

struct RethrowError {
    void operator()(std::exception_ptr error) const { std::rethrow_exception(error); }
};

struct IgnoreCompleted {
    void operator()() const {}
};

// Handler lambdas behind an observer; nothing reaches them after the end of the stream.
template <typename T, typename NextFn, typename ErrorFn, typename CompletedFn>
class LambdaObserver final : public IObserver<T> {
public:
    LambdaObserver(NextFn onNext, ErrorFn onError, CompletedFn onCompleted)
        : _onNext(std::move(onNext)), _onError(std::move(onError)), _onCompleted(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if (!_done) _onNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (_done) return;
        _done = true;
        _onError(error);
    }
    void OnCompleted() override {
        if (_done) return;
        _done = true;
        _onCompleted();
    }

private:
    NextFn _onNext;
    ErrorFn _onError;
    CompletedFn _onCompleted;
    bool _done = false;
};

template <typename F, typename T>
concept NextHandler = std::invocable<F&, const T&> && !std::same_as<std::decay_t<F>, Observer<T>>;
template <typename F>
concept ErrorHandler = std::invocable<F&, std::exception_ptr>;
template <typename F>
concept CompletedHandler = std::invocable<F&>;

}  // namespace detail

template <typename T>
class Observer {
public:
    Observer() = default;
    explicit Observer(std::shared_ptr<IObserver<T>> impl) : _impl(std::move(impl)) {}

    template <detail::NextHandler<T> NextFn>
    Observer(NextFn onNext)
        : Observer(std::move(onNext), detail::RethrowError{}, detail::IgnoreCompleted{}) {}

    template <detail::NextHandler<T> NextFn, detail::ErrorHandler ErrorFn>
    Observer(NextFn onNext, ErrorFn onError)
        : Observer(std::move(onNext), std::move(onError), detail::IgnoreCompleted{}) {}

    template <detail::NextHandler<T> NextFn, detail::ErrorHandler ErrorFn,
              detail::CompletedHandler CompletedFn>
    Observer(NextFn onNext, ErrorFn onError, CompletedFn onCompleted)
        : _impl(std::make_shared<detail::LambdaObserver<T, NextFn, ErrorFn, CompletedFn>>(
              std::move(onNext), std::move(onError), std::move(onCompleted))) {}

    void OnNext(const T& value) const { Get()->OnNext(value); }
    void OnError(std::exception_ptr error) const { Get()->OnError(error); }
    void OnCompleted() const { Get()->OnCompleted(); }

    IObserver<T>* Get() const {
        assert(_impl && "empty observer");
        return _impl.get();
    }
    explicit operator bool() const { return _impl != nullptr; }

private:
    std::shared_ptr<IObserver<T>> _impl;
};

// An observer with no handlers of its own, for chains whose side-effect steps do the work.
// Errors are rethrown like any unhandled error.
template <typename T>
Observer<T> IgnoreValues() {
    return Observer<T>([](const T&) {});
}

}  // namespace Velmo::Common::Rx
