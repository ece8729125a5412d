/*
 * Rewrites an image rectangle's pivot as a fraction: the sprite's pivot divided by the rectangle's
 * current size.
 */
#include "ui/widgets/UIExtension.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void UIExtension::SetNativeSpritePivot(Velmo::Engine::Image& image) {
    auto* rect = image.Transform();
    if (rect == nullptr) return;
    const auto size = rect->Size();
    if (size.x == 0 || size.y == 0) {
        Velmo::Engine::Log::Warning("{0} has no size: its pivot stays", image.Owner().Path());
        return;
    }
    // Sprite pivot x 30 over a width of 120 gives 0.25.
    rect->pivot = {image.sprite.pivot.x / size.x, image.sprite.pivot.y / size.y};
}
