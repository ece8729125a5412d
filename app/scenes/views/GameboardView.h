// The frame of the board screen: a top bar with the home button, the level label, the credits
// (a coin and a count) and the settings button; the area the board is laid out in; and, below
// it, the restart button, the hint button with its price, and the undo and redo buttons. The labels' texts
// come from the features that own them.
#pragma once

#include "app/scenes/views/ViewElements.h"
#include "ui/viewmanager/ViewBehaviour.h"

struct GameboardView {
    // The format of the hint button's caption, with the price as its argument.
    static constexpr const char* HintCaptionTerm = "Hints/Button";

    ViewFrame frame;
    Velmo::ViewManager::ViewBehaviour* behaviour = nullptr;
    Velmo::Engine::Button* homeButton = nullptr;
    Velmo::Engine::Label* levelLabel = nullptr;
    Velmo::Engine::Image* creditsIcon = nullptr;
    Velmo::Engine::Label* creditsLabel = nullptr;
    Velmo::Engine::Button* settingsButton = nullptr;
    Velmo::Engine::RectTransform* boardArea = nullptr;
    Velmo::Engine::RectTransform* hintArea = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* hintButton = nullptr;
    // The hint button's caption, written by the hint price in HintCaptionTerm.
    Velmo::Engine::Label* hintCostLabel = nullptr;
    // Takes the path back to its start cell.
    Velmo::Engine::Button* restartButton = nullptr;
    // The shareable code of the board, on a button that copies it.
    Velmo::Engine::Button* codeButton = nullptr;
    Velmo::Engine::Label* codeLabel = nullptr;
    // Step the path back and forward through the player's moves.
    Velmo::Engine::Button* undoButton = nullptr;
    Velmo::Engine::Button* redoButton = nullptr;

    static GameboardView Build(Velmo::Engine::Scene& scene, const ViewElements& elements);
};
