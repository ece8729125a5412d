/*
 * Takes over the views already built in the scene and hands their parts to the popup and rating
 * installers. The constructor does the wiring, InstallBindings runs while the container is being
 * composed, and CreateViewContexts needs the built container.
 */
#include "app/scenes/views/GameViews.h"

namespace DI = Velmo::Common::DI;

GameViews::GameViews(Velmo::ViewManager::ViewManager& viewManager, SplashView splashView,
                     GameboardView gameboardView, SettingsView settingsView, PopupsView popupsView)
    : manager(viewManager),
      splash(splashView),
      gameboard(gameboardView),
      settings(std::move(settingsView)),
      popups(std::move(popupsView)),
      _viewManagerInstaller(viewManager) {
    // Reads the members from here on: the settingsView and popupsView parameters were moved from
    // in the initializer list.
    popupsInstaller.popupViewBehaviour = popups.behaviour;
    popupsInstaller.spaces = popups.spaces;
    popupsInstaller.dailyBonusPopupData = {
        "DailyBonus", 0, 0, 0, true, Velmo::ViewManager::ViewManager::Action::Click};
    popupsInstaller.ratePopupData = {"Rating",
                                     RatingPopupView::EntryId,
                                     RatingPopupView::SpaceId,
                                     0,
                                     true,
                                     Velmo::ViewManager::ViewManager::Action::Click};
    ratingInstaller.buttons = popups.rating.AnswerButtons();
}

void GameViews::InstallBindings(DI::Container& container) {
    container.Install(_viewManagerInstaller);
    container.Install(popupsInstaller);
}

void GameViews::CreateViewContexts(DI::Container& scene) {
    _viewManagerInstaller.CreateViewContexts(scene);
    // The quit object was created with the views, before the container, so it receives its
    // dependencies here.
    scene.Inject(*splash.quit);
}
