/*
 * Keeps one process-wide list of enabled tags, which the enable and disable hooks maintain and
 * lookups scan.
 */
#include "engine/scene/ObjectTag.h"

#include <algorithm>

namespace Velmo::Engine {

namespace {

std::vector<ObjectTag*>& LiveTags() {
    static std::vector<ObjectTag*> live;
    return live;
}

}  // namespace

// The result is a copy, so toggling tags while walking it is fine.
std::vector<ObjectTag*> ObjectTag::FindWithTag(std::string_view tag) {
    std::vector<ObjectTag*> found;
    for (auto* live : LiveTags()) {
        if (live->tag == tag) found.push_back(live);
    }
    return found;
}

void ObjectTag::OnEnable() {
    LiveTags().push_back(this);
}

void ObjectTag::OnDisable() {
    std::erase(LiveTags(), this);
}

}  // namespace Velmo::Engine
