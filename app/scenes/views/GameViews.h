// The game's views as built in a scene, with their view manager and the modules that compose
// them. Composition: install SceneInstaller() into the game scene's container, build it, then
// call CreateViewContexts before the first frame. Keep the object alive as long as the
// containers it installed into, and dispose those before the scene's objects go.
#pragma once

#include "app/scenes/views/GameboardView.h"
#include "app/scenes/views/PopupsView.h"
#include "app/scenes/views/SettingsView.h"
#include "app/scenes/views/SplashView.h"
#include "core/di/Container.h"
#include "core/di/IInstaller.h"
#include "core/streams/AnimationData.h"
#include "features/popups/api/GamePopupsInstaller.h"
#include "features/rating/api/RatingInstaller.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/viewmanager/ViewManagerInstaller.h"

#include <memory>

class GameViews final : public Velmo::Common::DI::IInstaller {
public:
    // The start-up view.
    static constexpr int StartupView = 0;

    GameViews(Velmo::ViewManager::ViewManager& manager, SplashView splash, GameboardView gameboard,
              SettingsView settings, PopupsView popups);

    Velmo::ViewManager::ViewManager& manager;
    SplashView splash;
    GameboardView gameboard;
    SettingsView settings;
    PopupsView popups;
    // Its records and optional modules may be set until the scene's container is built.
    Popups::GamePopupsInstaller popupsInstaller;
    // The rating prompt's bindings with the popup's buttons; the game scene sets it as the
    // popups' ratingInstaller, since it needs the level flow and the configuration.
    Rating::RatingInstaller ratingInstaller;

    // The view manager's bindings and the popups'. The popups also need the start screen's
    // animation under "SplashAnimation", which the game's flow binds.
    Velmo::Common::DI::IInstaller& SceneInstaller() { return *this; }
    void InstallBindings(Velmo::Common::DI::Container& container) override;
    void CreateViewContexts(Velmo::Common::DI::Container& scene);
    Velmo::Common::Rx::AnimationData SplashAnimation() const { return {splash.titleAnimation, ""}; }

private:
    Velmo::ViewManager::ViewManagerInstaller _viewManagerInstaller;
};
