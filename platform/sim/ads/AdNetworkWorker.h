// The simulated ad network's own thread, where its loads finish and its events are raised, as a
// real SDK raises them off the main thread. Its time is the frame loop's, handed over each frame,
// so a load latency or a video length is exact on virtual time; the thread runs only while the
// main thread waits in AdvanceTo, so a run does the same thing every time.
#pragma once

#include "engine/loop/Scheduler.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Velmo::Platform {

class AdNetworkWorker {
public:
    using Job = std::function<void()>;

    AdNetworkWorker();
    ~AdNetworkWorker();
    AdNetworkWorker(const AdNetworkWorker&) = delete;
    AdNetworkWorker& operator=(const AdNetworkWorker&) = delete;

    // Runs `job` on the worker once its time has reached the current time plus `delay`; jobs due
    // at the same time run in the order they were added. Any thread.
    void After(Engine::Duration delay, Job job);
    // Moves the worker's time to `now` and returns once every job due by then has run, the jobs
    // those jobs added included. Main thread; never from a job.
    void AdvanceTo(Engine::Duration now);
    bool HasPending() const;
    // The worker time at which its next job falls due; none when no job waits.
    std::optional<Engine::Duration> NextDue() const;
    // Ends the thread; the jobs left are dropped. Idempotent.
    void Stop();

private:
    using Jobs = std::multimap<Engine::Duration, Job>;

    void Run();
    bool HasDueJob() const { return !_jobs.empty() && _jobs.begin()->first <= _now; }

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    Jobs _jobs;
    Engine::Duration _now{0};
    bool _advancing = false;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;
};

}  // namespace Velmo::Platform
