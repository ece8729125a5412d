// The level list and the statistics view: built with the other views and added to the table
// before it is built, then reached from the start screen's list button (the list) and the
// list's statistics button, and injected once the scene's container is built.
#pragma once

#include "app/scenes/views/GameViewsBuilder.h"
#include "app/scenes/views/GameboardView.h"
#include "app/scenes/views/SplashView.h"
#include "app/scenes/views/ViewElements.h"
#include "core/di/Container.h"

class LevelListBehaviour;
class StatisticsBehaviour;
class EndOfListNoticeBehaviour;

struct LevelListScreens {
    ViewFrame list;
    ViewFrame statistics;
    Velmo::Engine::Button* listBackButton = nullptr;
    Velmo::Engine::Button* statisticsButton = nullptr;
    Velmo::Engine::Button* statisticsBackButton = nullptr;
    Velmo::Engine::AnimationPlayer* listAnimation = nullptr;
    Velmo::Engine::AnimationPlayer* statisticsAnimation = nullptr;
    LevelListBehaviour* grid = nullptr;
    StatisticsBehaviour* text = nullptr;
    EndOfListNoticeBehaviour* endOfList = nullptr;
    std::vector<LocalizedLabel*> listLabels;

    static LevelListScreens Build(Velmo::Engine::Scene& scene, GameViewsBuilder& builder);
    // The start screen's list button, the navigation between the views, and the board view's
    // notice of the end of the shipped levels.
    void Connect(const SplashView& splash, const GameboardView& gameboard, const ViewElements& elements);
    void Inject(Velmo::Common::DI::Container& container) const;
};
