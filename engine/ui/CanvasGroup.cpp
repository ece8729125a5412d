/*
 * Combines the settings of the live groups on an object and its ancestors, walking up to the root
 * on each call, so nothing is cached.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Velmo::Engine {

namespace {
template <typename Visit>
void ForEachLiveGroup(GameObject& object, Visit visit) {
    for (GameObject* node = &object; node != nullptr; node = node->Parent()) {
        for (CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (group->IsActiveAndEnabled()) visit(*group);
        }
    }
}
}  // namespace

// Two nested groups at 0.5 give 0.25; with no live group the result stays 1.
float CanvasGroup::AlphaAt(GameObject& object) {
    float alpha = 1;
    ForEachLiveGroup(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

// One live group with the flag off is enough to make the result false; a group further down cannot
// turn it back on.
bool CanvasGroup::InteractableAt(GameObject& object) {
    bool interactable = true;
    ForEachLiveGroup(object, [&interactable](const CanvasGroup& group) {
        interactable = interactable && group.interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(GameObject& object) {
    bool blocks = true;
    ForEachLiveGroup(object,
                     [&blocks](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}

}  // namespace Velmo::Engine
