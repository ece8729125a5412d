// The level list's grid: a page of level numbers, the completed levels and the current one
// (highlighted). A completed level is replayed for practice, the current one is played.
#pragma once

#include "core/di/Id.h"
#include "core/streams/ObservableBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/IPracticeLevelStream.h"
#include "game/levels/GameDesign.h"
#include "game/look/Palette.h"
#include "game/user/IUserProgressStream.h"
#include "ui/viewmanager/AnimationPreClickButton.h"

#include <vector>

class LevelListBehaviour final : public Velmo::Common::Rx::ObservableBehaviour<Velmo::Common::Rx::Unit> {
public:
    static constexpr int PerPage = 30;

    std::vector<Velmo::ViewManager::AnimationPreClickButton*> _levelButtons;
    Velmo::Engine::Button* _previousButton = nullptr;
    Velmo::Engine::Button* _nextButton = nullptr;
    Velmo::Engine::Label* _pageLabel = nullptr;
    ViewPalette _palette;

    void Init(Velmo::Common::User::IUserProgressStream& userProgressStream, IPracticeLevelStream& practice,
              IGameViewNavigator& navigator,
              Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesign&> gameDesign);

    int Page() const { return _page; }

private:
    // Levels listed: the completed ones and the current one, within the shipped list.
    int Listed() const;
    int Pages() const { return (Listed() + PerPage - 1) / PerPage; }
    void ShowPage(int page);
    void Choose(int slot);

    IPracticeLevelStream* _practice = nullptr;
    IGameViewNavigator* _navigator = nullptr;
    int _levelCount = 0;
    int _progression = 0;
    int _page = 0;
};
