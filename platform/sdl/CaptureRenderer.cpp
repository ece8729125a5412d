/*
 * Redirects one camera's drawing into a texture and publishes that texture under the target's
 * sprite name. Render finds or makes the texture, points SDL at it, lets the scene renderer draw
 * the camera, then puts the former render target back so later drawing is not diverted. The
 * textures belong to this object and live in its map until the destructor, so repeated captures of
 * one target reuse the same texture.
 */
#include "platform/sdl/CaptureRenderer.h"

#include "engine/log/Log.h"

namespace Velmo::Sdl {

CaptureRenderer::CaptureRenderer(SDL_Renderer* renderer, SceneRenderer& sceneRenderer)
    : _renderer(renderer), _sceneRenderer(sceneRenderer) {
    SetCurrent(this);
}

CaptureRenderer::~CaptureRenderer() {
    // Another capture renderer may have become current since, and then its registration must stay.
    if (Current() == this) SetCurrent(nullptr);
    for (auto& [id, texture] : _textures) {
        // The atlas entry is set to null before the texture is destroyed; the name built here must
        // equal the one TextureFor registered.
        _sceneRenderer.Atlas().SetTarget(
            std::string(Engine::RenderTexture::SpritePrefix) + std::to_string(id), nullptr);
        SDL_DestroyTexture(texture);
    }
}

void CaptureRenderer::Render(const Engine::ScreenCaptureRequest& request) {
    SDL_Texture* texture = TextureFor(request.target);
    if (texture == nullptr) return;
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        Engine::Log::Error("cannot draw a screen capture: {}", SDL_GetError());
        return;
    }
    _sceneRenderer.RenderCamera(request.camera,
                                [&request](Engine::GameObject& object) { return request.Draws(object); });
    SDL_SetRenderTarget(_renderer, previous);
    // Not reached on either early return, so a failed capture leaves the flag as it was.
    request.target.rendered = true;
}

SDL_Texture* CaptureRenderer::TextureFor(const Engine::RenderTexture& target) {
    if (const auto found = _textures.find(target.Id()); found != _textures.end()) return found->second;
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             target.Width(), target.Height());
    if (texture == nullptr) {
        Engine::Log::Error("cannot make a {} x {} screen capture: {}", target.Width(), target.Height(),
                           SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _textures.emplace(target.Id(), texture);
    _sceneRenderer.Atlas().SetTarget(target.AsSprite().name, texture);
    return texture;
}

}  // namespace Velmo::Sdl
