// A multicast stream: subscribers listen to one subject, and Connect subscribes that subject
// to the source, once, until the returned connection is disposed (a later Connect subscribes
// it again). Like any subscription, the connection outlives the handles on the stream.
#pragma once

#include "core/rx/observable/Observable.h"

#include <memory>

namespace Velmo::Common::Rx {

template <typename T>
class IConnectableObservable : public IObservable<T> {
public:
    virtual Disposable Connect() = 0;
};

template <typename T>
class ConnectableObservable {
public:
    using ValueType = T;

    ConnectableObservable() = default;
    explicit ConnectableObservable(std::shared_ptr<IConnectableObservable<T>> impl)
        : _impl(std::move(impl)) {}

    Disposable Subscribe(Observer<T> observer) const { return _impl->Subscribe(std::move(observer)); }
    // The current connection if there is one, else a new one.
    Disposable Connect() const { return _impl->Connect(); }
    Observable<T> AsObservable() const { return Observable<T>(std::shared_ptr<IObservable<T>>(_impl)); }
    explicit operator bool() const { return _impl != nullptr; }

private:
    std::shared_ptr<IConnectableObservable<T>> _impl;
};

}  // namespace Velmo::Common::Rx
