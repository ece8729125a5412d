// Streams of frames: TimerFrame (one tick, 0, at the start of the n-th frame after the
// subscription), NextFrame (a unit at the start of the next frame) and EveryFrame (a unit at the
// start of every frame from the next one). Disposing cancels the pending frame task.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/schedulers/Schedulers.h"

#include <cstdint>
#include <memory>

namespace Velmo::Common::Rx {

namespace detail {

template <typename T>
class FrameTimerSink final : public DisposableState, public std::enable_shared_from_this<FrameTimerSink<T>> {
public:
    FrameTimerSink(Observer<T> downstream, Engine::Scheduler& scheduler, T value, bool repeat)
        : _downstream(std::move(downstream)),
          _scheduler(scheduler),
          _value(std::move(value)),
          _repeat(repeat) {}

    void Start(int frames) {
        _remaining = frames < 1 ? 1 : frames;
        ScheduleFrame();
    }

    void Dispose() override {
        if (_ended) return;
        _ended = true;
        _scheduler.Cancel(_task);
    }
    bool IsDisposed() const override { return _ended; }

private:
    void ScheduleFrame() {
        _task = _scheduler.NextFrame([self = this->shared_from_this()] { self->Frame(); });
    }

    void Frame() {
        if (_ended) return;
        if (--_remaining > 0) {
            ScheduleFrame();
            return;
        }
        _downstream.OnNext(_value);
        if (_ended) return;
        if (_repeat) {
            ScheduleFrame();
            return;
        }
        _ended = true;
        _downstream.OnCompleted();
    }

    Observer<T> _downstream;
    Engine::Scheduler& _scheduler;
    T _value;
    bool _repeat;
    Engine::Scheduler::TaskId _task = 0;
    int _remaining = 0;
    bool _ended = false;
};

template <typename T>
Observable<T> MakeFrameTimer(int frames, T value, Engine::Scheduler* scheduler, bool repeat = false) {
    return Observable<T>::Make([=](Observer<T> observer) {
        auto sink = std::make_shared<FrameTimerSink<T>>(std::move(observer), ResolveScheduler(scheduler),
                                                        value, repeat);
        sink->Start(frames);
        return Disposable::Weak(sink);
    });
}

}  // namespace detail

// A tick at the start of the `frames`-th frame after subscription (at least the next one).
inline Observable<std::int64_t> TimerFrame(int frames, Engine::Scheduler* scheduler = nullptr) {
    return detail::MakeFrameTimer<std::int64_t>(frames, 0, scheduler);
}

inline Observable<Unit> NextFrame(Engine::Scheduler* scheduler = nullptr) {
    return detail::MakeFrameTimer<Unit>(1, Unit{}, scheduler);
}

// Never completes: for checks that run once a frame for as long as they are subscribed.
inline Observable<Unit> EveryFrame(Engine::Scheduler* scheduler = nullptr) {
    return detail::MakeFrameTimer<Unit>(1, Unit{}, scheduler, true);
}

}  // namespace Velmo::Common::Rx
