// DistinctUntilChanged: drops a value equal (==) to the one before it.
#pragma once

#include "core/rx/detail/SinkOperator.h"

#include <optional>

namespace Velmo::Common::Rx {

namespace detail {

// Each subscription remembers the last value it forwarded and compares the next one with it inside
// Guarded.
template <typename T>
class DistinctUntilChangedSink final : public Sink<T>, public IObserver<T> {
public:
    using Sink<T>::Sink;

    void OnNext(const T& value) override {
        if (this->Ended()) return;
        bool changed = false;
        // The first value has nothing to compare with and passes: 1, 1, 2, 1 gives 1, 2, 1.
        if (!this->Guarded([&] { changed = !_last || !(*_last == value); }) || !changed) return;
        // Stored before forwarding, so a value arriving re-entrantly is compared with this one.
        _last = value;
        this->ForwardNext(value);
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override { this->ForwardCompleted(); }

private:
    std::optional<T> _last;
};

}  // namespace detail

inline auto DistinctUntilChanged() {
    return detail::SinkOperator<detail::DistinctUntilChangedSink>();
}

}  // namespace Velmo::Common::Rx
