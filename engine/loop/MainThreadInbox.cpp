/*
 * Queues tasks under a mutex and runs them outside it, so a task may itself post without deadlock.
 */
#include "engine/loop/MainThreadInbox.h"

namespace Velmo::Engine {

void MainThreadInbox::Post(std::function<void()> task) {
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
        // Copied under the lock and called after it, since the wake-up may itself use the inbox.
        wakeUp = _wakeUp;
    }
    if (wakeUp) wakeUp();
}

void MainThreadInbox::Drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(_mutex);
        tasks.swap(_tasks);
    }
    for (auto& task : tasks) task();
}

bool MainThreadInbox::Empty() const {
    std::lock_guard lock(_mutex);
    return _tasks.empty();
}

void MainThreadInbox::SetWakeUp(std::function<void()> wakeUp) {
    std::lock_guard lock(_mutex);
    _wakeUp = std::move(wakeUp);
}

}  // namespace Velmo::Engine
