// Streams of engine time: Timer (one tick after a delay, or ticks on a period after it) and
// Interval (a tick every period). Ticks count 0, 1, 2 ... and fall in the first frame at or
// after their due time; periodic ticks keep to their schedule rather than drifting by a frame
// each time. Disposing cancels the pending task.
#pragma once

#include "core/rx/observable/Observable.h"
#include "core/rx/schedulers/Schedulers.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Velmo::Common::Rx {

namespace detail {

class TimerSink final : public DisposableState, public std::enable_shared_from_this<TimerSink> {
public:
    TimerSink(Observer<std::int64_t> downstream, Engine::Scheduler& scheduler,
              std::optional<Engine::Duration> period)
        : _downstream(std::move(downstream)), _scheduler(scheduler), _period(period) {}

    void Start(Engine::Duration dueTime) {
        _due = _scheduler.Now() + dueTime;
        ScheduleTick();
    }

    void Dispose() override {
        if (_ended) return;
        _ended = true;
        _scheduler.Cancel(_task);
    }
    bool IsDisposed() const override { return _ended; }

private:
    void ScheduleTick() {
        _task = _scheduler.After(_due - _scheduler.Now(), [self = shared_from_this()] { self->Tick(); });
    }

    void Tick() {
        if (_ended) return;
        _downstream.OnNext(_count++);
        if (_ended) return;
        if (_period) {
            _due += *_period;
            ScheduleTick();
        } else {
            _ended = true;
            _downstream.OnCompleted();
        }
    }

    Observer<std::int64_t> _downstream;
    Engine::Scheduler& _scheduler;
    std::optional<Engine::Duration> _period;
    Engine::Duration _due{0};
    Engine::Scheduler::TaskId _task = 0;
    std::int64_t _count = 0;
    bool _ended = false;
};

inline Observable<std::int64_t> MakeTimer(Engine::Duration dueTime, std::optional<Engine::Duration> period,
                                          Engine::Scheduler* scheduler) {
    return Observable<std::int64_t>::Make([=](Observer<std::int64_t> observer) {
        auto sink = std::make_shared<TimerSink>(std::move(observer), ResolveScheduler(scheduler), period);
        sink->Start(dueTime);
        return Disposable::Weak(sink);
    });
}

}  // namespace detail

// One tick (0) after `dueTime`, then completion.
inline Observable<std::int64_t> Timer(Engine::Duration dueTime, Engine::Scheduler* scheduler = nullptr) {
    return detail::MakeTimer(dueTime, std::nullopt, scheduler);
}

// A tick after `dueTime`, then one every `period`; never completes.
inline Observable<std::int64_t> Timer(Engine::Duration dueTime, Engine::Duration period,
                                      Engine::Scheduler* scheduler = nullptr) {
    return detail::MakeTimer(dueTime, period, scheduler);
}

// A tick every `period`, the first one period after subscription; never completes.
inline Observable<std::int64_t> Interval(Engine::Duration period, Engine::Scheduler* scheduler = nullptr) {
    return detail::MakeTimer(period, period, scheduler);
}

}  // namespace Velmo::Common::Rx
