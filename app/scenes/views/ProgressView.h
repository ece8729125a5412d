// The progress view, reached from the settings: a line on what it is for, the file field, the
// save and load buttons side by side, and a status text under them. A file dropped onto the
// window also brings it up (see the progress feature).
#pragma once

#include "app/scenes/views/GameViewsBuilder.h"
#include "app/scenes/views/TitledView.h"

#include <string_view>

struct ProgressView {
    // What the file field holds at first: saving needs no typing.
    static constexpr std::string_view SuggestedFile = "~/velmo-progress.json";

    TitledView view;
    TextInput fileField;
    Velmo::ViewManager::AnimationPreClickButton* exportButton = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* importButton = nullptr;
    Velmo::Engine::Label* status = nullptr;

    // Builds the view and adds it to the table before the table is built.
    static ProgressView Build(Velmo::Engine::Scene& scene, GameViewsBuilder& builder);
};
