// The textures of the sprites painted in code, made on first use at the size a sprite asks for
// and kept for the renderer's life, and the render targets drawn into by code (screen captures),
// found by their sprite name. A name the painter does not know is reported once and drawn as a
// plain rectangle of the image's colour.
#pragma once

#include "engine/ui/Sprite.h"

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace Velmo::Sdl {

class SpriteAtlas {
public:
    explicit SpriteAtlas(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Sprites without a size are painted at 128 pixels. Null for an unknown name.
    SDL_Texture* Texture(const Engine::Sprite& sprite);
    // A white rounded rectangle whose corners are `radius` pixels, for images with round corners.
    SDL_Texture* RoundedRect(int radius);
    SDL_Texture* Named(const std::string& name, int width, int height, float radius = 0);
    // Sprites named `name` show `texture` from now on (none when null); the atlas does not own it.
    void SetTarget(const std::string& name, SDL_Texture* texture) { _targets[name] = texture; }

private:
    using Key = std::tuple<std::string, int, int, int>;

    SDL_Renderer* _renderer;
    std::map<Key, SDL_Texture*> _textures;
    std::map<std::string, SDL_Texture*, std::less<>> _targets;
    std::set<std::string> _reported;
};

}  // namespace Velmo::Sdl
