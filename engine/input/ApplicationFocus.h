// Whether the player can reach the game now: the window has the input focus and is not minimised,
// and nothing outside the game (a full-screen ad, a system dialog) covers it. Work that must wait
// for the player waits for it; a return to focus is the application coming back from a pause.
// The front end reports the window; whatever covers the window holds a cover while it does.
// Each runtime owns one; the static calls reach the one alive on this thread, and without one the
// game is in focus and nothing changes it. Main thread only.
#pragma once

#include "engine/loop/CurrentOnThread.h"
#include "engine/scene/Signal.h"

#include <memory>

namespace Velmo::Engine {

class ApplicationFocus {
    struct State;

public:
    // Keeps the application out of focus while it lives; one outliving its focus releases nothing.
    class Cover {
    public:
        Cover() = default;
        Cover(Cover&& other) noexcept = default;
        Cover& operator=(Cover&& other) noexcept;
        Cover(const Cover&) = delete;
        Cover& operator=(const Cover&) = delete;
        ~Cover();

        bool Active() const { return !_state.expired(); }
        void Release();

    private:
        friend class ApplicationFocus;
        explicit Cover(std::weak_ptr<State> state) : _state(std::move(state)) {}
        std::weak_ptr<State> _state;
    };

    // Focused, with no covers.
    ApplicationFocus();
    ApplicationFocus(const ApplicationFocus&) = delete;
    ApplicationFocus& operator=(const ApplicationFocus&) = delete;

    static bool HasFocus();
    static bool WindowFocused();
    static void SetWindowFocused(bool focused);
    static Cover Hold();

    // Raised with the new state each time HasFocus changes.
    static Connection OnChanged(Signal<bool>::Listener listener);

private:
    std::shared_ptr<State> _state;
    CurrentOnThread<ApplicationFocus> _current{*this};
};

}  // namespace Velmo::Engine
