// The way into the main thread: any thread may post a task; the frame loop drains the inbox
// at the start of every frame, in posting order.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Velmo::Engine {

class MainThreadInbox {
public:
    void Post(std::function<void()> task);
    // Runs every task posted before the call; tasks posted meanwhile wait for the next drain.
    void Drain();
    bool Empty() const;
    // Wakes the front end that sleeps while nothing moves.
    void SetWakeUp(std::function<void()> wakeUp);

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _tasks;
    std::function<void()> _wakeUp;
};

}  // namespace Velmo::Engine
