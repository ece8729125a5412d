/*
 * Queues release callbacks and runs them in arrival order while the application has focus. Hold
 * either runs a callback at once or queues it; WaitForTurn then waits for focus, next for a frame,
 * and ReleaseWhileFocused empties the queue.
 */
#include "features/adnetwork/FocusGate.h"

#include "engine/input/ApplicationFocus.h"

#include <algorithm>

namespace Plugins::AdNetwork::Rx {

using Velmo::Engine::ApplicationFocus;

FocusGate::State& FocusGate::Get() {
    static State state;
    return state;
}

std::size_t FocusGate::Held() {
    return Get().held.size();
}

Disposable FocusGate::Hold(std::function<void()> release) {
    State& state = Get();
    // Focus alone is not enough: with one event still queued, a new one must line up behind it or
    // it would overtake.
    if (state.held.empty() && ApplicationFocus::HasFocus()) {
        release();
        return Disposable::Empty();
    }
    const std::uint64_t id = state.nextId++;
    state.held.push_back({id, std::move(release)});
    // During a release the running loop picks up the new entry itself.
    if (!state.releasing) WaitForTurn();
    return Disposable::Create([id] { Drop(id); });
}

void FocusGate::WaitForTurn() {
    State& state = Get();
    if (!ApplicationFocus::HasFocus()) {
        if (!state.focus.Connected())
            state.focus = ApplicationFocus::OnChanged([](bool focused) {
                if (focused) WaitForTurn();
            });
        return;
    }
    state.focus.Disconnect();
    if (state.frame.IsDisposed())
        state.frame = Reactive::NextFrame().Subscribe([](Unit) { ReleaseWhileFocused(); });
}

void FocusGate::StopWaiting() {
    State& state = Get();
    state.frame.Dispose();
    state.focus.Disconnect();
}

void FocusGate::ReleaseWhileFocused() {
    State& state = Get();
    state.releasing = true;
    while (!state.held.empty() && ApplicationFocus::HasFocus()) {
        // Taken out of the queue before the call, because the callback may itself hold or drop
        // entries.
        auto release = std::move(state.held.front().release);
        state.held.pop_front();
        release();
    }
    state.releasing = false;
    state.frame.Dispose();
    if (state.held.empty()) {
        StopWaiting();
    } else {
        WaitForTurn();
    }
}

void FocusGate::Drop(std::uint64_t id) {
    State& state = Get();
    std::erase_if(state.held, [id](const Entry& entry) { return entry.id == id; });
    // While releasing, the loop's own ending does this cleanup.
    if (state.held.empty() && !state.releasing) StopWaiting();
}

}  // namespace Plugins::AdNetwork::Rx
