/*
 * Combines the window's focus flag and a count of covers into one answer, and raises the signal
 * only when that answer flips. Changes to either go through ChangeAndRaise. The static calls reach
 * the instance current on this thread, while a cover keeps a weak link to the state it was counted
 * in.
 */
#include "engine/input/ApplicationFocus.h"

#include <utility>

namespace Velmo::Engine {

struct ApplicationFocus::State {
    bool windowFocused = true;
    int covers = 0;
    Signal<bool> changed;

    bool HasFocus() const { return windowFocused && covers == 0; }

    template <typename Change>
    void ChangeAndRaise(Change change) {
        // With two covers held over a focused window, releasing the first leaves the answer false
        // and emits nothing; releasing the second emits true.
        const bool before = HasFocus();
        change(*this);
        const bool after = HasFocus();
        if (after != before) changed.Emit(after);
    }
};

ApplicationFocus::ApplicationFocus() : _state(std::make_shared<State>()) {}

ApplicationFocus::Cover& ApplicationFocus::Cover::operator=(Cover&& other) noexcept {
    if (this != &other) {
        // The cover held so far must be given back before its link is overwritten, or its count
        // would never drop.
        Release();
        _state = std::exchange(other._state, {});
    }
    return *this;
}

ApplicationFocus::Cover::~Cover() {
    Release();
}

void ApplicationFocus::Cover::Release() {
    // Emptying the link first makes a repeated Release, or the destructor after it, do nothing, so
    // each cover is subtracted once.
    if (const auto state = std::exchange(_state, {}).lock())
        state->ChangeAndRaise([](State& changing) { --changing.covers; });
}

bool ApplicationFocus::HasFocus() {
    const auto* focus = CurrentOnThread<ApplicationFocus>::Get();
    return focus == nullptr || focus->_state->HasFocus();
}

bool ApplicationFocus::WindowFocused() {
    const auto* focus = CurrentOnThread<ApplicationFocus>::Get();
    return focus == nullptr || focus->_state->windowFocused;
}

void ApplicationFocus::SetWindowFocused(bool focused) {
    if (auto* focus = CurrentOnThread<ApplicationFocus>::Get())
        focus->_state->ChangeAndRaise([focused](State& state) { state.windowFocused = focused; });
}

ApplicationFocus::Cover ApplicationFocus::Hold() {
    auto* focus = CurrentOnThread<ApplicationFocus>::Get();
    if (focus == nullptr) return {};
    focus->_state->ChangeAndRaise([](State& state) { ++state.covers; });
    return Cover(focus->_state);
}

Connection ApplicationFocus::OnChanged(Signal<bool>::Listener listener) {
    auto* focus = CurrentOnThread<ApplicationFocus>::Get();
    return focus != nullptr ? focus->_state->changed.Connect(std::move(listener)) : Connection{};
}

}  // namespace Velmo::Engine
