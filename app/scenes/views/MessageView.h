// A view that only says one thing over the board: the level is complete, credits were earned,
// new scenery is unlocked. Its title pops in each time the view is entered, and the step it
// stands for ends when that animation does.
#pragma once

#include "app/scenes/views/ViewElements.h"
#include "ui/viewmanager/ViewBehaviour.h"

struct MessageView {
    // The title's card, and the note card that may hang under it (the congratulation).
    static constexpr float BannerHeight = 240;
    static constexpr float NoteHeight = 120;

    ViewFrame frame;
    Velmo::ViewManager::ViewBehaviour* behaviour = nullptr;
    Velmo::Engine::Label* title = nullptr;
    Velmo::Engine::AnimationPlayer* titleAnimation = nullptr;

    // The title's pop-in, the view's animation.
    static Velmo::Engine::AnimationClip IntroClip(const ViewStyle& style);
    // How far below the view's top the note card hangs.
    static float NoteDown(const ViewStyle& style) {
        return style.topBarHeight + style.margin + BannerHeight + style.gap;
    }
    static MessageView Build(Velmo::Engine::Scene& scene, const ViewElements& elements,
                             const std::string& name, const std::string& term);
};
