// Makes an object the current one of its kind on the constructing thread while this lives, and
// brings back the one before when it goes. A runtime's services hold one each, so the static calls
// that reach them (`Screen::Width()`, `Ticks::UtcNow()`) find the runtime driven on this thread,
// and two runtimes on two threads never see each other. Worker threads have none: they are handed
// what they need. The latest made that still lives is current.
#pragma once

#include <utility>

namespace Velmo::Engine {

template <typename T>
class CurrentOnThread {
public:
    explicit CurrentOnThread(T& object) : _object(object), _previous(std::exchange(latest, this)) {}
    // One that goes before a later one leaves the later one current.
    ~CurrentOnThread() {
        CurrentOnThread** link = &latest;
        while (*link != nullptr && *link != this) link = &(*link)->_previous;
        if (*link == this) *link = _previous;
    }
    CurrentOnThread(const CurrentOnThread&) = delete;
    CurrentOnThread& operator=(const CurrentOnThread&) = delete;

    // Null when none lives on this thread.
    static T* Get() { return latest != nullptr ? &latest->_object : nullptr; }

private:
    static inline thread_local CurrentOnThread* latest = nullptr;
    T& _object;
    CurrentOnThread* _previous;
};

}  // namespace Velmo::Engine
