/*
 * Holds a group of disposables in a shared state that the public class forwards to. Members are
 * added until the group is disposed; from then on each newcomer is disposed on arrival. Handles
 * from AsDisposable point at the same state, so they stay valid after the group object is gone.
 */
#include "core/rx/disposables/CompositeDisposable.h"

namespace Velmo::Common::Rx {

class CompositeDisposable::State final : public DisposableState {
public:
    void Add(Disposable disposable) {
        if (_disposed) {
            disposable.Dispose();
            return;
        }
        // Long-lived groups collect one-shot subscriptions; drop the ended ones before growing.
        if (_members.size() == _members.capacity()) {
            // With 4 of 4 slots used and 3 members ended, this leaves 1 and the push needs no
            // reallocation.
            std::erase_if(_members, [](const Disposable& member) { return member.IsDisposed(); });
        }
        _members.push_back(std::move(disposable));
    }

    void Dispose() override {
        // Set before the members go, so that one added during their disposal is disposed too
        // instead of being kept.
        _disposed = true;
        Clear();
    }

    void Clear() {
        // Members may add to or dispose this group while they are disposed.
        auto members = std::move(_members);
        _members.clear();
        for (auto& member : members) member.Dispose();
    }

    bool IsDisposed() const override { return _disposed; }
    std::size_t Count() const { return _members.size(); }

private:
    std::vector<Disposable> _members;
    bool _disposed = false;
};

CompositeDisposable::CompositeDisposable() : _state(std::make_shared<State>()) {}

CompositeDisposable::~CompositeDisposable() {
    _state->Dispose();
}

void CompositeDisposable::Add(Disposable disposable) {
    _state->Add(std::move(disposable));
}

void CompositeDisposable::Dispose() {
    _state->Dispose();
}

void CompositeDisposable::Clear() {
    _state->Clear();
}

bool CompositeDisposable::IsDisposed() const {
    return _state->IsDisposed();
}

std::size_t CompositeDisposable::Count() const {
    return _state->Count();
}

Disposable CompositeDisposable::AsDisposable() const {
    return Disposable(_state);
}

}  // namespace Velmo::Common::Rx
