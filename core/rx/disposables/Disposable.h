// A handle on something that can be released once: a subscription, a connection, a timer.
// Dropping a handle releases nothing (a subscription lives until it is disposed or ends);
// ScopedDisposable is the RAII form for scope-bound subscriptions.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Velmo::Common::Rx {

class CompositeDisposable;

// What a Disposable points at. Dispose must be idempotent and safe to call from inside the
// notification it stops.
class DisposableState {
public:
    virtual ~DisposableState() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

class Disposable {
public:
    // An empty handle: disposing it does nothing and it reports itself disposed.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<DisposableState> state) : _state(std::move(state)) {}

    static Disposable Empty() { return {}; }
    // Runs `action` on the first Dispose.
    static Disposable Create(std::function<void()> action);
    // Disposes `target` if it still exists; the handle does not keep it alive.
    static Disposable Weak(std::weak_ptr<DisposableState> target);

    void Dispose();
    bool IsDisposed() const { return !_state || _state->IsDisposed(); }

    // Hands the subscription to a composite that disposes it with its owner.
    void AddTo(CompositeDisposable& composite) const;

private:
    std::shared_ptr<DisposableState> _state;
};

// Owns one subscription for a scope: disposes it when destroyed or reassigned.
class ScopedDisposable {
public:
    ScopedDisposable() = default;
    ScopedDisposable(Disposable disposable) : _disposable(std::move(disposable)) {}
    ScopedDisposable(ScopedDisposable&& other) noexcept : _disposable(other.Release()) {}
    ScopedDisposable& operator=(ScopedDisposable&& other);
    ScopedDisposable(const ScopedDisposable&) = delete;
    ScopedDisposable& operator=(const ScopedDisposable&) = delete;
    ~ScopedDisposable() { _disposable.Dispose(); }

    void Dispose() { _disposable.Dispose(); }
    // Gives the subscription up without disposing it.
    Disposable Release() { return std::exchange(_disposable, Disposable{}); }
    bool IsDisposed() const { return _disposable.IsDisposed(); }

private:
    Disposable _disposable;
};

}  // namespace Velmo::Common::Rx
