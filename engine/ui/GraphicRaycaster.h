// Lets input reach the canvas on the same object; a canvas without a live raycaster takes no
// touches, and they fall through to the canvases below.
#pragma once

#include "engine/scene/Component.h"

namespace Velmo::Engine {

class GraphicRaycaster : public Component {};

}  // namespace Velmo::Engine
