// How a screen capture is drawn: the view manager asks the current renderer (the front end that
// draws the scene) to draw what one camera shows into a render target, right then, while the
// objects a capture leaves out are culled. Without a renderer (headless runs) the target keeps
// only its record of what was captured.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"

#include <cstdint>

namespace Velmo::Engine {

struct ScreenCaptureRequest {
    RenderTexture& target;
    Camera& camera;
    // Layers the camera draws, one bit per layer (0 to 31).
    std::uint32_t cullingMask = AllLayers;

    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFU;

    // Whether the graphics of `object` belong in the picture.
    bool Draws(GameObject& object) const;
};

class IScreenCaptureRenderer {
public:
    virtual ~IScreenCaptureRenderer() = default;
    // Draws the root canvases of `request.camera` into `request.target` and sets its `rendered`.
    virtual void Render(const ScreenCaptureRequest& request) = 0;

    // The renderer captures made on this thread go to; null for none. It must stay alive while it
    // is current.
    static IScreenCaptureRenderer* Current();
    static void SetCurrent(IScreenCaptureRenderer* renderer);
};

}  // namespace Velmo::Engine
