// The game's live scenes drawn by the SDL renderer into a surface of the screen's size, without
// a window, and read back pixel by pixel.
#pragma once

#include "app/runtime/GameRuntime.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <SDL.h>

#include <memory>

namespace Velmo::Sdl {
class FontLibrary;
class SceneRenderer;
}  // namespace Velmo::Sdl

class OffscreenFrame {
public:
    OffscreenFrame();
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    void Draw(GameRuntime& runtime);
    // The pixel at a screen position (origin lower-left), clamped to the surface.
    Velmo::Engine::Color At(Velmo::Engine::Vector2 screen) const;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Velmo::Sdl::FontLibrary> _fonts;
    std::unique_ptr<Velmo::Sdl::SceneRenderer> _scenes;
};
