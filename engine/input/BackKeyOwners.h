// Who hears the back key. Only the topmost thing on screen takes a press: an overlay from outside
// the game (a full-window ad) before a popup, a popup before the view under it. Overlays and
// popups claim the key here; the views read what is left (Input::GetBackKeyDown), so a press
// taken above never also leaves the view under it.
#pragma once

#include "engine/scene/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Velmo::Engine {

enum class BackKeyLayer { View, Popup, Overlay };

class BackKeyOwners {
public:
    // Asked on a press, top layer first and, within a layer, the owner added last first: true
    // when the owner is on screen, so the press is its own (to act on or to ignore); false passes
    // it down. Disconnect the handle when the owner goes. Only Popup and Overlay owners are
    // asked: the views take what is left.
    using Take = std::function<bool()>;

    BackKeyOwners();

    Connection Add(BackKeyLayer layer, Take take);
    // Hands a press to the topmost owner that takes it and says which layer that was; View when
    // no overlay or popup took it.
    BackKeyLayer Press();

private:
    struct Owner {
        std::uint64_t id;
        BackKeyLayer layer;
        Take take;
        bool connected;
    };
    struct Core final : detail::SignalCore {
        std::vector<Owner> owners;
        std::uint64_t nextId = 1;
        void Disconnect(std::uint64_t id) override;
        bool IsConnected(std::uint64_t id) const override;
    };

    std::shared_ptr<Core> _core;
};

}  // namespace Velmo::Engine
