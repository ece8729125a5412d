// The sink of an operator over a fixed number of sources: it holds one subscription per source
// and releases all of them when it ends.
#pragma once

#include "core/rx/detail/Sink.h"

#include <array>
#include <cstddef>

namespace Velmo::Common::Rx::detail {

template <typename Out, std::size_t N>
class FixedSourcesSink : public Sink<Out> {
public:
    using Sink<Out>::Sink;

protected:
    // A subscription that arrives after the sink ended (a source ended it synchronously) is
    // released at once.
    void Keep(std::size_t slot, Disposable subscription) {
        if (this->Ended()) {
            subscription.Dispose();
        } else {
            _subscriptions[slot] = std::move(subscription);
        }
    }
    void ReleaseUpstream() override {
        for (auto& subscription : _subscriptions) subscription.Dispose();
    }

private:
    std::array<Disposable, N> _subscriptions;
};

}  // namespace Velmo::Common::Rx::detail
