/*
 * Works out the drawn colour and finds the rectangle afresh on each call, leaving the stored
 * colour unchanged.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Velmo::Engine {

Color Graphic::DrawnColor() const {
    return color.WithAlpha(color.a * CanvasGroup::AlphaAt(Owner()));
}

RectTransform* Graphic::Transform() const {
    return Owner().GetComponent<RectTransform>();
}

}  // namespace Velmo::Engine
