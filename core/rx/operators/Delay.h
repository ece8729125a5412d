// Delay by time and by frames: each value and the completion come out `delay` later (in the
// first frame at or after their time), or at the start of the `frames`-th frame after they
// arrived; order is kept. An error goes through at once and drops what is still held.
// Disposing cancels the pending task. DelayFrame(0) passes values straight through.
#pragma once

#include "core/rx/detail/Sink.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/schedulers/Schedulers.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>

namespace Velmo::Common::Rx {

namespace detail {

// When a held notification is due: an engine time or a frame number.
struct TimeDue {
    Engine::Duration delay;
    using Point = Engine::Duration;
    bool Immediate() const { return false; }
    Point DueFrom(const Engine::Scheduler& scheduler) const { return scheduler.Now() + delay; }
    static bool IsDue(const Engine::Scheduler& scheduler, Point due) { return due <= scheduler.Now(); }
    static Engine::Scheduler::TaskId Wait(Engine::Scheduler& scheduler, Point due, Engine::Task task) {
        return scheduler.After(due - scheduler.Now(), std::move(task));
    }
};

struct FrameDue {
    int frames;
    using Point = std::int64_t;
    bool Immediate() const { return frames <= 0; }
    Point DueFrom(const Engine::Scheduler& scheduler) const { return scheduler.FrameCount() + frames; }
    static bool IsDue(const Engine::Scheduler& scheduler, Point due) { return due <= scheduler.FrameCount(); }
    static Engine::Scheduler::TaskId Wait(Engine::Scheduler& scheduler, Point, Engine::Task task) {
        return scheduler.NextFrame(std::move(task));
    }
};

template <typename T, typename Due>
class DelaySink final : public Sink<T>,
                        public IObserver<T>,
                        public std::enable_shared_from_this<DelaySink<T, Due>> {
public:
    DelaySink(Observer<T> downstream, Engine::Scheduler& scheduler, Due due)
        : Sink<T>(std::move(downstream)), _scheduler(scheduler), _due(due) {}

    void OnNext(const T& value) override { Hold(value); }
    void OnError(std::exception_ptr error) override {
        _held.clear();
        this->ForwardError(error);
    }
    void OnCompleted() override { Hold(std::nullopt); }

private:
    struct Held {
        typename Due::Point due;
        std::optional<T> value;  // empty: the completion
    };

    void Hold(std::optional<T> value) {
        if (this->Ended()) return;
        _held.push_back({_due.DueFrom(_scheduler), std::move(value)});
        if (!_waiting) WaitForHead();
    }

    void WaitForHead() {
        _waiting = true;
        _task =
            Due::Wait(_scheduler, _held.front().due, [self = this->shared_from_this()] { self->Release(); });
    }

    void Release() {
        _waiting = false;
        while (!_held.empty() && !this->Ended() && Due::IsDue(_scheduler, _held.front().due)) {
            Held next = std::move(_held.front());
            _held.pop_front();
            if (next.value) {
                this->ForwardNext(*next.value);
            } else {
                this->ForwardCompleted();
            }
        }
        // A value held meanwhile (re-entrantly) may already have set up the wait.
        if (!_held.empty() && !this->Ended() && !_waiting) WaitForHead();
    }

    void ReleaseUpstream() override {
        Sink<T>::ReleaseUpstream();
        if (_waiting) _scheduler.Cancel(_task);
        _waiting = false;
        _held.clear();
    }

    Engine::Scheduler& _scheduler;
    Due _due;
    std::deque<Held> _held;
    Engine::Scheduler::TaskId _task = 0;
    bool _waiting = false;
};

template <typename Due>
auto DelayOperator(Due due, Engine::Scheduler* scheduler) {
    return MakeOperator([due, scheduler](const auto& source) {
        using T = typename std::decay_t<decltype(source)>::ValueType;
        return Observable<T>::Make([source, due, scheduler](Observer<T> observer) {
            if (due.Immediate()) return source.Subscribe(std::move(observer));
            return SubscribeSink<DelaySink<T, Due>>(source, std::move(observer), ResolveScheduler(scheduler),
                                                    due);
        });
    });
}

}  // namespace detail

inline auto Delay(Engine::Duration delay, Engine::Scheduler* scheduler = nullptr) {
    return detail::DelayOperator(detail::TimeDue{delay}, scheduler);
}

inline auto DelayFrame(int frames, Engine::Scheduler* scheduler = nullptr) {
    return detail::DelayOperator(detail::FrameDue{frames}, scheduler);
}

}  // namespace Velmo::Common::Rx
