// The rewarded view: over the dimmed screen it came from, a panel that says a video is on its
// way, then pops up either the won ending (credits earned, a collect button) or the cancel ending
// (no video this time, an OK button); a close button leaves at any time. Opened from the video
// button it adds beside the board's hint button, offered only while a video is ready.
#pragma once

#include "app/scenes/views/GameboardView.h"
#include "app/scenes/views/ViewElements.h"
#include "core/streams/AnimationData.h"
#include "ui/viewmanager/ViewBehaviour.h"

class RewardedBonusText;

struct RewardedView {
    ViewFrame frame;
    Velmo::ViewManager::ViewBehaviour* behaviour = nullptr;
    Velmo::Engine::Image* capture = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* wonButton = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* cancelButton = nullptr;
    Velmo::Engine::Button* quitButton = nullptr;
    Velmo::Common::Rx::AnimationData wonAnimation;
    Velmo::Common::Rx::AnimationData cancelAnimation;
    // Beside the board's hint button: opens this view.
    Velmo::Engine::Button* offerButton = nullptr;
    // Under it, what the offered video pays.
    RewardedBonusText* offerBonus = nullptr;

    // Clip names of the endings' players: "show" pops an ending in, "hidden" puts it away.
    static constexpr const char* ShowClip = "show";
    static constexpr const char* HiddenClip = "hidden";

    // Before the views are built, so that the view manager takes it in.
    static RewardedView Build(Velmo::Engine::Scene& scene, const ViewElements& elements);
    // Once the board view exists: the video button beside its hint button, and the navigation.
    void Offer(const GameboardView& board, const ViewElements& elements);
};
