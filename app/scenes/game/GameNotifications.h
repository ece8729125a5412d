// The game scene's notifications: the banner over every view, the reminders registered with the
// device, and the device's due reminders shown on the banner.
#pragma once

#include "ui/ingamenotification/InGameNotificationInstaller.h"

#include <optional>

namespace Velmo::Common::DI {
class Container;
}
namespace Velmo::Engine {
class Scene;
}

struct GameServices;
struct ViewStyle;

class GameNotifications {
public:
    // Adds the banner's canvas to the scene.
    void Build(Velmo::Engine::Scene& scene, const ViewStyle& style);
    // The scene's bindings, before the scene's container is built.
    void Install(Velmo::Common::DI::Container& scene, const GameServices& services);
    // The banner's own context, once the scene's container is built.
    void CreateContext(Velmo::Common::DI::Container& scene);

private:
    std::optional<InGameNotification::InGameNotificationInstaller> _banner;
};
