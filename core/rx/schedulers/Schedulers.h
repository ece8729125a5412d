// Where timed operators run: the engine scheduler of the running frame loop unless one is given,
// and the main-thread inbox that hands notifications over from other threads.
#pragma once

#include "engine/loop/MainThreadInbox.h"
#include "engine/loop/Scheduler.h"

namespace Velmo::Common::Rx {

// The scheduler of FrameLoop::Current(); a FrameLoop must be running.
Engine::Scheduler& DefaultScheduler();
// `scheduler` if given, else the default one. Operators resolve it when they are subscribed.
Engine::Scheduler& ResolveScheduler(Engine::Scheduler* scheduler);
// The inbox of FrameLoop::Current(); a FrameLoop must be running.
Engine::MainThreadInbox& MainThreadInbox();

}  // namespace Velmo::Common::Rx
