// A group of subscriptions released together: what a controller keeps its subscriptions in.
// Once disposed it stays disposed, and anything added later is disposed at once. Destroying
// the group disposes it, so a subscription never outlives the object that owns its group.
#pragma once

#include "core/rx/disposables/Disposable.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Velmo::Common::Rx {

class CompositeDisposable {
public:
    CompositeDisposable();
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable disposable);
    // Disposes every member; the group stays disposed.
    void Dispose();
    // Disposes every member; the group stays usable.
    void Clear();
    bool IsDisposed() const;
    // Members held (ended ones are dropped from time to time, not at once).
    std::size_t Count() const;
    // A handle that disposes this group, for nesting it in another group or a serial slot.
    Disposable AsDisposable() const;

private:
    class State;
    std::shared_ptr<State> _state;
};

}  // namespace Velmo::Common::Rx
