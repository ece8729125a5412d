/*
 * Adds the reward parts to an end-of-game view that is already built, and creates the two reward
 * views that follow it. Build comes first, then AddLabels once the board view exists, then Inject,
 * which reads the pointers the other two have set. The gauge's placement also sets the lower edge
 * of the board area, so moving the gauge moves the board with it.
 */
#include "app/scenes/views/RewardScreens.h"

#include "engine/scene/GameObject.h"
#include "features/labels/api/TextCreditCountBehaviour.h"
#include "features/labels/api/TextLatticeLevelIndexBehaviour.h"
#include "features/labels/api/TextProgressionBehaviour.h"
#include "ui/widgets/LocalizedLabel.h"

using Velmo::Common::LevelDesign::Level;

namespace {

constexpr float GaugeFill = 0.7F;

}  // namespace

// Under the banner's title, how many levels the player has solved with this one.
TextProgressionBehaviour& RewardScreens::AddSolved(MessageView& endOfGame, const ViewElements& elements) {
    auto* title = endOfGame.title->Transform();
    // Lifts the title to make room for the line under it, which takes the banner from 24 to 94
    // units above its bottom edge. The shift is relative, so a second call on the same view would
    // lift the title again.
    title->anchoredPosition.y += 40;
    title->sizeDelta.y = 140;
    auto& solved =
        elements.Text(*endOfGame.title->Owner().Parent(), "Solved", "", Placement::Bottom(24, {920, 70}),
                      elements.Style().bodySize, elements.Palette().mutedText);
    auto& progression = solved.Owner().AddComponent<TextProgressionBehaviour>();
    progression._locKey = "EndOfGame/Solved";
    return progression;
}

Velmo::Engine::RectTransform& RewardScreens::AddBoardArea(MessageView& endOfGame,
                                                          const ViewElements& elements, float gaugeTop) {
    const ViewStyle& style = elements.Style();
    auto& area = elements.Area(*endOfGame.frame.root, "BoardArea", {});
    auto& rect = *area.GetComponent<Velmo::Engine::RectTransform>();
    // The lower inset clears the gauge and the upper one clears the note under the title, each
    // with one gap to spare.
    Inset(rect, style.margin, gaugeTop + style.gap, style.margin,
          MessageView::NoteDown(style) + MessageView::NoteHeight + style.gap);
    ViewElements::KeepClear<SafeAreaTopReduce>(area, endOfGame.frame);
    ViewElements::KeepClear<SafeAreaBottomReduce>(area, endOfGame.frame);
    return rect;
}

RewardScreens RewardScreens::Build(Velmo::Engine::Scene& scene, const ViewElements& elements,
                                   MessageView& endOfGame) {
    RewardScreens screens;
    const ViewStyle& style = elements.Style();
    // Below the board, where the board view has its hint button.
    const Placement gauge = Placement::Bottom(style.margin, {984, 200});
    screens.gauge = RewardGauge::Build(*endOfGame.frame.root, elements, gauge);
    ViewElements::KeepClear<SafeAreaBottomAdd>(*screens.gauge.root, endOfGame.frame);
    // The gauge is pinned by its bottom edge, so offset plus height is its top edge: a margin of
    // 48 would give 48 + 200 = 248.
    screens.endOfGameBoardArea = &AddBoardArea(endOfGame, elements, gauge.offset.y + gauge.size.y);
    // The banner's pop-in stays the step's animation, now with the gauge's fill after it.
    endOfGame.titleAnimation->AddClip(screens.gauge.FillAfter(MessageView::IntroClip(style), GaugeFill));
    screens.solved = &AddSolved(endOfGame, elements);
    screens.creditsReward = CreditsRewardView::Build(scene, elements);
    screens.newScenary = NewScenaryView::Build(scene, elements);
    return screens;
}

// Sets the two pointers that Inject dereferences. They are null until this has run.
void RewardScreens::AddLabels(const GameboardView& board) {
    boardLevel = &board.levelLabel->Owner().AddComponent<TextLatticeLevelIndexBehaviour>();
    boardLevel->_defaultLocKey = "Game/Level";
    boardLevel->_practiceLocKey = "Practice/Title";
    // One is added to the level's index, so an index of 0 reads as level 1.
    boardLevel->_addToValue = 1;
    boardLevel->_locKeys = {{"Game/LevelEasy", Level::LatticeType::easy},
                            {"Game/LevelMedium", Level::LatticeType::medium},
                            {"Game/LevelHard", Level::LatticeType::hard},
                            {"DailyPuzzle/Title", Level::LatticeType::daily_puzzle}};
    boardCredits = &board.creditsLabel->Owner().AddComponent<TextCreditCountBehaviour>();
}

// Needs both Build and AddLabels to have run. The new-scenery view has nothing to inject and is
// left out.
void RewardScreens::Inject(Velmo::Common::DI::Container& container) const {
    gauge.Inject(container);
    container.Inject(*solved);
    creditsReward.Inject(container);
    container.Inject(*boardLevel);
    container.Inject(*boardCredits);
}
