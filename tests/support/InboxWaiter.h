// Lets a test program that has no front end wait for the frame loop's inbox, where the settings
// store's writer thread posts its reports: it blocks until a task arrives, then steps a frame.
#pragma once

#include "engine/loop/FrameLoop.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace Velmo::Testing {

class InboxWaiter {
public:
    explicit InboxWaiter(Engine::FrameLoop& loop) : _loop(loop) {
        _loop.Inbox().SetWakeUp([this] {
            std::lock_guard lock(_mutex);
            _posted.notify_all();
        });
    }
    ~InboxWaiter() { _loop.Inbox().SetWakeUp({}); }
    InboxWaiter(const InboxWaiter&) = delete;
    InboxWaiter& operator=(const InboxWaiter&) = delete;

    void StepUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            {
                std::unique_lock lock(_mutex);
                _posted.wait(lock, [this] { return !_loop.Inbox().Empty(); });
            }
            _loop.Step();
        }
    }

private:
    Engine::FrameLoop& _loop;
    std::mutex _mutex;
    std::condition_variable _posted;
};

}  // namespace Velmo::Testing
