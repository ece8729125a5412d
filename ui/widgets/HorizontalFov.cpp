/*
 * Turns the screen's proportions into a camera angle. Start applies the result once, so a later
 * resize leaves the angle as it was.
 */
#include "ui/widgets/HorizontalFov.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"

#include <algorithm>

using Velmo::Engine::Camera;
using Velmo::Engine::Screen;

float HorizontalFov::FovFor(int width, int height) const {
    // With the default values, 1080 x 1920 pixels gives 60 and 1080 x 2160 gives 67.5; the result
    // is then held inside range.
    const float fov = targetFov * screenRatio * (static_cast<float>(height) / static_cast<float>(width));
    return std::max(range.x, std::min(fov, range.y));
}

void HorizontalFov::Start() {
    auto* camera = Owner().GetComponent<Camera>();
    if (camera == nullptr) {
        Velmo::Engine::Log::Error("HorizontalFov on '{}' needs a camera", Owner().Path());
        return;
    }
    camera->fieldOfView = FovFor(Screen::Width(), Screen::Height());
}
