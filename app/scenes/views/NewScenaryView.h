// The new-scenery view (view 6): the news that the board has a new look, with the swatches of the
// look coming in one after another. Its clip is the step's animation; the step ends with it.
#pragma once

#include "app/scenes/views/ViewElements.h"
#include "core/streams/AnimationData.h"
#include "ui/viewmanager/ViewBehaviour.h"

struct NewScenaryView {
    static constexpr char Clip[] = "NewScenaryAnimation";

    ViewFrame frame;
    Velmo::ViewManager::ViewBehaviour* behaviour = nullptr;
    Velmo::Engine::AnimationPlayer* animation = nullptr;

    static NewScenaryView Build(Velmo::Engine::Scene& scene, const ViewElements& elements);

    Velmo::Common::Rx::AnimationData Animation() const { return {animation, Clip}; }
};
