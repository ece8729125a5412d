// A cheap, copyable handle on a stream of T: what operators take and return.
// Ref() wraps a stream that someone else owns (a container-owned stream behind its
// interface); that stream must outlive the handle and its subscriptions.
#pragma once

#include "core/rx/detail/CreateSink.h"
#include "core/rx/observable/IObservable.h"

#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx {

namespace detail {

// A stream defined by its subscribe function; the building block of sources and operators.
template <typename T, typename SubscribeFn>
class AnonymousObservable final : public IObservable<T> {
public:
    explicit AnonymousObservable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}
    Disposable Subscribe(Observer<T> observer) override { return _subscribe(std::move(observer)); }

private:
    SubscribeFn _subscribe;
};

}  // namespace detail

template <typename T>
class Observable {
public:
    using ValueType = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<IObservable<T>> impl) : _impl(std::move(impl)) {}

    // A handle that does not own `source`.
    static Observable Ref(IObservable<T>& source) {
        return Observable(std::shared_ptr<IObservable<T>>(std::shared_ptr<void>(), &source));
    }

    // A stream whose subscription runs `subscribe(observer) -> Disposable` as given. Operators
    // use it; game code wants Create, which guards the observer.
    template <typename SubscribeFn>
    static Observable Make(SubscribeFn subscribe) {
        return Observable(
            std::make_shared<detail::AnonymousObservable<T, SubscribeFn>>(std::move(subscribe)));
    }

    // A stream that runs `subscribe(observer)` for each subscriber; it may emit at once or
    // keep the observer and emit later, and returns a Disposable (or nothing) that releases
    // what it set up.
    template <typename SubscribeFn>
    static Observable Create(SubscribeFn subscribe) {
        return Make([subscribe = std::move(subscribe)](Observer<T> observer) mutable {
            return detail::SubscribeCreated<T>(subscribe, std::move(observer));
        });
    }

    Disposable Subscribe(Observer<T> observer) const {
        assert(_impl && "subscribe to an empty observable");
        return _impl->Subscribe(std::move(observer));
    }

    IObservable<T>& Get() const { return *_impl; }
    explicit operator bool() const { return _impl != nullptr; }

private:
    std::shared_ptr<IObservable<T>> _impl;
};

}  // namespace Velmo::Common::Rx
