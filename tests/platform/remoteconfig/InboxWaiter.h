// Steps a frame loop until a condition holds, waiting (not sleeping) for other threads to post to
// its inbox between frames. Bounded in frames and in real time.
#pragma once

#include "engine/loop/FrameLoop.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class InboxWaiter {
public:
    explicit InboxWaiter(Velmo::Engine::FrameLoop& loop);
    ~InboxWaiter();
    InboxWaiter(const InboxWaiter&) = delete;
    InboxWaiter& operator=(const InboxWaiter&) = delete;

    // False when `done` still does not hold after `maxFrames` frames.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 20,
                   std::chrono::seconds postTimeout = std::chrono::seconds(20));

private:
    Velmo::Engine::FrameLoop& _loop;
    std::mutex _mutex;
    std::condition_variable _posted;
    int _posts = 0;
};
