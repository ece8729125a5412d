/*
 * Implements the handle's two kinds of state, one that runs an action and one that points weakly
 * at a target, and the handle operations built on them. Each state empties itself before it acts,
 * so a repeated or re-entrant Dispose finds nothing left to do.
 */
#include "core/rx/disposables/Disposable.h"

#include "core/rx/disposables/CompositeDisposable.h"

namespace Velmo::Common::Rx {

namespace {

class ActionDisposable final : public DisposableState {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        if (!_action) return;
        // Cleared before it runs so that a re-entrant Dispose from the action is a no-op.
        auto action = std::exchange(_action, nullptr);
        action();
    }
    // Already true while the action is still running, because the member is emptied first.
    bool IsDisposed() const override { return !_action; }

private:
    std::function<void()> _action;
};

class WeakDisposable final : public DisposableState {
public:
    explicit WeakDisposable(std::weak_ptr<DisposableState> target) : _target(std::move(target)) {}
    void Dispose() override {
        // The locked pointer keeps the target alive until its Dispose returns, even if that call
        // drops the last other owner.
        if (auto target = std::exchange(_target, {}).lock()) target->Dispose();
    }
    bool IsDisposed() const override {
        const auto target = _target.lock();
        return !target || target->IsDisposed();
    }

private:
    std::weak_ptr<DisposableState> _target;
};

}  // namespace

Disposable Disposable::Create(std::function<void()> action) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(action)));
}

Disposable Disposable::Weak(std::weak_ptr<DisposableState> target) {
    return Disposable(std::make_shared<WeakDisposable>(std::move(target)));
}

void Disposable::Dispose() {
    // The handle lets go first: the state may be released by its own Dispose.
    if (auto state = std::exchange(_state, nullptr)) state->Dispose();
}

void Disposable::AddTo(CompositeDisposable& composite) const {
    // The composite gets a copy that shares this handle's state, so disposing either one releases
    // the same subscription.
    composite.Add(*this);
}

ScopedDisposable& ScopedDisposable::operator=(ScopedDisposable&& other) {
    // Without this check a self-move would dispose the subscription it is meant to keep.
    if (this != &other) {
        _disposable.Dispose();
        _disposable = other.Release();
    }
    return *this;
}

}  // namespace Velmo::Common::Rx
