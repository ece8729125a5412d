// A full-screen view with a top bar (back button, localised title) over a content area that pops
// in when shown: the frame of the views reached from a button and left with back.
#pragma once

#include "app/scenes/views/ViewElements.h"

#include <string>
#include <vector>

struct TitledView {
    ViewFrame frame;
    Velmo::Engine::Button* backButton = nullptr;
    Velmo::Engine::AnimationPlayer* animation = nullptr;
    Velmo::Engine::GameObject* content = nullptr;
    // The view's localised texts, refreshed when it is shown; add the content's to it.
    std::vector<LocalizedLabel*> labels;

    static TitledView Build(Velmo::Engine::Scene& scene, const ViewElements& elements,
                            const std::string& name, const std::string& titleTerm);
    // Adds the view's behaviour once its content is complete.
    void Finish() const;
    // Reached with `access` pressed, left with back (the device's back key too) to the view it came from.
    void ReachFrom(const std::vector<Velmo::Engine::Button*>& access) const;
};
