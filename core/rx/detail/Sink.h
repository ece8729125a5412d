// The common part of every operator's subscription: the downstream observer, the upstream
// subscription and the end flag. A sink ends once (error, completion or disposal); it then
// releases its upstream at once and delivers nothing more. The downstream observer is kept
// until the sink itself is destroyed, because the sink may be ended from inside a call to it.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "core/rx/observable/IObservable.h"
#include "core/rx/observable/Observer.h"

#include <exception>
#include <memory>
#include <utility>

namespace Velmo::Common::Rx::detail {

template <typename Out>
class Sink : public DisposableState {
public:
    explicit Sink(Observer<Out> downstream) : _downstream(std::move(downstream)) {}

    void Dispose() override {
        if (_ended) return;
        _ended = true;
        ReleaseUpstream();
    }
    bool IsDisposed() const override { return _ended; }

    // Upstream's subscription, which may arrive after the upstream already ended this sink.
    void SetUpstream(Disposable upstream) {
        if (_ended) {
            upstream.Dispose();
        } else {
            _upstream = std::move(upstream);
        }
    }

protected:
    // Multi-source sinks release their other subscriptions here as well.
    virtual void ReleaseUpstream() { _upstream.Dispose(); }

    bool Ended() const { return _ended; }

    void ForwardNext(const Out& value) {
        if (!_ended) _downstream.OnNext(value);
    }
    void ForwardError(std::exception_ptr error) {
        if (_ended) return;
        Dispose();
        _downstream.OnError(error);
    }
    void ForwardCompleted() {
        if (_ended) return;
        Dispose();
        _downstream.OnCompleted();
    }

    // Runs user code (selector, predicate, side effect): a throw becomes the stream's error.
    template <typename F>
    bool Guarded(F&& userCode) {
        try {
            userCode();
            return true;
        } catch (...) {
            ForwardError(std::current_exception());
            return false;
        }
    }

    Observer<Out> _downstream;

private:
    Disposable _upstream;
    bool _ended = false;
};

// Subscribes a new sink of type S (downstream first in its constructor) to `source`; the
// returned handle ends the sink without keeping it alive.
template <typename S, typename Source, typename Out, typename... Args>
Disposable SubscribeSink(const Source& source, Observer<Out> downstream, Args&&... args) {
    auto sink = std::make_shared<S>(std::move(downstream), std::forward<Args>(args)...);
    using In = typename Source::ValueType;
    sink->SetUpstream(source.Subscribe(Observer<In>(std::shared_ptr<IObserver<In>>(sink))));
    return Disposable::Weak(sink);
}

}  // namespace Velmo::Common::Rx::detail
