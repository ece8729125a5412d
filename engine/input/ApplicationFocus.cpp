/*
 * Holds one process-wide focus state and turns edits to it into change signals. Window reports,
 * covers and resets all go through ChangeAndRaise. A cover is a move-only token that adds one to a
 * count and takes it back when released or destroyed.
 */
#include "engine/input/ApplicationFocus.h"

#include <utility>

namespace Velmo::Engine {
namespace {

struct FocusState {
    bool windowFocused = true;
    int covers = 0;
    unsigned generation = 0;
    Signal<bool> changed;

    bool HasFocus() const { return windowFocused && covers == 0; }
};

FocusState& State() {
    static FocusState state;
    return state;
}

template <typename Change>
void ChangeAndRaise(Change change) {
    auto& state = State();
    // Only a flip of the combined answer is raised: releasing one of two covers goes from 2 to 1
    // and stays silent.
    const bool before = state.HasFocus();
    change(state);
    const bool after = state.HasFocus();
    if (after != before) state.changed.Emit(after);
}

}  // namespace

ApplicationFocus::Cover::Cover(Cover&& other) noexcept
    : _active(std::exchange(other._active, false)), _generation(other._generation) {}

ApplicationFocus::Cover& ApplicationFocus::Cover::operator=(Cover&& other) noexcept {
    if (this != &other) {
        Release();
        _active = std::exchange(other._active, false);
        _generation = other._generation;
    }
    return *this;
}

ApplicationFocus::Cover::~Cover() {
    Release();
}

void ApplicationFocus::Cover::Release() {
    // The exchange makes a second release do nothing. The generation check stops a cover taken
    // before Reset from pushing the count to -1, which would leave HasFocus false with no cover
    // held.
    if (!std::exchange(_active, false) || _generation != State().generation) return;
    ChangeAndRaise([](FocusState& state) { --state.covers; });
}

bool ApplicationFocus::HasFocus() {
    return State().HasFocus();
}

bool ApplicationFocus::WindowFocused() {
    return State().windowFocused;
}

void ApplicationFocus::SetWindowFocused(bool focused) {
    ChangeAndRaise([focused](FocusState& state) { state.windowFocused = focused; });
}

ApplicationFocus::Cover ApplicationFocus::Hold() {
    ChangeAndRaise([](FocusState& state) { ++state.covers; });
    return Cover(State().generation);
}

Connection ApplicationFocus::OnChanged(Signal<bool>::Listener listener) {
    return State().changed.Connect(std::move(listener));
}

void ApplicationFocus::Reset() {
    ChangeAndRaise([](FocusState& state) {
        state.windowFocused = true;
        state.covers = 0;
        ++state.generation;
    });
}

}  // namespace Velmo::Engine
