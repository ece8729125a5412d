// KeyDown: a unit in each frame in which `key` goes down, from the input system current at the
// subscription; nothing without one. It never completes and asks for no frame of its own.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "engine/input/InputSystem.h"

#include <memory>

namespace Velmo::Common::Rx {

inline Observable<Unit> KeyDown(Engine::Key key) {
    return Observable<Unit>::Make([key](Observer<Unit> observer) {
        if (!Engine::InputSystem::HasCurrent()) return Disposable::Empty();
        auto connection = std::make_shared<Engine::ScopedConnection>(
            Engine::InputSystem::Current().OnKeyDown([key, observer](Engine::Key pressed) {
                if (pressed == key) observer.OnNext(unit);
            }));
        return Disposable::Create([connection] { connection->Disconnect(); });
    });
}

}  // namespace Velmo::Common::Rx
