// Draws the view manager's screen captures on the GPU: each render target gets a texture of its
// size that the camera's canvases are drawn into at once, and images showing the target's sprite
// show that texture. Current capture renderer while it lives.
#pragma once

#include "engine/render/ScreenCaptureRenderer.h"
#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <map>

namespace Velmo::Sdl {

class CaptureRenderer final : public Engine::IScreenCaptureRenderer {
public:
    CaptureRenderer(SDL_Renderer* renderer, SceneRenderer& sceneRenderer);
    ~CaptureRenderer() override;
    CaptureRenderer(const CaptureRenderer&) = delete;
    CaptureRenderer& operator=(const CaptureRenderer&) = delete;

    // Leaves the target unrendered when the GPU cannot make its texture.
    void Render(const Engine::ScreenCaptureRequest& request) override;

private:
    SDL_Texture* TextureFor(const Engine::RenderTexture& target);

    SDL_Renderer* _renderer;
    SceneRenderer& _sceneRenderer;
    // By target id; a pooled target handed out again has the same id and size.
    std::map<int, SDL_Texture*> _textures;
};

}  // namespace Velmo::Sdl
