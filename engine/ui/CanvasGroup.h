// Settings for a whole subtree: its alpha multiplies down the hierarchy, and it can make the
// subtree transparent to input (blocksRaycasts off: touches reach what lies below) or keep it
// hit but unresponsive (interactable off: buttons and sliders inside ignore the touch). Only live
// groups count.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Velmo::Engine {

class GameObject;

class CanvasGroup : public Component, public Trackable {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the groups on `object` and above it.
    static float AlphaAt(GameObject& object);
    static bool InteractableAt(GameObject& object);
    static bool BlocksRaycastsAt(GameObject& object);
};

}  // namespace Velmo::Engine
