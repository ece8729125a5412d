/*
 * Counts posts to the loop's inbox through its wake-up callback, so that StepUntil can wait
 * between frames until another thread has posted.
 */
#include "tests/platform/remoteconfig/InboxWaiter.h"

InboxWaiter::InboxWaiter(Velmo::Engine::FrameLoop& loop) : _loop(loop) {
    _loop.Inbox().SetWakeUp([this] {
        {
            std::lock_guard lock(_mutex);
            ++_posts;
        }
        _posted.notify_all();
    });
}

InboxWaiter::~InboxWaiter() {
    _loop.Inbox().SetWakeUp({});
}

bool InboxWaiter::StepUntil(const std::function<bool()>& done, int maxFrames,
                            std::chrono::seconds postTimeout) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        if (_loop.Inbox().Empty()) {
            std::unique_lock lock(_mutex);
            // The wait also ends if the inbox is already filled, which covers a post made before
            // this count was read.
            const int seen = _posts;
            _posted.wait_for(lock, postTimeout, [&] { return _posts != seen || !_loop.Inbox().Empty(); });
        }
        _loop.Step();
    }
    return done();
}
