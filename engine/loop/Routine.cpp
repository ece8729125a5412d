/*
 * Links nested coroutines into one chain that shares a task, and records on that task what each
 * wait needs. Awaiting a nested routine passes the task inward and switches to it; when it ends
 * without failure, control returns to the awaiting routine. The waits fill in the task and
 * suspend, leaving it to the runner to resume.
 */
#include "engine/loop/Routine.h"

#include "engine/log/Log.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/loop/RoutineTask.h"

#include <cassert>
#include <chrono>
#include <exception>

namespace Velmo::Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
    assert(!inner.promise().task && "a routine can be awaited by one routine only");
    inner.promise().task = outer.promise().task;
    inner.promise().continuation = outer;
    // Returning the handle switches straight to the inner routine, without nesting a resume call
    // on the stack.
    return inner;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& promise = self.promise();
    // A failure ends the whole chain: the awaiting routines are not resumed.
    if (promise.continuation && !promise.task->failed) return promise.continuation;
    // Only the root has no continuation, so the end of a nested routine does not finish the task.
    if (!promise.continuation) promise.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Routine failed: {}", error.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
    task->failed = true;
}

void WaitFrame::await_suspend(Routine::Handle routine) const noexcept {
    routine.promise().task->Suspend(routine, RoutineTask::Wait::Frame);
}

void WaitSeconds::await_suspend(Routine::Handle routine) const noexcept {
    RoutineTask& task = *routine.promise().task;
    task.Suspend(routine, RoutineTask::Wait::Seconds);
    const auto delay = std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
    task.resumeAt = task.runner.Clock().Now() + delay;
}

void WaitUntil::await_suspend(Routine::Handle routine) const noexcept {
    RoutineTask& task = *routine.promise().task;
    task.Suspend(routine, RoutineTask::Wait::Until);
    // A WaitUntil written in the co_await expression lives in the suspended coroutine's frame, so
    // the pointer stays valid until the routine resumes.
    task.until = &predicate;
}

}  // namespace Velmo::Engine
