// What the loading scene needs from the application; everything must outlive the loading scene.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/startup/GameSceneLoader.h"
#include "engine/Localization.h"
#include "engine/SettingsStore.h"
#include "platform/services/IAnalyticsUserProperties.h"
#include "platform/services/IAttribution.h"
#include "platform/services/INotificationPermission.h"

// Bundles references only, so it owns nothing and copying it copies no service. Each member must
// be bound when the struct is created and cannot be rebound later; the configuration and the
// localization are read-only through it.
struct StartupServices {
    const Velmo::Common::ApplicationConfig& applicationConfig;
    Velmo::Engine::ISettingsStore& settings;
    const Velmo::Engine::Localization& localization;
    Velmo::Platform::IAttribution& attribution;
    Velmo::Platform::IAnalyticsUserProperties& analytics;
    Velmo::Platform::INotificationPermission& notificationPermission;
    GameSceneLoader& gameScene;
};
