// The level list and the statistics view: built with the other views and added to the table
// before it is built, then reached from the start screen's list button (the list) and the
// list's statistics button, and injected once the scene's container is built. Below the list, a
// field takes a shared level code to play.
#pragma once

#include "app/scenes/views/GameViewsBuilder.h"
#include "app/scenes/views/GameboardView.h"
#include "app/scenes/views/SplashView.h"
#include "app/scenes/views/TitledView.h"
#include "app/scenes/views/ViewElements.h"
#include "core/di/Container.h"

class LevelListBehaviour;
class StatisticsBehaviour;
class EndOfListNoticeBehaviour;

struct LevelListScreens {
    TitledView list;
    TitledView statistics;
    Velmo::Engine::Button* statisticsButton = nullptr;
    LevelListBehaviour* grid = nullptr;
    StatisticsBehaviour* text = nullptr;
    EndOfListNoticeBehaviour* endOfList = nullptr;
    // The level code to play: typed or pasted into the field, or taken from the clipboard when
    // the field is left empty; the line below says why a code cannot be played.
    TextInput codeField;
    Velmo::ViewManager::AnimationPreClickButton* playCodeButton = nullptr;
    Velmo::Engine::Label* playCodeStatus = nullptr;

    static LevelListScreens Build(Velmo::Engine::Scene& scene, GameViewsBuilder& builder);
    // The start screen's list button, the navigation between the views, and the board view's
    // notice of the end of the shipped levels.
    void Connect(const SplashView& splash, const GameboardView& gameboard, const ViewElements& elements);
    void Inject(Velmo::Common::DI::Container& container) const;
};
