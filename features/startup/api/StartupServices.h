// What the loading scene needs from the application; everything must outlive the loading scene.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/services/IAnalyticsUserProperties.h"
#include "core/services/IAttribution.h"
#include "core/services/INotificationPermission.h"
#include "engine/i18n/Localization.h"
#include "engine/store/SettingsStore.h"
#include "features/startup/api/GameSceneLoader.h"

// Holds references only: it owns nothing, and every service must exist when it is built. LoadGame
// keeps a reference to this struct itself, so the struct has to live as long as the services it
// names.
struct StartupServices {
    const Velmo::Common::ApplicationConfig& applicationConfig;
    Velmo::Engine::ISettingsStore& settings;
    const Velmo::Engine::Localization& localization;
    Velmo::Platform::IAttribution& attribution;
    Velmo::Platform::IAnalyticsUserProperties& analytics;
    Velmo::Platform::INotificationPermission& notificationPermission;
    GameSceneLoader& gameScene;
};
