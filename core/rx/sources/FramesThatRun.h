// FramesThatRun: a unit in each frame the loop runs for its own reasons (input, a timer, an
// animation), after the frame's timers and input; it never asks for a frame, so a still game
// stays asleep. For what may change without telling, such as the wall clock set by the player,
// which is then looked at as soon as the game is used again. Disposing leaves the loop.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "engine/loop/FrameLoop.h"

#include <memory>

namespace Velmo::Common::Rx {

inline Observable<Unit> FramesThatRun() {
    return Observable<Unit>::Make([](Observer<Unit> observer) {
        if (!Engine::FrameLoop::HasCurrent()) return Disposable::Empty();
        auto& loop = Engine::FrameLoop::Current();
        auto live = std::make_shared<bool>(true);
        const auto system = loop.AddSystem([observer, live] {
            if (*live) observer.OnNext(unit);
            return false;
        });
        return Disposable::Create([&loop, system, live] {
            *live = false;
            loop.RemoveSystem(system);
        });
    });
}

}  // namespace Velmo::Common::Rx
