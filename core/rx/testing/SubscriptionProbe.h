// Test helper: a source that counts its live subscriptions, so a test can prove that a stream,
// an operator or a controller let go of everything it subscribed. It pushes values like a
// subject. Interface is the stream interface the probe stands in for (IObservable<T> by default),
// e.g. SubscriptionProbe<LevelStartData, ILevelCompleteStream> for a controller's input.
// A subscription stops being live when it is disposed or when the probe ends.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/subjects/Subject.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

namespace Velmo::Common::Rx::Testing {

template <typename T, typename Interface = IObservable<T>>
class SubscriptionProbe : public Interface {
    static_assert(std::is_base_of_v<IObservable<T>, Interface>, "the interface must be a stream of T");

public:
    Disposable Subscribe(Observer<T> observer) override {
        ++_subscriptions;
        auto inner = _subject.Subscribe(std::move(observer));
        if (_subject.IsEnded()) return inner;
        auto live = std::make_shared<bool>(true);
        _live.push_back(live);
        return Disposable::Create([live, inner]() mutable {
            *live = false;
            inner.Dispose();
        });
    }

    void OnNext(const T& value) { _subject.OnNext(value); }
    void OnError(std::exception_ptr error) {
        EndAll();
        _subject.OnError(error);
    }
    void OnCompleted() {
        EndAll();
        _subject.OnCompleted();
    }

    // Subscriptions neither disposed nor ended by the probe.
    int Live() const {
        return static_cast<int>(
            std::count_if(_live.begin(), _live.end(), [](const auto& live) { return *live; }));
    }
    // Every subscription ever made.
    int Subscriptions() const { return _subscriptions; }

private:
    void EndAll() {
        for (auto& live : _live) *live = false;
    }

    Subject<T> _subject;
    std::vector<std::shared_ptr<bool>> _live;
    int _subscriptions = 0;
};

}  // namespace Velmo::Common::Rx::Testing
