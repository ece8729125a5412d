// Where: only the values for which `predicate` holds.
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"

#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

template <typename T, typename Predicate>
class WhereSink final : public Sink<T>, public IObserver<T> {
public:
    WhereSink(Observer<T> downstream, const Predicate& predicate)
        : Sink<T>(std::move(downstream)), _predicate(predicate) {}

    void OnNext(const T& value) override {
        if (this->Ended()) return;
        // Stays false unless the predicate sets it, and Guarded must return true as well, so a
        // failed predicate call lets nothing through. With the predicate x > 2, the values 1, 3,
        // 2, 5 emit 3, 5.
        bool passes = false;
        if (this->Guarded([&] { passes = static_cast<bool>(_predicate(value)); }) && passes)
            this->ForwardNext(value);
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override { this->ForwardCompleted(); }

private:
    // Copied for each subscription and called as non-const, so a predicate that keeps state by
    // value, such as a counter, starts anew for each subscriber.
    Predicate _predicate;
};

}  // namespace detail

template <typename Predicate>
auto Where(Predicate predicate) {
    return detail::MakeOperator([predicate](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        return Observable<T>::Make([source, predicate](Observer<T> observer) {
            return detail::SubscribeSink<detail::WhereSink<T, Predicate>>(source, std::move(observer),
                                                                          predicate);
        });
    });
}

}  // namespace Velmo::Common::Rx
