// Concat: the values of several streams one stream after another, each subscribed when the one
// before it completes. Forms: Concat(a, b, ...); a | Concat(b); and, on a stream of streams,
// | Concat() (inner streams queue up in arrival order). StartWith(values...) emits the values,
// then the source.
#pragma once

#include "core/rx/detail/InnerObserver.h"
#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/sources/Values.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

namespace Velmo::Common::Rx {

namespace detail {

// Queues inner streams and keeps at most one subscribed. OnNext adds to the queue,
// OnInnerCompleted frees the place, and both hand over to Drain, which subscribes the next stream
// or, when nothing is left and the outer stream has completed, completes downstream. Each inner
// subscription gets a new id, so late notifications of an earlier stream are ignored. The other
// forms build a stream of streams and pipe it through Concat().
template <typename T>
class ConcatSink final : public Sink<T>,
                         public IObserver<Observable<T>>,
                         public std::enable_shared_from_this<ConcatSink<T>> {
public:
    using Sink<T>::Sink;

    void OnNext(const Observable<T>& inner) override {
        if (this->Ended()) return;
        _waiting.push_back(inner);
        Drain();
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override {
        _outerCompleted = true;
        Drain();
    }

    void OnInnerNext(std::uint64_t id, const T& value) {
        if (id == _currentId) this->ForwardNext(value);
    }
    void OnInnerError(std::uint64_t id, std::exception_ptr error) {
        if (id == _currentId) this->ForwardError(error);
    }
    void OnInnerCompleted(std::uint64_t id) {
        // The id stays current until the next subscription, so _active is what rejects a repeated
        // completion of the same stream.
        if (id != _currentId || !_active) return;
        _active = false;
        // If the stream completes inside its own Subscribe, _current is still empty here and
        // SubscribeInner disposes the handle instead.
        std::exchange(_current, Disposable{}).Dispose();
        Drain();
    }

private:
    // A loop rather than recursion, so that a long run of streams that complete at once does
    // not grow the stack.
    void Drain() {
        // A stream that completes while being subscribed gets back here from OnInnerCompleted; the
        // loop already running then takes the next one.
        if (_draining) return;
        _draining = true;
        while (!_active && !_waiting.empty() && !this->Ended()) {
            // Taken out of the queue first, because subscribing can add to the queue or clear it.
            auto next = std::move(_waiting.front());
            _waiting.pop_front();
            SubscribeInner(next);
        }
        _draining = false;
        if (!_active && _waiting.empty() && _outerCompleted) this->ForwardCompleted();
    }

    void SubscribeInner(const Observable<T>& inner) {
        // Id and flag are set before Subscribe, since values and completion may arrive during that
        // call.
        const std::uint64_t id = ++_currentId;
        _active = true;
        auto subscription = inner.Subscribe(InnerObserverFor<T>(this->shared_from_this(), id));
        if (_active && _currentId == id && !this->Ended()) {
            _current = std::move(subscription);
        } else {
            subscription.Dispose();
        }
    }

    void ReleaseUpstream() override {
        Sink<T>::ReleaseUpstream();
        // Streams still queued are dropped without ever being subscribed.
        _waiting.clear();
        std::exchange(_current, Disposable{}).Dispose();
    }

    std::deque<Observable<T>> _waiting;
    Disposable _current;
    std::uint64_t _currentId = 0;
    bool _active = false;
    bool _draining = false;
    bool _outerCompleted = false;
};

}  // namespace detail

inline auto Concat() {
    return detail::MakeOperator([](const auto& sources) {
        using T = typename std::decay_t<decltype(sources)>::ValueType::ValueType;
        return Observable<T>::Make([sources](Observer<T> observer) {
            return detail::SubscribeSink<detail::ConcatSink<T>>(sources, std::move(observer));
        });
    });
}

template <ObservableLike First, ObservableLike Second, ObservableLike... Rest>
auto Concat(First&& first, Second&& second, Rest&&... rest) {
    using T = ValueOf<First>;
    return FromVector<Observable<T>>({From(std::forward<First>(first)), From(std::forward<Second>(second)),
                                      From(std::forward<Rest>(rest))...}) |
           Concat();
}

template <ObservableLike Other>
auto Concat(Other&& other) {
    return detail::MakeOperator(
        [other = From(std::forward<Other>(other))](const auto& source) { return Concat(source, other); });
}

template <typename... Values>
auto StartWith(Values... values) {
    return detail::MakeOperator([values...](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        // Values are converted to the source's type: StartWith(1) before a stream of double emits
        // 1.0.
        return Concat(FromVector<T>({T(values)...}), source);
    });
}

}  // namespace Velmo::Common::Rx
