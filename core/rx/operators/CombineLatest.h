// CombineLatest: once both sources have emitted, selector(latest first, latest second) on every
// value of either. Completes when both have completed, or as soon as one completes without
// ever emitting (nothing can be combined any more). Free form CombineLatest(a, b, selector);
// pipe form a | CombineLatest(b, selector).
#pragma once

#include "core/rx/detail/FixedSourcesSink.h"
#include "core/rx/detail/InnerObserver.h"
#include "core/rx/observable/Pipe.h"

#include <array>
#include <memory>
#include <optional>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

// Holds the newest value of each source in an optional and calls the selector once both are
// filled. Each subscriber gets its own sink, so these values are not shared between subscribers.
// Run subscribes the two sources in order, and the slot number in each observer's type picks the
// field and the completion flag it updates. The pipe form captures the second source and calls the
// free form.
template <typename A, typename B, typename Out, typename Selector>
class CombineLatestSink final : public FixedSourcesSink<Out, 2>,
                                public std::enable_shared_from_this<CombineLatestSink<A, B, Out, Selector>> {
public:
    CombineLatestSink(Observer<Out> downstream, const Selector& selector)
        : FixedSourcesSink<Out, 2>(std::move(downstream)), _selector(selector) {}

    void Run(const Observable<A>& first, const Observable<B>& second) {
        // A source that emits at once does so inside this call. If the first emits 1 and 2 at once
        // and the second then emits 10, only (2, 10) is combined.
        this->Keep(0, first.Subscribe(ObserverAt<0, A>(this->shared_from_this())));
        // The first source may end the sink while being subscribed, for instance by completing
        // without a value; the second is then left unsubscribed.
        if (this->Ended()) return;
        this->Keep(1, second.Subscribe(ObserverAt<1, B>(this->shared_from_this())));
    }

    template <std::size_t Slot, typename V>
    void OnNextAt(const V& value) {
        if (this->Ended()) return;
        if constexpr (Slot == 0) {
            _first = value;
        } else {
            _second = value;
        }
        if (!_first || !_second) return;
        // The optional spares Out a default constructor. Forwarding stays outside Guarded, which
        // covers the selector alone.
        std::optional<Out> combined;
        if (this->Guarded([&] { combined.emplace(_selector(*_first, *_second)); }))
            this->ForwardNext(*combined);
    }

    template <std::size_t Slot>
    void OnErrorAt(std::exception_ptr error) {
        this->ForwardError(error);
    }

    template <std::size_t Slot>
    void OnCompletedAt() {
        if (this->Ended()) return;
        _completed[Slot] = true;
        const bool emitted = Slot == 0 ? _first.has_value() : _second.has_value();
        // A source that completes after emitting 5 leaves 5 in place to pair with later values of
        // the other.
        if (!emitted || (_completed[0] && _completed[1])) this->ForwardCompleted();
    }

private:
    Selector _selector;
    std::optional<A> _first;
    std::optional<B> _second;
    std::array<bool, 2> _completed{};
};

}  // namespace detail

template <ObservableLike First, ObservableLike Second, typename Selector>
auto CombineLatest(First&& first, Second&& second, Selector selector) {
    using A = ValueOf<First>;
    using B = ValueOf<Second>;
    using Out = std::decay_t<std::invoke_result_t<const Selector&, const A&, const B&>>;
    return Observable<Out>::Make([a = From(std::forward<First>(first)),
                                  b = From(std::forward<Second>(second)), selector](Observer<Out> observer) {
        auto sink =
            std::make_shared<detail::CombineLatestSink<A, B, Out, Selector>>(std::move(observer), selector);
        sink->Run(a, b);
        return Disposable::Weak(sink);
    });
}

template <ObservableLike Other, typename Selector>
auto CombineLatest(Other&& other, Selector selector) {
    return detail::MakeOperator([second = From(std::forward<Other>(other)), selector](const auto& source) {
        return CombineLatest(source, second, selector);
    });
}

}  // namespace Velmo::Common::Rx
