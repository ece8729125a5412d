/*
 * Attaches banner movers to elements of three views and returns them as base pointers for the
 * caller to inject. Elements standing on the bottom edge get the mover of the anchored position,
 * while areas that must shrink get the one for the lower offset.
 */
#include "app/scenes/views/BannerClearance.h"

#include "app/scenes/views/GameViews.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "features/banner/BannerAnchoredPositionAdd.h"
#include "features/banner/BannerOffsetMinAdd.h"

namespace {

template <typename Mover>
BaseBannerRectTransformTool* Keep(Velmo::Engine::GameObject& element, const ViewFrame& frame) {
    auto& mover = element.AddComponent<Mover>();
    // Each mover gets the canvas of its own view's frame, so the element and the frame passed in
    // must belong together.
    mover.canvasScaler = frame.canvas;
    return &mover;
}

}  // namespace

std::vector<BaseBannerRectTransformTool*> BannerClearance::AddTo(GameViews& views) {
    const SplashView& splash = views.splash;
    const GameboardView& board = views.gameboard;
    const SettingsView& settings = views.settings;
    // The settings' content is looked up by name and used unchecked, so its object must keep the
    // name "Content".
    return {Keep<BannerAnchoredPositionAdd>(splash.playButton->Owner(), splash.frame),
            Keep<BannerAnchoredPositionAdd>(splash.dailyPuzzleButton->Owner(), splash.frame),
            Keep<BannerOffsetMinAdd>(splash.boardArea->Owner(), splash.frame),
            Keep<BannerAnchoredPositionAdd>(board.hintArea->Owner(), board.frame),
            Keep<BannerOffsetMinAdd>(board.boardArea->Owner(), board.frame),
            Keep<BannerOffsetMinAdd>(*settings.frame.root->Find("Content"), settings.frame)};
}
