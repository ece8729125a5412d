// Draws the scene model with an SDL renderer: the screen cleared with the background colour of
// the live camera of lowest depth, then every shown root canvas, bottom first, each subtree in
// tree order (later objects on top): images (plain, round-cornered, sprites, nine-sliced and
// filled), labels with inline sprites, polylines, particles and trails, with the alpha of the
// canvas groups above them. The image of a button or slider is darkened while pressed and
// faded while not interactable, the usual colour tint of controls.
//
// Positions come from the scene's rectangles, which follow Screen: the front end keeps Screen
// equal to the renderer's output size in pixels.
#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/SpriteAtlas.h"

#include <SDL.h>

#include <functional>
#include <vector>

namespace Velmo::Engine {
class Camera;
class Canvas;
class GameObject;
class Image;
class Label;
class ParticleEmitter;
class Scene;
class Trail;
class UIPolyline;
}  // namespace Velmo::Engine

namespace Velmo::Sdl {

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Cameras are looked for in `scenes`; canvases are all the shown ones.
    void Render(const std::vector<Engine::Scene*>& scenes);
    // Into the current render target: cleared with the camera's background, then the shown root
    // canvases the camera draws, leaving out the subtrees `draws` refuses.
    void RenderCamera(const Engine::Camera& camera, const std::function<bool(Engine::GameObject&)>& draws);
    SpriteAtlas& Atlas() { return _atlas; }

private:
    void Clear(const std::vector<Engine::Scene*>& scenes);
    void DrawTree(Engine::GameObject& node, const Engine::Canvas& root, bool isRoot,
                  const std::function<bool(Engine::GameObject&)>* draws = nullptr);
    void ClearWith(Engine::Color background);
    void DrawImage(Engine::Image& image);
    void DrawLabel(Engine::Label& label);
    void DrawPolyline(Engine::UIPolyline& line);
    void DrawParticles(Engine::ParticleEmitter& emitter);
    void DrawTrail(Engine::Trail& trail, const Engine::Canvas& root);
    // Fans of the polygons, mapped to the screen and tinted, in one call.
    void Draw(const std::vector<MeshPolygon>& polygons, const Engine::Affine2D& toScreen, Engine::Color tint,
              SDL_Texture* texture);
    void DrawQuad(const Engine::Rect& local, const Engine::Affine2D& toScreen, Engine::Color tint,
                  SDL_Texture* texture);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    SpriteAtlas _atlas;
    float _screenHeight = 0;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace Velmo::Sdl
