/*
 * Limits the fill amount to 0 to 1 and fits the rectangle to its sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Velmo::Engine {

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0F, 1.0F);
}

void Image::SetNativeSize() {
    RectTransform* rect = Transform();
    if (!HasSprite() || rect == nullptr) return;
    // With both anchors at one point, sizeDelta alone sets the size.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite.size;
}

}  // namespace Velmo::Engine
