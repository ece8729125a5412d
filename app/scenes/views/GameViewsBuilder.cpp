/*
 * Assembles the game's views into a scene and connects them. Build first creates the four built-in
 * views, then the view manager over a table holding them and the views given to AddView, and last
 * the navigation installers. The navigation comes last because each view's access buttons belong
 * to other views, so every view has to exist by then. The table is put together once, inside
 * Build, so a later AddView has no effect on that manager.
 */
#include "app/scenes/views/GameViewsBuilder.h"

#include "engine/scene/GameObject.h"
#include "features/board/api/GameBoardInstaller.h"
#include "game/flow/ViewConstants.h"
#include "ui/viewmanager/ViewBehaviour.h"
#include "ui/viewmanager/ViewInstaller.h"

#include <algorithm>

using namespace Velmo::Engine;
using Velmo::ViewManager::AnimationPreClickButton;
using Velmo::ViewManager::View;
using Velmo::ViewManager::ViewBehaviour;
using Velmo::ViewManager::ViewInstaller;
using Velmo::ViewManager::ViewManager;

namespace {

View EntryOf(const ViewFrame& frame, ViewBehaviour* behaviour) {
    return View(frame.canvas, frame.camera, behaviour);
}

// For views built elsewhere, the parts are looked up on the root object; without a canvas the
// entry gets a null camera instead of reading through a null pointer.
View EntryOf(GameObject& root) {
    auto* canvas = root.GetComponent<Canvas>();
    return View(canvas, canvas != nullptr ? canvas->worldCamera.Get() : nullptr,
                root.GetComponent<ViewBehaviour>());
}

// Every press-animated button of the views blocks input through the manager while it plays.
void ConnectPressAnimations(Scene& scene, ViewManager& manager) {
    // Walks all roots of the scene, not just the four built-in views, so buttons of added views
    // are connected too. Buttons created after this pass are not reached.
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        for (auto* button : scene.Root(i).GetComponentsInChildren<AnimationPreClickButton>(true))
            button->SetViewManager(&manager);
    }
}

}  // namespace

GameViewsBuilder::GameViewsBuilder(Localization& localization, ViewStyle style)
    : _elements(localization, std::move(style)) {}

// Keeps only the address, so the root must still exist when Build runs. A second call with the
// same index replaces the first.
void GameViewsBuilder::AddView(int index, GameObject& root) {
    _added[index] = &root;
}

std::vector<View> GameViewsBuilder::Table(const SplashView& splash, const GameboardView& gameboard,
                                          const SettingsView& settings, const PopupsView& popups) const {
    std::map<int, View> entries{{ViewConstants::Splash, EntryOf(splash.frame, splash.behaviour)},
                                {ViewConstants::Gameboard, EntryOf(gameboard.frame, gameboard.behaviour)},
                                {ViewConstants::Settings, EntryOf(settings.frame, settings.behaviour)},
                                {ViewConstants::Popups, EntryOf(popups.frame, popups.behaviour)}};
    // Runs after the built-in entries are in, so an added view with the same index takes the place
    // of the built-in one.
    for (const auto& [index, root] : _added) entries[index] = EntryOf(*root);
    // The map is sorted, so its last key is the highest index. If that is 7, the table gets 8
    // slots, and indices without a view keep a default View.
    std::vector<View> table(static_cast<std::size_t>(entries.rbegin()->first + 1));
    for (const auto& [index, view] : entries) {
        // A negative index would become a huge position in the cast, so such an entry is left out.
        if (index >= 0) table[static_cast<std::size_t>(index)] = view;
    }
    return table;
}

std::unique_ptr<GameViews> GameViewsBuilder::Build(Scene& scene) {
    auto splash = SplashView::Build(scene, _elements);
    auto gameboard = GameboardView::Build(scene, _elements);
    auto settings = SettingsView::Build(scene, _elements);
    auto popups = PopupsView::Build(scene, _elements);

    auto& manager =
        scene.CreateObject("ViewManager")
            .AddComponent<ViewManager>(Table(splash, gameboard, settings, popups), GameViews::StartupView);
    ConnectPressAnimations(scene, manager);

    ViewInstaller::Settings toSplash;
    toSplash.viewAccessButtons = {gameboard.homeButton};
    toSplash.introAnimations = {{splash.titleAnimation, ""}};
    toSplash.useSimpleAccess = true;
    // Copies the quit pointer into the action, because the local splash is moved from at the end
    // of Build and is gone after it.
    toSplash.androidBackAction = [quit = splash.quit] { quit->Toggle(); };
    splash.frame.root->AddComponent<ViewInstaller>(toSplash);

    ViewInstaller::Settings toBoard;
    toBoard.viewAccessButtons = {splash.playButton, splash.dailyPuzzleButton};
    toBoard.androidBackMakeGoToView = true;
    toBoard.androidBackGoToView = splash.behaviour;
    gameboard.frame.root->AddComponent<GameBoardInstaller>(toBoard);

    ViewInstaller::Settings toSettings;
    toSettings.viewAccessButtons = {splash.settingsButton, gameboard.settingsButton};
    toSettings.backButtons = {settings.backButton};
    toSettings.introAnimations = {{settings.contentAnimation, ""}};
    toSettings.useSimpleAccess = true;
    // Settings can be entered from the start screen or from the board, so no fixed view is named
    // for going back, unlike the board, which names the start screen.
    toSettings.useStackedBack = true;
    toSettings.androidBackMakeBack = true;
    settings.frame.root->AddComponent<ViewInstaller>(toSettings);

    ViewInstaller::Settings popupNavigation;
    // No access button is listed because none opens this layer; collecting, watching the video,
    // rating and postponing all count as ways back.
    popupNavigation.backButtons = {popups.collectButton, popups.videoButton, popups.rating.rateButton,
                                   popups.rating.laterButton};
    popupNavigation.useSimpleBack = true;
    popupNavigation.androidBackMakeBack = true;
    popups.frame.root->AddComponent<ViewInstaller>(popupNavigation);

    return std::make_unique<GameViews>(manager, std::move(splash), std::move(gameboard), std::move(settings),
                                       std::move(popups));
}
