// Base of a multicast stream without replay: the first subscriber subscribes the source, later
// ones share that subscription, and it is released when the last one leaves; a subscriber
// that comes after that starts a fresh shared subscription. A subscriber sees only the values
// emitted while it is subscribed. Concrete streams follow SimpleStream's pattern.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/operators/Multicast.h"
#include "core/streams/StreamTrace.h"

#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx {

template <typename T, typename Interface = IObservable<T>>
class SharedStream : public Interface {
    static_assert(std::is_base_of_v<IObservable<T>, Interface>, "the interface must be a stream of T");

public:
    Disposable Subscribe(Observer<T> observer) override {
        if (!_observable) return detail::SubscribedBeforeSource(*this);
        return _observable.Subscribe(std::move(observer));
    }

protected:
    // Called once, from the injection method; stores the shared form of the source.
    template <ObservableLike Source>
    void SetObservable(Source&& source) {
        static_assert(std::is_same_v<ValueOf<Source>, T>, "the source must be a stream of T");
        _observable = detail::TracedAs(*this, From(std::forward<Source>(source))) | Share();
    }

    Observable<T> _observable;
};

}  // namespace Velmo::Common::Rx
