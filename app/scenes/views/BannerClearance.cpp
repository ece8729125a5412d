/*
 * Attaches a mover to each element that has to make way for the banner and returns them all, so
 * that the caller can inject them. The views and reward screens have to be built first, since
 * their elements are used without a check.
 */
#include "app/scenes/views/BannerClearance.h"

#include "app/scenes/views/GameViews.h"
#include "app/scenes/views/MessageView.h"
#include "app/scenes/views/RewardScreens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "features/banner/api/BannerAnchoredPositionAdd.h"
#include "features/banner/api/BannerOffsetMinAdd.h"

namespace {

// Adds the chosen kind of mover and gives it the canvas of the frame the element stands in.
template <typename Mover>
BaseBannerRectTransformTool* Keep(Velmo::Engine::GameObject& element, const ViewFrame& frame) {
    auto& mover = element.AddComponent<Mover>();
    mover.canvasScaler = frame.canvas;
    return &mover;
}

}  // namespace

std::vector<BaseBannerRectTransformTool*> BannerClearance::AddTo(GameViews& views,
                                                                 const MessageView& endOfGame,
                                                                 const RewardScreens& rewards) {
    const SplashView& splash = views.splash;
    const GameboardView& board = views.gameboard;
    const SettingsView& settings = views.settings;
    // Position movers shift a whole element, while offset movers raise only its lower edge and so
    // shorten it. The last two elements belong to the reward screens but take the end-of-game
    // frame's canvas.
    return {Keep<BannerAnchoredPositionAdd>(splash.playButton->Owner(), splash.frame),
            // The whole entry: its button and, in the button's place, the countdown to the next one.
            Keep<BannerAnchoredPositionAdd>(*splash.dailyPuzzleEntry, splash.frame),
            Keep<BannerOffsetMinAdd>(splash.boardArea->Owner(), splash.frame),
            Keep<BannerAnchoredPositionAdd>(board.hintArea->Owner(), board.frame),
            Keep<BannerOffsetMinAdd>(board.boardArea->Owner(), board.frame),
            Keep<BannerOffsetMinAdd>(*settings.frame.root->Find("Content"), settings.frame),
            Keep<BannerAnchoredPositionAdd>(*rewards.gauge.root, endOfGame.frame),
            Keep<BannerOffsetMinAdd>(rewards.endOfGameBoardArea->Owner(), endOfGame.frame)};
}
