// The shared state behind every subject: its observers, its end, and an optional replay buffer.
// Re-entrancy: an observer subscribed during an emission does not get that value (a replaying
// subject replays it instead); an observer removed during an emission gets nothing more, and is
// only let go once the outermost emission has returned, so no observer dies inside its own call.
// Likewise a subject whose last owner lets go during an emission (an observer destroyed the
// subject's owner) is deleted once that emission has returned: make it with MakeSubjectCore.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/Observer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace Velmo::Common::Rx::detail {

struct ReplayPolicy {
    // How many values a late subscriber gets first; 0 replays nothing, Unbounded everything.
    std::size_t bufferSize = 0;
    // Whether the buffer is still replayed once the subject has ended (a behaviour subject
    // then only reports its end).
    bool replayAfterEnd = true;
    static constexpr std::size_t Unbounded = static_cast<std::size_t>(-1);
};

template <typename T>
class SubjectCore final : public IObservable<T>,
                          public IObserver<T>,
                          public std::enable_shared_from_this<SubjectCore<T>> {
public:
    explicit SubjectCore(ReplayPolicy policy = {}) : _policy(policy) {}

    // The deleter of a subject's shared pointer: waits for the emission in progress, if any.
    struct DeleteWhenIdle {
        void operator()(SubjectCore* core) const {
            if (core->_emitting > 0) {
                core->_deleteWhenIdle = true;
            } else {
                delete core;
            }
        }
    };

    void OnNext(const T& value) override {
        if (_ended) return;
        Buffer(value);
        Emit([&value](IObserver<T>& observer) { observer.OnNext(value); });
    }

    void OnError(std::exception_ptr error) override {
        if (_ended) return;
        _ended = true;
        _error = error;
        EmitEnd([&error](IObserver<T>& observer) { observer.OnError(error); });
    }

    void OnCompleted() override {
        if (_ended) return;
        _ended = true;
        EmitEnd([](IObserver<T>& observer) { observer.OnCompleted(); });
    }

    Disposable Subscribe(Observer<T> observer) override {
        EmissionScope scope(*this);
        if (!_ended || _policy.replayAfterEnd) Replay(*observer.Get());
        if (_ended) {
            if (_error) {
                observer.OnError(_error);
            } else {
                observer.OnCompleted();
            }
            return Disposable::Empty();
        }
        const std::uint64_t id = _nextId++;
        _entries.push_back({id, std::move(observer), true});
        return Disposable(std::make_shared<Subscription>(this->weak_from_this(), id));
    }

    bool HasObservers() const {
        for (const auto& entry : _entries) {
            if (entry.active) return true;
        }
        return false;
    }
    bool IsEnded() const { return _ended; }
    // The newest buffered value, also after the end; the subject must buffer and hold one.
    const T& Latest() const { return _buffer.back(); }

private:
    struct Entry {
        std::uint64_t id;
        Observer<T> observer;
        bool active;
    };

    class Subscription final : public DisposableState {
    public:
        Subscription(std::weak_ptr<SubjectCore> core, std::uint64_t id) : _core(std::move(core)), _id(id) {}
        void Dispose() override {
            if (auto core = std::exchange(_core, {}).lock()) core->Remove(_id);
        }
        bool IsDisposed() const override { return _core.expired(); }

    private:
        std::weak_ptr<SubjectCore> _core;
        std::uint64_t _id;
    };

    // Keeps observers removed during an emission, and the subject itself, alive until the
    // outermost emission returns. Nothing may touch the subject after the scope has ended.
    class EmissionScope {
    public:
        explicit EmissionScope(SubjectCore& core) : _core(core) { ++_core._emitting; }
        ~EmissionScope() {
            if (--_core._emitting == 0 && (_core._removedWhileEmitting || _core._deleteWhenIdle))
                _core.Settle();
        }
        EmissionScope(const EmissionScope&) = delete;
        EmissionScope& operator=(const EmissionScope&) = delete;

    private:
        SubjectCore& _core;
    };

    template <typename Notify>
    void Emit(Notify notify) {
        EmissionScope scope(*this);
        // Observers added meanwhile sit past `count` and wait for the next value.
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!_entries[i].active) continue;
            IObserver<T>* target = _entries[i].observer.Get();
            notify(*target);
        }
    }

    template <typename Notify>
    void EmitEnd(Notify notify) {
        EmissionScope scope(*this);
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!_entries[i].active) continue;
            _entries[i].active = false;
            _removedWhileEmitting = true;
            IObserver<T>* target = _entries[i].observer.Get();
            notify(*target);
        }
    }

    void Remove(std::uint64_t id) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].id != id) continue;
            if (!_entries[i].active) return;
            _entries[i].active = false;
            if (_emitting > 0) {
                _removedWhileEmitting = true;
            } else {
                // Let go after the list is consistent: the observer's destruction may re-enter.
                Observer<T> released = std::move(_entries[i].observer);
                _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    // After the outermost emission: lets go of the removed observers, then of the subject if its
    // owners have gone meanwhile.
    void Settle() {
        if (_removedWhileEmitting) Compact();
        if (_deleteWhenIdle) delete this;
    }

    void Compact() {
        _removedWhileEmitting = false;
        std::vector<Observer<T>> released;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].active) {
                if (kept != i) _entries[kept] = std::move(_entries[i]);
                ++kept;
            } else {
                released.push_back(std::move(_entries[i].observer));
            }
        }
        _entries.resize(kept);
    }

    void Buffer(const T& value) {
        if (_policy.bufferSize == 0) return;
        _buffer.push_back(value);
        if (_buffer.size() > _policy.bufferSize) {
            _buffer.pop_front();
            ++_evicted;
        }
    }

    // Values pushed while replaying (by the new observer itself) are replayed too; values
    // evicted meanwhile are skipped. Each is copied, since the buffer may change in the call.
    void Replay(IObserver<T>& observer) {
        for (std::uint64_t next = _evicted;;) {
            next = std::max(next, _evicted);
            if (next >= _evicted + _buffer.size()) break;
            const T value = _buffer[static_cast<std::size_t>(next - _evicted)];
            ++next;
            observer.OnNext(value);
        }
    }

    ReplayPolicy _policy;
    std::vector<Entry> _entries;
    std::deque<T> _buffer;
    std::uint64_t _evicted = 0;
    std::uint64_t _nextId = 1;
    int _emitting = 0;
    bool _removedWhileEmitting = false;
    bool _deleteWhenIdle = false;
    bool _ended = false;
    std::exception_ptr _error;
};

template <typename T>
std::shared_ptr<SubjectCore<T>> MakeSubjectCore(ReplayPolicy policy) {
    return std::shared_ptr<SubjectCore<T>>(new SubjectCore<T>(policy),
                                           typename SubjectCore<T>::DeleteWhenIdle{});
}

}  // namespace Velmo::Common::Rx::detail
