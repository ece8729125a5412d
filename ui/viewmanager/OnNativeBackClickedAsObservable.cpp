/*
 * Each subscription gets its own poll of the back key, a frame system that follows the enable
 * stream and schedules one unit for the next frame when it sees a press. Init has to supply the
 * enable stream before anyone subscribes. Disposing the subscription ends the poll and withdraws
 * what it registered.
 */
#include "ui/viewmanager/OnNativeBackClickedAsObservable.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

#include <memory>

namespace Velmo::Android {

namespace Rx = Common::Rx;
using Engine::FrameLoop;

namespace {

// One subscriber's poll: it follows the enable stream and is kept alive by its frame system.
struct BackKeyPoll : std::enable_shared_from_this<BackKeyPoll> {
    BackKeyPoll(FrameLoop& frameLoop, Rx::Observer<Rx::Unit> receiver)
        : loop(frameLoop), observer(std::move(receiver)) {}

    FrameLoop& loop;
    Rx::Observer<Rx::Unit> observer;
    bool enabled = false;
    bool ended = false;
    FrameLoop::SystemId system = 0;
    Engine::Scheduler::TaskId emit = 0;
    Rx::Disposable enableSubscription;

    bool Poll() {
        // The enable flag counts only in the frame of the press: a unit already scheduled still
        // arrives if the key is disabled before the next frame.
        if (ended || !enabled || !Engine::Input::GetBackKeyDown()) return false;
        emit = loop.GetScheduler().NextFrame([self = shared_from_this()] {
            if (!self->ended) self->observer.OnNext(Rx::unit);
        });
        return false;
    }

    void End() {
        if (ended) return;
        // Set first, so a repeated call returns at once and a task still pending emits nothing.
        ended = true;
        enableSubscription.Dispose();
        loop.GetScheduler().Cancel(emit);
        loop.RemoveSystem(system);
    }
};

}  // namespace

void OnNativeBackClickedAsObservable::Init(INativeBackClickEnableStream& nativeBackClickEnableStream) {
    _enable = &nativeBackClickEnableStream;
}

Rx::Disposable OnNativeBackClickedAsObservable::Subscribe(Rx::Observer<Rx::Unit> observer) {
    if (_enable == nullptr || !FrameLoop::HasCurrent()) {
        Engine::Log::Error("The back key is polled without a frame loop or an enable stream");
        return Rx::Disposable::Empty();
    }
    auto poll = std::make_shared<BackKeyPoll>(FrameLoop::Current(), std::move(observer));
    // The poll holds this subscription, so a strong capture in the callback would close a cycle
    // through the poll itself.
    const std::weak_ptr<BackKeyPoll> weak = poll;
    poll->enableSubscription = _enable->Subscribe([weak](bool enabled) {
        if (auto live = weak.lock()) live->enabled = enabled;
    });
    poll->system = poll->loop.AddSystem([poll] { return poll->Poll(); });
    return Rx::Disposable::Create([poll] { poll->End(); });
}

}  // namespace Velmo::Android
