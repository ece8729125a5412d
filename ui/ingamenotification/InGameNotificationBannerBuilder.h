// Builds the banner on a canvas of its own, drawn over every view: a rounded strip anchored to the
// top edge (it slides down into view), a picture on its left, the text, and a check mark on its
// right.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "ui/ingamenotification/InGameNotificationBanner.h"

namespace Velmo::Engine {
class Scene;
}

namespace InGameNotification {

struct InGameNotificationBannerStyle {
    Velmo::Engine::Vector2 referenceResolution{1080, 1920};
    Velmo::Engine::Color background;
    Velmo::Engine::Color text;
    Velmo::Engine::Color check;
    Velmo::Engine::Sprite defaultPicto;
};

struct InGameNotificationBannerBuilder {
    static constexpr const char* ObjectName = "InGameNotification";
    static constexpr int SortOrder = 90;
    static constexpr float Height = 190;
    static constexpr float Margin = 40;

    static InGameNotificationBanner Build(Velmo::Engine::Scene& scene,
                                          const InGameNotificationBannerStyle& style);
};

}  // namespace InGameNotification
