/*
 * Reaches the runner through the shared status, whose task pointer is null once the routine has
 * ended, so a late stop does nothing.
 */
#include "engine/loop/RoutineHandle.h"

#include "engine/loop/RoutineRunner.h"
#include "engine/loop/RoutineTask.h"

namespace Velmo::Engine {

void RoutineHandle::Stop() const {
    if (_status && _status->task) _status->task->runner.Stop(*_status->task);
}

void RoutineHandle::OnFinished(std::function<void(RoutineEnd)> callback) const {
    if (!_status) return;
    if (_status->end) {
        callback(*_status->end);
        return;
    }
    _status->onFinished.push_back(std::move(callback));
}

}  // namespace Velmo::Engine
