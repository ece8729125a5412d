// Builds the game's views in a scene: the start screen, the board frame, the settings and the
// popup layer, each a canvas with its own camera, behaviour and navigation; then the view
// manager over them, at the indices of ViewConstants. Views of other features (end of game,
// rewards...) are built with Elements() and added with AddView before Build, which also lets
// every press-animated button of the scene block input through the manager while it bounces.
#pragma once

#include "app/scenes/views/GameViews.h"
#include "app/scenes/views/ViewElements.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Scene.h"
#include "ui/viewmanager/View.h"

#include <map>
#include <memory>

class GameViewsBuilder {
public:
    explicit GameViewsBuilder(Velmo::Engine::Localization& localization, ViewStyle style = {});

    const ViewElements& Elements() const { return _elements; }
    // `root` carries the view's canvas (with its world camera) and, if it has one, its
    // ViewBehaviour and ViewInstaller.
    void AddView(int index, Velmo::Engine::GameObject& root);

    std::unique_ptr<GameViews> Build(Velmo::Engine::Scene& scene);

private:
    std::vector<Velmo::ViewManager::View> Table(const SplashView& splash, const GameboardView& gameboard,
                                                const SettingsView& settings, const PopupsView& popups) const;

    ViewElements _elements;
    std::map<int, Velmo::Engine::GameObject*> _added;
};
