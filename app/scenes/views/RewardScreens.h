// The end-of-level screens of the rewards and the labels that put the player's numbers on the
// views: the end-of-game view's count of solved levels and reward gauge, the credits-reward and
// new-scenery views, the board view's level and credit labels. Build them with the other views, hand their
// animations and buttons to the game flow, and inject them once the scene's container is built.
#pragma once

#include "app/scenes/views/CreditsRewardView.h"
#include "app/scenes/views/GameboardView.h"
#include "app/scenes/views/MessageView.h"
#include "app/scenes/views/NewScenaryView.h"
#include "app/scenes/views/RewardGauge.h"
#include "core/di/Container.h"

class TextCreditCountBehaviour;
class TextLatticeLevelIndexBehaviour;
class TextProgressionBehaviour;

struct RewardScreens {
    RewardGauge gauge;
    // Where the finished board shows on the end-of-game view: between the note under its title
    // and the gauge, so that no card of the step covers a cell.
    Velmo::Engine::RectTransform* endOfGameBoardArea = nullptr;
    TextProgressionBehaviour* solved = nullptr;
    CreditsRewardView creditsReward;
    NewScenaryView newScenary;
    TextLatticeLevelIndexBehaviour* boardLevel = nullptr;
    TextCreditCountBehaviour* boardCredits = nullptr;

    // `endOfGame` gets the gauge, which its entry clip now fills.
    static RewardScreens Build(Velmo::Engine::Scene& scene, const ViewElements& elements,
                               MessageView& endOfGame);
    void AddLabels(const GameboardView& board);
    void Inject(Velmo::Common::DI::Container& container) const;

private:
    static Velmo::Engine::RectTransform& AddBoardArea(MessageView& endOfGame, const ViewElements& elements,
                                                      float gaugeTop);
    static TextProgressionBehaviour& AddSolved(MessageView& endOfGame, const ViewElements& elements);
};
