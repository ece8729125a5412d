// The rating popup, a panel of the popups view: a title, a message, the rate button, which opens
// the store page and answers the prompt for good, and the later button, which only closes the
// popups view (as the back key does): the prompt may come again by its rule.
#pragma once

#include "app/scenes/views/ViewElements.h"
#include "ui/popups/SpaceDefinition.h"

#include <vector>

struct RatingPopupView {
    // Entry 0 of the board's space (1).
    static constexpr int SpaceId = 1;
    static constexpr int EntryId = 0;

    Velmo::Engine::GameObject* panel = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* rateButton = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* laterButton = nullptr;
    Popups::SpaceDefinition space;

    // Built hidden under `root`; its texts join `labels`.
    static RatingPopupView Build(Velmo::Engine::GameObject& root, const ViewElements& elements,
                                 std::vector<LocalizedLabel*>& labels);
    // The buttons that answer the prompt.
    std::vector<Velmo::Engine::Button*> AnswerButtons() const { return {rateButton}; }
};
