/*
 * Keeps one queue for all gated streams and empties it from the front in a per-frame poll, which
 * is stopped when nothing waits.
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
    // Focus alone is not enough: with entries 1 and 2 waiting, a new event becomes 3 and goes
    // behind them.
    if (state.held.empty() && ApplicationFocus::HasFocus()) {
        release();
        return Disposable::Empty();
    }
    const std::uint64_t id = state.nextId++;
    state.held.push_back({id, std::move(release)});
    if (!state.releasing && state.poll.IsDisposed())
        state.poll = Reactive::EveryFrame().Subscribe([](Unit) { ReleaseWhileFocused(); });
    return Disposable::Create([id] { Drop(id); });
}

void FocusGate::ReleaseWhileFocused() {
    State& state = Get();
    // While this is set, Hold starts no second poll and Drop leaves the running one to the check
    // after the loop.
    state.releasing = true;
    while (!state.held.empty() && ApplicationFocus::HasFocus()) {
        auto release = std::move(state.held.front().release);
        // Removed before the call, because release may reach Hold or Drop and change the queue.
        state.held.pop_front();
        release();
    }
    state.releasing = false;
    if (state.held.empty()) state.poll.Dispose();
}

void FocusGate::Drop(std::uint64_t id) {
    State& state = Get();
    std::erase_if(state.held, [id](const Entry& entry) { return entry.id == id; });
    if (state.held.empty() && !state.releasing) state.poll.Dispose();
}

}  // namespace Plugins::AdNetwork::Rx
