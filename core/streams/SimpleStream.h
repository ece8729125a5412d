// Base of a cold stream: each subscription subscribes to the source anew, so every side effect
// of the source chain runs once per subscriber.
//
// A concrete stream names its own interface as the second argument; the base implements that
// interface's Subscribe, so the concrete class writes only its injection method:
//
//     struct IBoardReadyStream : Rx::IObservable<int> {};
//     class BoardReadyStream final : public Rx::SimpleStream<int, IBoardReadyStream> {
//     public:
//         void Init(ILevelStream& level) { SetObservable(level | Rx::Select(...)); }
//     };
#pragma once

#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/observable/Pipe.h"
#include "core/streams/StreamTrace.h"

#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx {

template <typename T, typename Interface = IObservable<T>>
class SimpleStream : public Interface {
    static_assert(std::is_base_of_v<IObservable<T>, Interface>, "the interface must be a stream of T");

public:
    Disposable Subscribe(Observer<T> observer) override {
        if (!_observable) return detail::SubscribedBeforeSource(*this);
        return _observable.Subscribe(std::move(observer));
    }

protected:
    // Called once, from the injection method.
    template <ObservableLike Source>
    void SetObservable(Source&& source) {
        static_assert(std::is_same_v<ValueOf<Source>, T>, "the source must be a stream of T");
        _observable = detail::TracedAs(*this, From(std::forward<Source>(source)));
    }

    Observable<T> _observable;
};

}  // namespace Velmo::Common::Rx
