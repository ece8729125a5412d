// Merge: the values of several streams as they come. Completes once every stream has
// completed; the first error ends it. Forms: Merge(a, b, ...); a | Merge(b); and, on a stream
// of streams, | Merge() (every inner stream as it arrives). SelectMany(f) is Select(f) | Merge().
#pragma once

#include "core/rx/detail/InnerObserver.h"
#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/operators/Select.h"
#include "core/rx/sources/Values.h"

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace Velmo::Common::Rx {

namespace detail {

// Subscribes inner streams on arrival and keeps each handle in a map under a fresh id until that
// stream completes. An empty map together with _outerCompleted means completion, checked both when
// the outer stream ends and when an inner one does. The forms with several arguments turn them
// into a stream of streams, and SelectMany makes one from the selector's results.
template <typename T>
class MergeSink final : public Sink<T>,
                        public IObserver<Observable<T>>,
                        public std::enable_shared_from_this<MergeSink<T>> {
public:
    using Sink<T>::Sink;

    void OnNext(const Observable<T>& inner) override {
        if (this->Ended()) return;
        const std::uint64_t id = _nextId++;
        // The entry must exist before Subscribe: a stream that completes at once erases it, and
        // the lookup below then finds nothing and disposes the handle.
        _inner.emplace(id, Disposable{});
        auto subscription = inner.Subscribe(InnerObserverFor<T>(this->shared_from_this(), id));
        // The inner stream may have ended (or ended everything) while it was subscribed.
        if (auto it = _inner.find(id); it != _inner.end() && !this->Ended()) {
            it->second = std::move(subscription);
        } else {
            subscription.Dispose();
        }
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override {
        _outerCompleted = true;
        if (_inner.empty()) this->ForwardCompleted();
    }

    void OnInnerNext(std::uint64_t, const T& value) { this->ForwardNext(value); }
    void OnInnerError(std::uint64_t, std::exception_ptr error) { this->ForwardError(error); }
    void OnInnerCompleted(std::uint64_t id) {
        if (auto it = _inner.find(id); it != _inner.end()) {
            auto subscription = std::move(it->second);
            // Erased before Dispose, so a call that re-enters during disposal no longer finds this
            // entry.
            _inner.erase(it);
            subscription.Dispose();
        }
        // An empty map alone is not the end: if one stream completes before the next arrives, the
        // merge goes on until the outer stream completes.
        if (_outerCompleted && _inner.empty()) this->ForwardCompleted();
    }

private:
    void ReleaseUpstream() override {
        Sink<T>::ReleaseUpstream();
        // The handles move to a local map first, so a re-entrant call cannot change the map while
        // it is walked.
        auto inner = std::move(_inner);
        // A moved-from map has unspecified contents, so it is emptied explicitly.
        _inner.clear();
        for (auto& [id, subscription] : inner) subscription.Dispose();
    }

    std::map<std::uint64_t, Disposable> _inner;
    std::uint64_t _nextId = 1;
    bool _outerCompleted = false;
};

}  // namespace detail

inline auto Merge() {
    return detail::MakeOperator([](const auto& sources) {
        using T = typename std::decay_t<decltype(sources)>::ValueType::ValueType;
        return Observable<T>::Make([sources](Observer<T> observer) {
            return detail::SubscribeSink<detail::MergeSink<T>>(sources, std::move(observer));
        });
    });
}

template <ObservableLike First, ObservableLike Second, ObservableLike... Rest>
auto Merge(First&& first, Second&& second, Rest&&... rest) {
    using T = ValueOf<First>;
    return FromVector<Observable<T>>({From(std::forward<First>(first)), From(std::forward<Second>(second)),
                                      From(std::forward<Rest>(rest))...}) |
           Merge();
}

template <ObservableLike Other>
auto Merge(Other&& other) {
    return detail::MakeOperator(
        [other = From(std::forward<Other>(other))](const auto& source) { return Merge(source, other); });
}

template <typename Selector>
auto SelectMany(Selector selector) {
    return detail::MakeOperator([selector](const auto& source) {
        using In = typename std::decay_t<decltype(source)>::ValueType;
        // From lets the selector return a subject as well as an Observable, and gives Merge() one
        // handle type to take its value type from.
        return source | Select([selector](const In& value) { return From(selector(value)); }) | Merge();
    });
}

}  // namespace Velmo::Common::Rx
