/*
 * Keeps the claims on the back key in one shared core, where a connection finds its claim by id,
 * and offers each press to them from the top layer down until one takes it.
 */
#include "engine/input/BackKeyOwners.h"

#include <algorithm>

namespace Velmo::Engine {

BackKeyOwners::BackKeyOwners() : _core(std::make_shared<Core>()) {}

Connection BackKeyOwners::Add(BackKeyLayer layer, Take take) {
    const std::uint64_t id = _core->nextId++;
    _core->owners.push_back({id, layer, std::move(take), true});
    return Connection(_core, id);
}

BackKeyLayer BackKeyOwners::Press() {
    // An owner may close, add or remove owners while it takes the press: ask a copy.
    const std::shared_ptr<Core> core = _core;
    std::vector<Owner> order = core->owners;
    std::stable_sort(order.begin(), order.end(), [](const Owner& a, const Owner& b) {
        // Ids only grow, so within a layer the higher id was added later.
        return a.layer != b.layer ? a.layer > b.layer : a.id > b.id;
    });
    for (const Owner& owner : order) {
        if (owner.layer == BackKeyLayer::View) break;
        // An owner asked earlier may have disconnected this one, so the live list is checked
        // before its callback runs.
        if (core->IsConnected(owner.id) && owner.take()) return owner.layer;
    }
    return BackKeyLayer::View;
}

void BackKeyOwners::Core::Disconnect(std::uint64_t id) {
    std::erase_if(owners, [id](const Owner& owner) { return owner.id == id; });
}

bool BackKeyOwners::Core::IsConnected(std::uint64_t id) const {
    return std::any_of(owners.begin(), owners.end(), [id](const Owner& owner) { return owner.id == id; });
}

}  // namespace Velmo::Engine
