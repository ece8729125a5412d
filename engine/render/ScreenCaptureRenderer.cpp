#include "engine/render/ScreenCaptureRenderer.h"

#include "engine/scene/ObjectTag.h"

namespace Velmo::Engine {

namespace {

IScreenCaptureRenderer*& CurrentRenderer() {
    // The front end that draws on this thread; another thread's runtime draws with its own.
    thread_local IScreenCaptureRenderer* renderer = nullptr;
    return renderer;
}

}  // namespace

bool ScreenCaptureRequest::Draws(GameObject& object) const {
    const auto* tag = object.GetComponent<ObjectTag>();
    if (tag != nullptr && tag->culled) return false;
    // An object with no tag, or with a layer outside 0 to 31, counts as layer 0, which also keeps
    // the shift below valid. Layer 3 tests mask bit 8.
    const int layer = tag != nullptr && tag->layer >= 0 && tag->layer < 32 ? tag->layer : 0;
    return (cullingMask & (1U << layer)) != 0;
}

IScreenCaptureRenderer* IScreenCaptureRenderer::Current() {
    return CurrentRenderer();
}

void IScreenCaptureRenderer::SetCurrent(IScreenCaptureRenderer* renderer) {
    CurrentRenderer() = renderer;
}

}  // namespace Velmo::Engine
