// WithLatestFrom: on each source value, selector(value, latest other value); source values that
// arrive before the other stream has emitted are dropped. The other stream is subscribed first
// (so a replaying one is ready for the first source value); its completion changes nothing,
// its error ends the result.
#pragma once

#include "core/rx/detail/FixedSourcesSink.h"
#include "core/rx/detail/InnerObserver.h"
#include "core/rx/observable/Pipe.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

template <typename A, typename B, typename Out, typename Selector>
class WithLatestFromSink final
    : public FixedSourcesSink<Out, 2>,
      public std::enable_shared_from_this<WithLatestFromSink<A, B, Out, Selector>> {
public:
    WithLatestFromSink(Observer<Out> downstream, const Selector& selector)
        : FixedSourcesSink<Out, 2>(std::move(downstream)), _selector(selector) {}

    void Run(const Observable<A>& source, const Observable<B>& other) {
        this->Keep(1, other.Subscribe(ObserverAt<1, B>(this->shared_from_this())));
        if (this->Ended()) return;
        this->Keep(0, source.Subscribe(ObserverAt<0, A>(this->shared_from_this())));
    }

    template <std::size_t Slot, typename V>
    void OnNextAt(const V& value) {
        if (this->Ended()) return;
        if constexpr (Slot == 1) {
            _latest = value;
        } else {
            if (!_latest) return;
            std::optional<Out> combined;
            if (this->Guarded([&] { combined.emplace(_selector(value, *_latest)); }))
                this->ForwardNext(*combined);
        }
    }

    template <std::size_t Slot>
    void OnErrorAt(std::exception_ptr error) {
        this->ForwardError(error);
    }

    template <std::size_t Slot>
    void OnCompletedAt() {
        if constexpr (Slot == 0) this->ForwardCompleted();
    }

private:
    Selector _selector;
    std::optional<B> _latest;
};

}  // namespace detail

template <ObservableLike Other, typename Selector>
auto WithLatestFrom(Other&& other, Selector selector) {
    return detail::MakeOperator([other = From(std::forward<Other>(other)), selector](const auto& source) {
        using A = typename std::decay_t<decltype(source)>::ValueType;
        using B = typename decltype(other)::ValueType;
        using Out = std::decay_t<std::invoke_result_t<const Selector&, const A&, const B&>>;
        return Observable<Out>::Make([source, other, selector](Observer<Out> observer) {
            auto sink = std::make_shared<detail::WithLatestFromSink<A, B, Out, Selector>>(std::move(observer),
                                                                                          selector);
            sink->Run(source, other);
            return Disposable::Weak(sink);
        });
    });
}

}  // namespace Velmo::Common::Rx
