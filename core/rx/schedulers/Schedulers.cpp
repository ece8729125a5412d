/*
 * Looks up the scheduler and the inbox on the current frame loop at each call and keeps neither,
 * so callers get those of whichever loop is current then.
 */
#include "core/rx/schedulers/Schedulers.h"

#include "engine/loop/FrameLoop.h"

namespace Velmo::Common::Rx {

Engine::Scheduler& DefaultScheduler() {
    return Engine::FrameLoop::Current().GetScheduler();
}

Engine::Scheduler& ResolveScheduler(Engine::Scheduler* scheduler) {
    return scheduler != nullptr ? *scheduler : DefaultScheduler();
}

Engine::MainThreadInbox& MainThreadInbox() {
    return Engine::FrameLoop::Current().Inbox();
}

}  // namespace Velmo::Common::Rx
