// The scene objects a banner is made of, as its builder hands them to its installer.
#pragma once

#include "engine/ui/Sprite.h"

namespace Velmo::Engine {
class Canvas;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace Velmo::Engine

namespace InGameNotification {

struct InGameNotificationBanner {
    Velmo::Engine::Canvas* canvas = nullptr;
    Velmo::Engine::Image* picto = nullptr;
    Velmo::Engine::Label* text = nullptr;
    Velmo::Engine::RectTransform* root = nullptr;
    Velmo::Engine::GameObject* checkedIcon = nullptr;
    // Shown when a request brings no picture; an empty sprite for none.
    Velmo::Engine::Sprite defaultPicto;
};

}  // namespace InGameNotification
