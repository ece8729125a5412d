// What the board asks of the tutorial drawn over it: trace the solution path it hands over, and
// show or hide the guide as tutorial levels start and end.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <vector>

class ITutorialGuide {
public:
    virtual ~ITutorialGuide() = default;
    virtual void SetPath(const std::vector<Velmo::Engine::RectTransform*>& path) = 0;
    virtual void SetGuideEnabled(bool enabled) = 0;
};

// The UI rectangles of a list of components that sit on them (the board's cells); null stays null.
template <typename C>
std::vector<Velmo::Engine::RectTransform*> RectsOf(const std::vector<C*>& components) {
    std::vector<Velmo::Engine::RectTransform*> rects;
    rects.reserve(components.size());
    for (C* component : components) {
        rects.push_back(component != nullptr
                            ? component->Owner().template GetComponent<Velmo::Engine::RectTransform>()
                            : nullptr);
    }
    return rects;
}
