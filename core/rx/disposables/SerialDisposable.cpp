/*
 * Keeps at most one current disposable: setting a new one disposes the one before it. After
 * disposal the slot stays closed and disposes whatever it is given. The state is shared with the
 * handles from AsDisposable.
 */
#include "core/rx/disposables/SerialDisposable.h"

namespace Velmo::Common::Rx {

class SerialDisposable::State final : public DisposableState {
public:
    void Set(Disposable disposable) {
        if (_disposed) {
            disposable.Dispose();
            return;
        }
        // The new one is stored before the old one is disposed, so a Set made during that disposal
        // replaces the new one correctly.
        auto previous = std::exchange(_current, std::move(disposable));
        previous.Dispose();
    }

    void Dispose() override {
        if (_disposed) return;
        // Closed first, so a Set made while the current one is being disposed cannot refill the
        // slot.
        _disposed = true;
        auto current = std::exchange(_current, Disposable{});
        current.Dispose();
    }

    bool IsDisposed() const override { return _disposed; }

private:
    Disposable _current;
    bool _disposed = false;
};

SerialDisposable::SerialDisposable() : _state(std::make_shared<State>()) {}

SerialDisposable::~SerialDisposable() {
    _state->Dispose();
}

void SerialDisposable::Set(Disposable disposable) {
    _state->Set(std::move(disposable));
}

void SerialDisposable::Dispose() {
    _state->Dispose();
}

bool SerialDisposable::IsDisposed() const {
    return _state->IsDisposed();
}

Disposable SerialDisposable::AsDisposable() const {
    return Disposable(_state);
}

}  // namespace Velmo::Common::Rx
