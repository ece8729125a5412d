// The start screen: the game's name, the play button, the daily-puzzle entry (hidden until that
// feature shows it: its button, or in its place the lock with the countdown to the next daily
// puzzle), the settings button, and between the name and the buttons the area the
// current board shows in. Its title pops in each time the view is entered;
// that animation is also the one the start screen's popups wait for. The back key asks whether to
// quit.
#pragma once

#include "app/scenes/views/QuitPromptView.h"
#include "app/scenes/views/ViewElements.h"
#include "features/startup/api/QuitPromptBehaviour.h"
#include "ui/viewmanager/ViewBehaviour.h"

struct SplashView {
    ViewFrame frame;
    Velmo::ViewManager::ViewBehaviour* behaviour = nullptr;
    Velmo::Engine::Label* title = nullptr;
    Velmo::Engine::AnimationPlayer* titleAnimation = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* playButton = nullptr;
    Velmo::Engine::GameObject* dailyPuzzleEntry = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* dailyPuzzleButton = nullptr;
    Velmo::Engine::GameObject* dailyPuzzleLock = nullptr;
    Velmo::Engine::Label* dailyPuzzleCountdown = nullptr;
    Velmo::Engine::Button* settingsButton = nullptr;
    Velmo::Engine::RectTransform* boardArea = nullptr;
    // Over everything else; the back key shows it.
    QuitPromptView quitPrompt;
    QuitPromptBehaviour* quit = nullptr;

    static SplashView Build(Velmo::Engine::Scene& scene, const ViewElements& elements);
};
