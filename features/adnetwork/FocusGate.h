// Where the banner and interstitial events wait for the player: each is released on the first
// frame at which the application has focus (the frame after focus comes back), after every event held before
// it, whichever stream it belongs to, so a "shown" held under an ad still comes before the
// "hidden" that follows it. With focus and nothing held, an event is released at once.
// Main thread only.
#pragma once

#include "engine/scene/Signal.h"
#include "features/adnetwork/AdNetworkReactive.h"

#include <cstdint>
#include <deque>
#include <functional>

namespace Plugins::AdNetwork::Rx {

class FocusGate {
public:
    // Calls `release` once its turn comes; disposing the result first drops it.
    static Disposable Hold(std::function<void()> release);
    // How many events wait now.
    static std::size_t Held();

private:
    struct Entry {
        std::uint64_t id;
        std::function<void()> release;
    };
    struct State {
        std::deque<Entry> held;
        // While events wait: the frame that releases them, or the wait for focus.
        Disposable frame;
        Velmo::Engine::ScopedConnection focus;
        std::uint64_t nextId = 1;
        bool releasing = false;
    };

    static State& Get();
    static void WaitForTurn();
    static void ReleaseWhileFocused();
    static void StopWaiting();
    static void Drop(std::uint64_t id);
};

}  // namespace Plugins::AdNetwork::Rx
