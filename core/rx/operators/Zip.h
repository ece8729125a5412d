// Zip: pairs the n-th value of one source with the n-th of the other through selector. Values
// wait in arrival order for their partner; the result completes once a source has completed
// and has no waiting value left. Free form Zip(a, b, selector); pipe form a | Zip(b, selector).
#pragma once

#include "core/rx/detail/FixedSourcesSink.h"
#include "core/rx/detail/InnerObserver.h"
#include "core/rx/observable/Pipe.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

template <typename A, typename B, typename Out, typename Selector>
class ZipSink final : public FixedSourcesSink<Out, 2>,
                      public std::enable_shared_from_this<ZipSink<A, B, Out, Selector>> {
public:
    ZipSink(Observer<Out> downstream, const Selector& selector)
        : FixedSourcesSink<Out, 2>(std::move(downstream)), _selector(selector) {}

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // sink.
    void Run(const Observable<A>& first, const Observable<B>& second) {
        this->Keep(0, first.Subscribe(ObserverAt<0, A>(this->shared_from_this())));
        // The first source may end the result while it is being subscribed, for example by
        // completing without a value; the second is then never subscribed.
        if (this->Ended()) return;
        this->Keep(1, second.Subscribe(ObserverAt<1, B>(this->shared_from_this())));
    }

    template <std::size_t Slot, typename V>
    void OnNextAt(const V& value) {
        if (this->Ended()) return;
        auto& mine = std::get<Slot>(_waiting);
        auto& theirs = std::get<1 - Slot>(_waiting);
        // A value is queued only when the other side has none waiting, so at most one of the two
        // queues holds values at a time.
        if (theirs.empty()) {
            mine.push_back(value);
            return;
        }
        // The partner leaves its queue before the selector and the subscriber run, so a value that
        // arrives re-entrantly cannot be paired with it again.
        auto partner = std::move(theirs.front());
        theirs.pop_front();
        std::optional<Out> zipped;
        const bool ok = this->Guarded([&] {
            // The selector takes its arguments in source order, whichever of the two arrived last.
            if constexpr (Slot == 0) {
                zipped.emplace(_selector(value, partner));
            } else {
                zipped.emplace(_selector(partner, value));
            }
        });
        if (!ok) return;
        this->ForwardNext(*zipped);
        // Handles a source that completed with values still waiting. If the first emits 1, 2 and
        // completes, its queue holds back the completion; 10 from the second pairs with 1, then 20
        // pairs with 2, empties the queue and completes the result here.
        if (_completed[1 - Slot] && theirs.empty()) this->ForwardCompleted();
    }

    template <std::size_t Slot>
    void OnErrorAt(std::exception_ptr error) {
        this->ForwardError(error);
    }

    template <std::size_t Slot>
    void OnCompletedAt() {
        _completed[Slot] = true;
        // With nothing waiting on this side no further pair can form, even if the other side has
        // values queued; those are never emitted.
        if (std::get<Slot>(_waiting).empty()) this->ForwardCompleted();
    }

private:
    Selector _selector;
    std::tuple<std::deque<A>, std::deque<B>> _waiting;
    std::array<bool, 2> _completed{};
};

}  // namespace detail

template <ObservableLike First, ObservableLike Second, typename Selector>
auto Zip(First&& first, Second&& second, Selector selector) {
    using A = ValueOf<First>;
    using B = ValueOf<Second>;
    using Out = std::decay_t<std::invoke_result_t<const Selector&, const A&, const B&>>;
    // Both sources are converted once, when the stream is built, while the queues belong to the
    // sink made for each subscriber.
    return Observable<Out>::Make([a = From(std::forward<First>(first)),
                                  b = From(std::forward<Second>(second)), selector](Observer<Out> observer) {
        auto sink = std::make_shared<detail::ZipSink<A, B, Out, Selector>>(std::move(observer), selector);
        sink->Run(a, b);
        return Disposable::Weak(sink);
    });
}

template <ObservableLike Other, typename Selector>
auto Zip(Other&& other, Selector selector) {
    // The piped source becomes the selector's first argument and `other` its second.
    return detail::MakeOperator([second = From(std::forward<Other>(other)), selector](const auto& source) {
        return Zip(source, second, selector);
    });
}

}  // namespace Velmo::Common::Rx
