// A fixed team of threads that runs one job at a time on every member: the caller is member 0
// and Run returns when all members are done, rethrowing the first exception a member threw.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerTeam {
public:
    explicit WorkerTeam(int members);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    int Members() const { return static_cast<int>(_threads.size()) + 1; }
    void Run(const std::function<void(int member)>& job);

private:
    void Serve(int member);
    void Perform(int member);

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    const std::function<void(int)>* _job = nullptr;
    std::uint64_t _round = 0;
    int _pending = 0;
    bool _stopping = false;
    std::exception_ptr _failure;
};
