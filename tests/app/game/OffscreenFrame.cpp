/*
 * Draws scenes with SDL's software renderer into a surface in memory and reads single pixels back
 * from it. The constructor builds surface, fonts, renderer and scene renderer in that order, as
 * the later ones use the earlier; At sees what Draw last rendered.
 */
#include "tests/app/game/OffscreenFrame.h"

#include "engine/ui/Screen.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SceneRenderer.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

OffscreenFrame::OffscreenFrame()
    : _surface(SDL_CreateRGBSurfaceWithFormat(0, Velmo::Engine::Screen::Width(),
                                              Velmo::Engine::Screen::Height(), 32, SDL_PIXELFORMAT_RGBA32)) {
    EXPECT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string error;
    _fonts = std::make_unique<Velmo::Sdl::FontLibrary>(Velmo::Sdl::FontLibrary::Find(error).value_or(""));
    EXPECT_TRUE(error.empty()) << error;
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    _scenes = std::make_unique<Velmo::Sdl::SceneRenderer>(_renderer, *_fonts);
}

OffscreenFrame::~OffscreenFrame() {
    // Users go before what they use: the scene renderer before renderer and fonts, the renderer
    // before its surface, and the fonts before TTF_Quit. Left to the members' own destruction, the
    // fonts would go after TTF_Quit.
    _scenes.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
    _fonts.reset();
    TTF_Quit();
}

void OffscreenFrame::Draw(GameRuntime& runtime) {
    _scenes->Render(runtime.LiveScenes());
    // SDL may batch draw commands; the flush carries them out, so At can read the pixels.
    SDL_RenderFlush(_renderer);
}

Velmo::Engine::Color OffscreenFrame::At(Velmo::Engine::Vector2 screen) const {
    const int x = std::clamp(static_cast<int>(std::floor(screen.x)), 0, _surface->w - 1);
    // Surface rows count from the top, screen positions from the bottom: at height 1920, y = 0
    // reads row 1919.
    const int y = std::clamp(_surface->h - 1 - static_cast<int>(std::floor(screen.y)), 0, _surface->h - 1);
    // The pitch is a row's length in bytes and may include padding. RGBA32 puts the bytes in the
    // order R, G, B, A on any byte order.
    const auto* p = static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch + x * 4;
    return {p[0] / 255.0F, p[1] / 255.0F, p[2] / 255.0F, 1};
}
