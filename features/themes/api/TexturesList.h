// The background pictures a themed image shows, drawn at random without repeating one until all
// have been shown; the pictures shown in the current round are kept under "tlk", so the game
// shows the same picture after a restart.
#pragma once

#include "engine/random/Random.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace Velmo::Theme {

class TexturesList {
public:
    explicit TexturesList(std::vector<Engine::Sprite> textures);

    // Another picture, never one shown in this round; a new round starts once all were shown.
    const Engine::Sprite& GetRandom();
    // The picture shown last, or a new one when none was.
    const Engine::Sprite& GetLast();
    void LoadSaved();
    void Save();

    const std::vector<int>& Seen() const { return _seen; }
    std::size_t Count() const { return _textures.size(); }
    void SeedRandom(std::int32_t seed) { _random.Seed(seed); }

private:
    std::vector<Engine::Sprite> _textures;
    Engine::Random _random;
    std::vector<int> _seen;
};

}  // namespace Velmo::Theme
