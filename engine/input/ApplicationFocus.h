// Whether the player can reach the game now: the window has the input focus and is not minimised,
// and nothing outside the game (a full-screen ad, a system dialog) covers it. Work that must wait
// for the player waits for it; a return to focus is the application coming back from a pause.
// The front end reports the window; whatever covers the window holds a cover while it does.
// Main thread only.
#pragma once

#include "engine/scene/Signal.h"

namespace Velmo::Engine {

class ApplicationFocus {
public:
    // Keeps the application out of focus while it lives.
    class Cover {
    public:
        Cover() = default;
        Cover(Cover&& other) noexcept;
        Cover& operator=(Cover&& other) noexcept;
        Cover(const Cover&) = delete;
        Cover& operator=(const Cover&) = delete;
        ~Cover();

        bool Active() const { return _active; }
        void Release();

    private:
        friend class ApplicationFocus;
        explicit Cover(unsigned generation) : _active(true), _generation(generation) {}
        bool _active = false;
        unsigned _generation = 0;
    };

    static bool HasFocus();
    static bool WindowFocused();
    static void SetWindowFocused(bool focused);
    static Cover Hold();

    // Raised with the new state each time HasFocus changes.
    static Connection OnChanged(Signal<bool>::Listener listener);

    // Back to focused with no covers; covers held before leave nothing to release. Listeners stay.
    static void Reset();
};

}  // namespace Velmo::Engine
