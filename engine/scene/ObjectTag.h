// The tag and layer of a scene object, for what the engine model does not carry: screen captures
// leave out graphics tagged "Uncaptured" and graphics on UncapturedLayer (a notification banner,
// a debug overlay), so they never freeze into the picture of a view. `culled` is set only while
// a capture is drawn.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class ObjectTag : public Component, public Trackable {
public:
    static constexpr std::string_view Uncaptured = "Uncaptured";
    static constexpr int UncapturedLayer = 8;

    ObjectTag() = default;
    ObjectTag(std::string tagName, int layerIndex) : tag(std::move(tagName)), layer(layerIndex) {}

    std::string tag;
    int layer = 0;
    bool culled = false;

    // The live tags (object active, component enabled) with that tag, in the order they became live.
    static std::vector<ObjectTag*> FindWithTag(std::string_view tag);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Velmo::Engine
