// One visual part of a progress bar: it shows a progression between 0 and 1 its own way.
// ComponentProgressBarPartBehavior caches the sibling component of type C it drives when it
// wakes (null when there is none, and then it shows nothing).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ProgressBarPartBehavior : public Velmo::Engine::Component {
public:
    virtual void Apply(float progression) = 0;
};

template <typename C>
class ComponentProgressBarPartBehavior : public ProgressBarPartBehavior {
protected:
    void Awake() override { component = this->Owner().template GetComponent<C>(); }

    C* component = nullptr;
};
