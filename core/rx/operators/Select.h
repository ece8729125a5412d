// Select: each value mapped through `selector`. AsUnitObservable: each value as a Unit.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"

#include <optional>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

template <typename In, typename Out, typename Selector>
class SelectSink final : public Sink<Out>, public IObserver<In> {
public:
    SelectSink(Observer<Out> downstream, const Selector& selector)
        : Sink<Out>(std::move(downstream)), _selector(selector) {}

    void OnNext(const In& value) override {
        // Keeps the selector, which may have side effects, from running on values that arrive
        // after the end.
        if (this->Ended()) return;
        // The optional lets the result be built in place inside the guarded lambda, so Out needs
        // no default constructor. It is read only when Guarded returns true, by which time emplace
        // has filled it.
        std::optional<Out> mapped;
        if (this->Guarded([&] { mapped.emplace(_selector(value)); })) this->ForwardNext(*mapped);
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override { this->ForwardCompleted(); }

private:
    Selector _selector;
};

}  // namespace detail

template <typename Selector>
auto Select(Selector selector) {
    return detail::MakeOperator([selector](const auto& source) {
        using In = typename std::decay_t<decltype(source)>::ValueType;
        using Out = std::decay_t<std::invoke_result_t<const Selector&, const In&>>;
        // Out is the decayed result type, so a selector that returns a reference emits a copy, not
        // a reference into the input value.
        return Observable<Out>::Make([source, selector](Observer<Out> observer) {
            return detail::SubscribeSink<detail::SelectSink<In, Out, Selector>>(source, std::move(observer),
                                                                                selector);
        });
    });
}

// The content of a value is ignored but its arrival still counts: three inputs give three Units.
inline auto AsUnitObservable() {
    return Select([](const auto&) { return Unit{}; });
}

}  // namespace Velmo::Common::Rx
