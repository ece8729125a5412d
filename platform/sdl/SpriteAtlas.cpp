/*
 * Finds the texture for a sprite, first among the registered targets and then in a cache keyed by
 * name, size and corner radius. A miss has SpritePainter paint the pixels, which are uploaded once
 * and kept. The atlas destroys the textures it made, so it has to go before the renderer does.
 */
#include "platform/sdl/SpriteAtlas.h"

#include "engine/log/Log.h"
#include "platform/sdl/SpritePainter.h"

#include <cmath>

namespace Velmo::Sdl {

using Engine::Log;

namespace {
constexpr int DefaultSize = 128;

int Pixels(float size) {
    return size >= 1 ? static_cast<int>(std::lround(size)) : DefaultSize;
}
}  // namespace

SpriteAtlas::~SpriteAtlas() {
    for (auto& [key, texture] : _textures) SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteAtlas::Texture(const Engine::Sprite& sprite) {
    if (const auto target = _targets.find(sprite.name); target != _targets.end()) {
        // A target set to null falls through to the painted sprites.
        if (target->second != nullptr) return target->second;
    }
    return Named(sprite.name, Pixels(sprite.size.x), Pixels(sprite.size.y), sprite.border.left);
}

SDL_Texture* SpriteAtlas::RoundedRect(int radius) {
    // The painter keeps a one-pixel margin, so radius 10 gives a 24-pixel square with a 22-pixel
    // box and 2 straight pixels between corners.
    return Named("rounded_rect", 2 * radius + 4, 2 * radius + 4, static_cast<float>(radius));
}

SDL_Texture* SpriteAtlas::Named(const std::string& name, int width, int height, float radius) {
    const Key key{name, width, height, static_cast<int>(std::lround(radius))};
    if (const auto found = _textures.find(key); found != _textures.end()) return found->second;
    const auto painted = SpritePainter::Paint(name, width, height, radius);
    if (!painted) {
        // Failures are not cached, so an unknown name comes here on each call but is logged once.
        if (_reported.insert(name).second)
            Log::Warning("sprite '{}' is not one the front end paints; drawing a plain rectangle", name);
        return nullptr;
    }
    // The painted size is used because Paint may have clamped the requested one.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             painted->width, painted->height);
    if (texture == nullptr) {
        Log::Error("cannot make the texture of sprite '{}': {}", name, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, painted->rgba.data(), painted->width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _textures.emplace(key, texture);
    return texture;
}

}  // namespace Velmo::Sdl
