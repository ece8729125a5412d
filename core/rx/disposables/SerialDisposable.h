// A slot for one subscription at a time: setting a new one disposes the previous one.
// Once disposed, anything set is disposed at once. Destroying the slot disposes it.
#pragma once

#include "core/rx/disposables/Disposable.h"

#include <memory>

namespace Velmo::Common::Rx {

class SerialDisposable {
public:
    SerialDisposable();
    ~SerialDisposable();
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;

    void Set(Disposable disposable);
    void Dispose();
    bool IsDisposed() const;
    Disposable AsDisposable() const;

private:
    class State;
    std::shared_ptr<State> _state;
};

}  // namespace Velmo::Common::Rx
