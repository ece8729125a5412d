// A camera that draws canvases: a canvas with a world camera shows (and takes input) only while
// that camera is live. The front end clears the screen with the background colour of the live
// camera of lowest depth. The field of view is kept for screen adaptation; UI drawing is flat.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Velmo::Engine {

class Camera : public Component, public Trackable {
public:
    Color backgroundColor = Color::Black();
    float depth = 0;
    float fieldOfView = 60;
};

}  // namespace Velmo::Engine
