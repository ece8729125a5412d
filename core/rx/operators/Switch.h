// Switch, on a stream of streams: follows only the newest inner stream; a new one releases the
// one before it, whose values are never seen again. Completes when the outer stream and the
// current inner stream have both completed.
#pragma once

#include "core/rx/detail/InnerObserver.h"
#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

template <typename T>
class SwitchSink final : public Sink<T>,
                         public IObserver<Observable<T>>,
                         public std::enable_shared_from_this<SwitchSink<T>> {
public:
    using Sink<T>::Sink;

    void OnNext(const Observable<T>& inner) override {
        if (this->Ended()) return;
        // The id moves on before the old inner stream is released, so anything that stream still
        // sends, even during its disposal, fails the id check in the OnInner methods.
        const std::uint64_t id = ++_latestId;
        std::exchange(_current, Disposable{}).Dispose();
        // Set before subscribing, because an inner stream may complete inside Subscribe; setting
        // it afterwards would overwrite the false from OnInnerCompleted, and the result would go
        // on waiting for a finished stream.
        _innerActive = true;
        auto subscription = inner.Subscribe(InnerObserverFor<T>(this->shared_from_this(), id));
        // Subscribe may re-enter this sink. If stream 1 makes the outer source emit stream 2 while
        // it is being subscribed, _latestId is already 2 and _current belongs to stream 2, so the
        // older call disposes its own subscription instead of overwriting that one. An inner
        // stream that has already completed, or a result that has ended, is handled the same way.
        if (_latestId == id && _innerActive && !this->Ended()) {
            _current = std::move(subscription);
        } else {
            subscription.Dispose();
        }
    }
    void OnError(std::exception_ptr error) override { this->ForwardError(error); }
    void OnCompleted() override {
        _outerCompleted = true;
        // While an inner stream is active, completion is left to OnInnerCompleted.
        if (!_innerActive) this->ForwardCompleted();
    }

    void OnInnerNext(std::uint64_t id, const T& value) {
        if (id == _latestId) this->ForwardNext(value);
    }
    void OnInnerError(std::uint64_t id, std::exception_ptr error) {
        if (id == _latestId) this->ForwardError(error);
    }
    void OnInnerCompleted(std::uint64_t id) {
        if (id != _latestId) return;
        _innerActive = false;
        std::exchange(_current, Disposable{}).Dispose();
        if (_outerCompleted) this->ForwardCompleted();
    }

private:
    // Ending the result must also release the inner subscription, which is held here in _current.
    void ReleaseUpstream() override {
        Sink<T>::ReleaseUpstream();
        std::exchange(_current, Disposable{}).Dispose();
    }

    Disposable _current;
    std::uint64_t _latestId = 0;
    bool _innerActive = false;
    bool _outerCompleted = false;
};

}  // namespace detail

inline auto Switch() {
    return detail::MakeOperator([](const auto& sources) {
        using T = typename std::decay_t<decltype(sources)>::ValueType::ValueType;
        return Observable<T>::Make([sources](Observer<T> observer) {
            return detail::SubscribeSink<detail::SwitchSink<T>>(sources, std::move(observer));
        });
    });
}

}  // namespace Velmo::Common::Rx
