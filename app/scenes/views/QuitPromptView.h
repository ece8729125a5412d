// The start screen's question whether to quit: a dimmed cover of the whole screen with a card
// holding the question and the quit and cancel buttons. Built hidden; the cover takes the taps
// beside the card, so nothing of the screen under it can be pressed or focused.
#pragma once

#include "app/scenes/views/ViewElements.h"

#include <vector>

struct QuitPromptView {
    Velmo::Engine::GameObject* panel = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* quitButton = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* cancelButton = nullptr;

    // Built hidden under `root`; its texts join `labels`.
    static QuitPromptView Build(Velmo::Engine::GameObject& root, const ViewElements& elements,
                                std::vector<LocalizedLabel*>& labels);
};
