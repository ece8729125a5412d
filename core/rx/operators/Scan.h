// Scan: a running accumulation, emitting each new state: seed, then accumulator(state, value).
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"

#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

template <typename In, typename State, typename Accumulator>
class ScanSink final : public Sink<State>, public IObserver<In> {
public:
    ScanSink(Observer<State> downstream, const State& seed, const Accumulator& accumulator)
        : Sink<State>(std::move(downstream)), _state(seed), _accumulator(accumulator) {}

    void OnNext(const In& value) override {
        if (this->Ended()) return;
        // The new state is stored inside the guarded call and forwarded only when that call
        // succeeds, so a failing accumulator emits nothing. With seed 0 and addition, the values
        // 1, 2, 3 emit 1, 3, 6.
        if (this->Guarded([&] { _state = _accumulator(_state, value); })) this->ForwardNext(_state);
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override { this->ForwardCompleted(); }

private:
    // Has the seed's decayed type, not the accumulator's result type, so results are converted on
    // assignment: with an int seed of 0 and addition, two values of 1.5 give 1, then 2.
    State _state;
    Accumulator _accumulator;
};

}  // namespace detail

template <typename Seed, typename Accumulator>
auto Scan(Seed seed, Accumulator accumulator) {
    using State = std::decay_t<Seed>;
    return detail::MakeOperator([seed = State(std::move(seed)), accumulator](const auto& source) {
        using In = typename std::decay_t<decltype(source)>::ValueType;
        // The seed is copied into a new sink for each subscription, so no subscriber continues
        // another's accumulation.
        return Observable<State>::Make([source, seed, accumulator](Observer<State> observer) {
            return detail::SubscribeSink<detail::ScanSink<In, State, Accumulator>>(
                source, std::move(observer), seed, accumulator);
        });
    });
}

}  // namespace Velmo::Common::Rx
