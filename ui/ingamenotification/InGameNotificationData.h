// One request to the notification banner: a short text, an optional picture with its scale, and
// whether the check mark shows.
#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/Sprite.h"

#include <optional>
#include <string>

namespace InGameNotification {

struct InGameNotificationData {
    std::string Text;
    // Absent: the banner's default picture, if it has one.
    std::optional<Velmo::Engine::Sprite> Picto;
    Velmo::Engine::Vector3 PictoScale = Velmo::Engine::Vector3::One();
    bool ShowCheckedIcon = false;

    bool operator==(const InGameNotificationData&) const = default;
};

}  // namespace InGameNotification
