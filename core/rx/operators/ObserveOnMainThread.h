// ObserveOnMainThread: notifications raised on any thread are posted to the main-thread inbox
// of the frame loop running when the stream was subscribed, and reach the subscriber there, in
// posting order, at the start of a frame. Disposal (on the main thread) drops what is still in
// the inbox. This is the one hand-over between threads; subscribe and dispose on the main thread.
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/schedulers/Schedulers.h"

#include <memory>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

// The main-thread side: delivers what the hand-over posted, unless it has ended meanwhile.
template <typename T>
class MainThreadSink final : public Sink<T> {
public:
    using Sink<T>::Sink;
    void DeliverNext(const T& value) { this->ForwardNext(value); }
    void DeliverError(std::exception_ptr error) { this->ForwardError(error); }
    void DeliverCompleted() { this->ForwardCompleted(); }
};

// The side the source calls, from any thread: it only copies and posts.
template <typename T>
class HandOverObserver final : public IObserver<T> {
public:
    HandOverObserver(std::shared_ptr<MainThreadSink<T>> sink, Engine::MainThreadInbox& inbox)
        : _sink(std::move(sink)), _inbox(inbox) {}

    void OnNext(const T& value) override {
        _inbox.Post([sink = _sink, value] { sink->DeliverNext(value); });
    }
    void OnError(std::exception_ptr error) override {
        _inbox.Post([sink = _sink, error] { sink->DeliverError(error); });
    }
    void OnCompleted() override {
        _inbox.Post([sink = _sink] { sink->DeliverCompleted(); });
    }

private:
    const std::shared_ptr<MainThreadSink<T>> _sink;
    Engine::MainThreadInbox& _inbox;
};

}  // namespace detail

inline auto ObserveOnMainThread() {
    return detail::MakeOperator([](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        return Observable<T>::Make([source](Observer<T> observer) {
            auto sink = std::make_shared<detail::MainThreadSink<T>>(std::move(observer));
            auto handOver = std::make_shared<detail::HandOverObserver<T>>(sink, MainThreadInbox());
            sink->SetUpstream(source.Subscribe(Observer<T>(std::shared_ptr<IObserver<T>>(handOver))));
            return Disposable::Weak(sink);
        });
    });
}

}  // namespace Velmo::Common::Rx
