// Base of a hot multicast stream that remembers its last value. Nothing is subscribed until the
// first subscriber arrives; then the source is wrapped in a replay-of-one cache and connected
// for good: every subscriber, early or late, first gets the latest value (if any came since the
// connection), then every later one. Values the source emitted before that first subscription
// are not cached (unless the source replays them itself).
//
// The connection is added to the composite disposable that the container injects with
// SetDisposable (no id) before any subscription; disposing that composite disconnects the cache.
// Destroying the stream disconnects it too, so the source never feeds a stream that is gone.
// Concrete streams follow SimpleStream's pattern.
#pragma once

#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/observable/ConnectableObservable.h"
#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/operators/Multicast.h"
#include "core/streams/StreamTrace.h"

#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx {

template <typename T, typename Interface = IObservable<T>>
class RepeatableStream : public Interface {
    static_assert(std::is_base_of_v<IObservable<T>, Interface>, "the interface must be a stream of T");

public:
    ~RepeatableStream() override { _connection.Dispose(); }

    // Injected by the container.
    void SetDisposable(CompositeDisposable& disposable) { _disposable = &disposable; }

    Disposable Subscribe(Observer<T> observer) override {
        if (!_initialStream) return detail::SubscribedBeforeSource(*this);
        if (!_observable) {
            _observable = _initialStream | Replay(1);
            _connection = _observable.Connect();
            if (_disposable != nullptr) _disposable->Add(_connection);
        }
        return _observable.Subscribe(std::move(observer));
    }

protected:
    // Called once, from the injection method; subscribes nothing yet.
    template <ObservableLike Source>
    void SetObservable(Source&& source) {
        static_assert(std::is_same_v<ValueOf<Source>, T>, "the source must be a stream of T");
        _initialStream = detail::TracedAs(*this, From(std::forward<Source>(source)));
    }

    CompositeDisposable* _disposable = nullptr;
    Observable<T> _initialStream;
    ConnectableObservable<T> _observable;

private:
    Disposable _connection;
};

}  // namespace Velmo::Common::Rx
