// The observer that a created stream's subscribe function receives: it keeps the stream's
// grammar (nothing after the end or after disposal) and releases what the function set up.
// Its notifications may come from another thread when the stream goes straight into
// ObserveOnMainThread; the release then waits for the main thread (disposal or the hand-over).
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "core/rx/observable/IObserver.h"
#include "core/rx/observable/Observer.h"

#include <atomic>
#include <exception>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

namespace Velmo::Common::Rx::detail {

template <typename T>
class CreateSink final : public IObserver<T>, public DisposableState {
public:
    explicit CreateSink(Observer<T> downstream)
        : _downstream(std::move(downstream)), _owner(std::this_thread::get_id()) {}

    void OnNext(const T& value) override {
        if (!_ended.load(std::memory_order_acquire)) _downstream.OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (_ended.exchange(true)) return;
        _downstream.OnError(error);
        ReleaseIfOwner();
    }
    void OnCompleted() override {
        if (_ended.exchange(true)) return;
        _downstream.OnCompleted();
        ReleaseIfOwner();
    }

    void Dispose() override {
        _ended.store(true);
        std::exchange(_resource, Disposable{}).Dispose();
    }
    bool IsDisposed() const override { return _ended.load(); }

    void SetResource(Disposable resource) {
        if (_ended.load()) {
            resource.Dispose();
        } else {
            _resource = std::move(resource);
        }
    }

private:
    void ReleaseIfOwner() {
        if (std::this_thread::get_id() == _owner) std::exchange(_resource, Disposable{}).Dispose();
    }

    Observer<T> _downstream;
    Disposable _resource;
    std::atomic<bool> _ended{false};
    std::thread::id _owner;
};

template <typename T, typename SubscribeFn>
Disposable SubscribeCreated(SubscribeFn& subscribe, Observer<T> downstream) {
    auto sink = std::make_shared<CreateSink<T>>(std::move(downstream));
    Observer<T> observer{std::shared_ptr<IObserver<T>>(sink)};
    if constexpr (std::is_void_v<std::invoke_result_t<SubscribeFn&, Observer<T>>>) {
        subscribe(std::move(observer));
    } else {
        sink->SetResource(Disposable(subscribe(std::move(observer))));
    }
    return Disposable::Weak(sink);
}

}  // namespace Velmo::Common::Rx::detail
