// Frame routines: coroutines the engine resumes once per frame, after Update, until they end.
// A routine runs synchronously up to its first wait when started; it may wait a frame, engine
// seconds, a condition checked once per frame, or a nested routine, and nothing else.
//
// A lambda coroutine must not capture: its closure is gone before the routine resumes. Pass what
// the routine needs as parameters, or write it as a member function.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace Velmo::Engine {

struct RoutineTask;
struct WaitFrame;
struct WaitSeconds;
struct WaitUntil;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Waits for a nested routine: it starts at once and the caller goes on in the frame it ends.
    struct NestedAwaiter {
        Handle inner;
        bool await_ready() const noexcept { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        // Only the engine's waits may be awaited: a foreign awaitable would suspend the routine
        // behind its runner's back.
        const WaitFrame& await_transform(const WaitFrame& wait) const noexcept { return wait; }
        const WaitSeconds& await_transform(const WaitSeconds& wait) const noexcept { return wait; }
        const WaitUntil& await_transform(const WaitUntil& wait) const noexcept { return wait; }
        NestedAwaiter await_transform(Routine& nested) const noexcept { return {nested._handle}; }
        NestedAwaiter await_transform(Routine&& nested) const noexcept { return {nested._handle}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // Destroying a routine that has not ended frees its frame and every nested frame it awaits.
    ~Routine();

    explicit operator bool() const noexcept { return static_cast<bool>(_handle); }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) noexcept : _handle(handle) {}

    Handle _handle;
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Engine time, so tests step it virtually. Resumes in the first frame at or after the deadline.
struct WaitSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate already holds; otherwise checks it once per frame.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace Velmo::Engine
