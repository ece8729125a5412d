/*
 * Walks the shown root canvases and turns images, labels, lines, particles and trails into convex
 * polygons, which Draw maps to the screen and hands to SDL. Render paints the shown canvases over
 * one camera's background; RenderCamera paints those of a single camera. Both set _screenHeight
 * before drawing, because Draw needs it to flip the y axis. What is walked later covers what came
 * before, so the order of the walk is the stacking order. Draw refills the shared vertex and index
 * buffers on each call.
 */
#include "platform/sdl/SceneRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Trail.h"
#include "engine/ui/UIPolyline.h"
#include "platform/sdl/ImageMesh.h"
#include "platform/sdl/SpritePainter.h"
#include "platform/sdl/StrokeMesh.h"
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velmo::Sdl {

using namespace Velmo::Engine;

namespace {

// The usual tint of controls: pressed darkens, not interactable also fades.
constexpr float TintShade = 0.78F;
constexpr float DisabledAlpha = 0.5F;

// Without the clamp a channel above 1 would wrap: 1.2 is 306, which as a byte is 50, nearly black.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Looks at the control on this same object, not at its parents. Being not interactable outranks
// being pressed, and a disabled control component leaves the colour alone.
Color ControlTint(GameObject& object) {
    const Selectable* control = object.GetComponent<Selectable>();
    if (control == nullptr || !control->IsActiveAndEnabled()) return Color::White();
    if (!control->IsInteractable()) return {TintShade, TintShade, TintShade, DisabledAlpha};
    if (control->IsPressed()) return {TintShade, TintShade, TintShade, 1};
    return Color::White();
}

// Screen pixels per local unit of a rectangle: the length of its mapped y axis.
float ScaleOf(const Affine2D& toScreen) {
    return toScreen.yAxis.Length();
}

// Texture radius for round corners drawn `pixels` wide: steps of 8, so few textures are made.
int CornerTextureRadius(float pixels) {
    // Rounds up to a multiple of 8: 17 pixels give 24, and 3 give 8. Above 128 the largest texture
    // is stretched.
    const int stepped = (static_cast<int>(std::ceil(pixels)) + 7) / 8 * 8;
    return std::clamp(stepped, 8, 128);
}

// An inactive object takes its children with it, and so does a nested canvas that is switched off.
// Other disabled components hide just themselves, which DrawTree checks one by one.
bool HidesSubtree(GameObject& node, const Canvas& root) {
    if (!node.ActiveSelf()) return true;
    const Canvas* nested = node.GetComponent<Canvas>();
    return nested != nullptr && nested != &root && !nested->IsActiveAndEnabled();
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : _renderer(renderer), _fonts(fonts), _atlas(renderer) {}

void SceneRenderer::Render(const std::vector<Scene*>& scenes) {
    _screenHeight = static_cast<float>(Screen::Height());
    // Geometry without a texture blends by the renderer's draw mode, so without this translucent
    // fills would replace what lies beneath them.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    Clear(scenes);
    for (Canvas* canvas : Canvas::ShownRootCanvases()) DrawTree(canvas->Owner(), *canvas, true);
    // Ages the cached words once per Render. RenderCamera leaves this out, so captures do not make
    // words expire sooner.
    _fonts.EndFrame();
}

void SceneRenderer::Clear(const std::vector<Scene*>& scenes) {
    const Camera* lowest = nullptr;
    for (const Scene* scene : scenes) {
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            for (const Camera* camera : scene->Root(i).GetComponentsInChildren<Camera>()) {
                // The strict comparison lets the first camera found win when depths are equal.
                if (camera->IsActiveAndEnabled() && (lowest == nullptr || camera->depth < lowest->depth))
                    lowest = camera;
            }
        }
    }
    ClearWith(lowest != nullptr ? lowest->backgroundColor : Color::Black());
}

// Sets no render target itself: it clears and draws into whichever one the renderer has at the
// time. `draws` is asked about each object reached, and the y flip still uses the screen's height.
void SceneRenderer::RenderCamera(const Camera& camera, const std::function<bool(GameObject&)>& draws) {
    _screenHeight = static_cast<float>(Screen::Height());
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    ClearWith(camera.backgroundColor);
    for (Canvas* canvas : Canvas::ShownRootCanvases()) {
        if (canvas->worldCamera.Get() == &camera) DrawTree(canvas->Owner(), *canvas, true, &draws);
    }
}

void SceneRenderer::ClearWith(Color background) {
    // The background is opaque whatever alpha the camera's colour has.
    SDL_SetRenderDrawColor(_renderer, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderClear(_renderer);
}

// The root skips the hiding test because it comes from the list of shown canvases. A null `draws`
// leaves no object out.
void SceneRenderer::DrawTree(GameObject& node, const Canvas& root, bool isRoot,
                             const std::function<bool(GameObject&)>* draws) {
    if (!isRoot && HidesSubtree(node, root)) return;
    // Layers belong to objects, not subtrees: a left-out object's children may still be drawn.
    const bool drawn = draws == nullptr || (*draws)(node);
    for (Component* component : node.GetComponents<Component>()) {
        if (!drawn || !component->IsActiveAndEnabled()) continue;
        if (auto* image = dynamic_cast<Image*>(component)) {
            DrawImage(*image);
        } else if (auto* label = dynamic_cast<Label*>(component)) {
            DrawLabel(*label);
        } else if (auto* line = dynamic_cast<UIPolyline*>(component)) {
            DrawPolyline(*line);
        } else if (auto* emitter = dynamic_cast<ParticleEmitter*>(component)) {
            DrawParticles(*emitter);
        } else if (auto* trail = dynamic_cast<Trail*>(component)) {
            DrawTrail(*trail, root);
        }
    }
    // Children come after the object's own components and so lie over them, later siblings over
    // earlier ones.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) DrawTree(node.Child(i), root, false, draws);
}

// Settles on a texture and slices, then builds the mesh in local space. With neither sprite nor
// corner radius, or when the atlas yields no texture, the shape is filled with the plain colour.
void SceneRenderer::DrawImage(Image& image) {
    const RectTransform* rect = image.Transform();
    const Color color = Multiply(image.DrawnColor(), ControlTint(image.Owner()));
    if (rect == nullptr || color.a <= 0) return;
    const Affine2D toScreen = rect->LocalToScreen();
    ImageMeshSpec spec{std::nullopt, image.IsFilled(), image.fillMethod, image.fillAmount};
    SDL_Texture* texture = nullptr;
    const bool sliced = image.type == ImageType::Sliced || image.type == ImageType::FilledSliced;
    if (image.HasSprite()) {
        texture = _atlas.Texture(image.sprite);
        const SpriteBorder& border = image.sprite.border;
        // At least 1, so an empty size cannot divide by zero below. A border of 8 on a sprite 32
        // wide becomes the fraction 0.25.
        const Vector2 size{std::max(image.sprite.size.x, 1.0F), std::max(image.sprite.size.y, 1.0F)};
        if (sliced && texture != nullptr && border != SpriteBorder{}) {
            spec.slices = NineSlice{
                border,
                {border.left / size.x, border.bottom / size.y, border.right / size.x, border.top / size.y}};
        }
    } else if (image.cornerRadius > 0) {
        // Example: a corner radius of 10 at scale 2 needs 20 pixels, stepped up to 24. The slice
        // is then 26 of 52 texels, so uv is 0.5 and the slices meet in the middle of the texture.
        // `local` is 10 * 26 / 24, about 10.8 units, so that 24 texels cover exactly the 10 units
        // asked for.
        const int radius = CornerTextureRadius(image.cornerRadius * ScaleOf(toScreen));
        texture = _atlas.RoundedRect(radius);
        const float slice = static_cast<float>(radius + 2);
        const float uv = slice / static_cast<float>(2 * radius + 4);
        const float local = image.cornerRadius * slice / static_cast<float>(radius);
        spec.slices = NineSlice{{local, local, local, local}, {uv, uv, uv, uv}};
    }
    Draw(BuildImageMesh(rect->LocalRect(), spec), toScreen, color, texture);
}

// Picks the font size in real pixels, lays the text out in local units and draws it through the
// usual transform. Dividing the font's measures by `scale` cancels the transform's scaling, so
// word textures land at their own pixel height instead of being resampled.
void SceneRenderer::DrawLabel(Label& label) {
    const RectTransform* rect = label.Transform();
    const Color color = label.DrawnColor();
    if (rect == nullptr || color.a <= 0 || label.Runs().empty()) return;
    const Affine2D toScreen = rect->LocalToScreen();
    const float scale = ScaleOf(toScreen);
    // A rectangle scaled to nothing would make the divisions by `scale` below fail.
    if (scale <= 0) return;
    int pixels = std::clamp(static_cast<int>(std::lround(label.fontSize * scale)), 1, 512);
    // Shrinks text on a single line to its room. At 30 pixels, a width of 300 in a room of 240
    // gives 24 as a first estimate, which the loop then lowers while the text is still too wide.
    // It stops at the minimum size, so text may still overflow there.
    if (label.minFontSize > 0 && !label.wordWrap) {
        const float wide = _fonts.Width(pixels, label.PlainText());
        const float room = rect->LocalRect().width * scale;
        if (wide > room) {
            const int least = std::max(1, static_cast<int>(std::lround(label.minFontSize * scale)));
            pixels = std::max(least, static_cast<int>(std::floor(static_cast<float>(pixels) * room / wide)));
            // Glyph widths do not scale exactly with the size.
            while (pixels > least && _fonts.Width(pixels, label.PlainText()) > room) --pixels;
        }
    }
    TextMetrics metrics{[&](std::string_view text) { return _fonts.Width(pixels, text) / scale; },
                        _fonts.LineHeight(pixels) / scale, static_cast<float>(pixels) / scale};
    const TextStyle style{label.horizontalAlignment, label.verticalAlignment, label.wordWrap};
    // Inline sprites keep their own colours and take just the label's alpha.
    const Color spriteTint = Color::White().WithAlpha(color.a);
    for (const TextPiece& piece : LayoutText(label.Runs(), rect->LocalRect(), style, metrics)) {
        if (piece.kind == TextRun::Kind::Sprite) {
            const auto& names = SpritePainter::Names();
            // A name outranks an index. An index outside the list gives an empty name, and then
            // nothing is drawn in the piece's place.
            const bool byIndex = piece.spriteName.empty();
            const bool indexKnown =
                piece.spriteIndex >= 0 && piece.spriteIndex < static_cast<int>(names.size());
            const std::string name =
                byIndex ? (indexKnown ? names[piece.spriteIndex] : "") : piece.spriteName;
            const int side = std::max(8, pixels);
            SDL_Texture* texture = name.empty() ? nullptr : _atlas.Named(name, side, side);
            if (texture != nullptr) DrawQuad(piece.rect, toScreen, spriteTint, texture);
            continue;
        }
        const WordTexture word = _fonts.Word(_renderer, pixels, piece.text);
        if (word.texture == nullptr) continue;
        const float width = static_cast<float>(word.width) / scale;
        const float height = static_cast<float>(word.height) / scale;
        // With y pointing up, the top edge is y plus height; the word hangs from it at its
        // texture's height, even if that differs from the piece's.
        const float top = piece.rect.y + piece.rect.height;
        DrawQuad({piece.rect.x, top - height, width, height}, toScreen, color, word.texture);
    }
}

void SceneRenderer::DrawPolyline(UIPolyline& line) {
    const RectTransform* rect = line.Transform();
    const Color color = line.DrawnColor();
    if (rect == nullptr || color.a <= 0) return;
    std::vector<StrokePoint> points;
    // The points are white so that the line's colour, passed as the tint, comes through unchanged.
    // The thickness is in local units and scales with the rectangle.
    for (const Vector2& point : line.points) points.push_back({point, Color::White()});
    const Affine2D toScreen = rect->LocalToScreen();
    Draw(BuildStrokeMesh(points, line.thickness), toScreen, color, nullptr);
}

void SceneRenderer::DrawParticles(ParticleEmitter& emitter) {
    const RectTransform* rect = emitter.Owner().GetComponent<RectTransform>();
    if (rect == nullptr || emitter.Particles().empty()) return;
    const Affine2D toScreen = rect->LocalToScreen();
    // Read once for the emitter and multiplied into each particle's colour, as the tint passed to
    // Draw is plain white.
    const float alpha = CanvasGroup::AlphaAt(emitter.Owner());
    // All particles share one texture, so their quads go out in a single Draw call.
    std::vector<MeshPolygon> quads;
    for (const Particle& particle : emitter.Particles()) {
        Color color = emitter.ColorOf(particle);
        color.a *= alpha;
        const float half = particle.size / 2;
        const Vector2 p = particle.position;
        quads.push_back({{{p.x - half, p.y - half}, {0, 0}, color},
                         {{p.x + half, p.y - half}, {1, 0}, color},
                         {{p.x + half, p.y + half}, {1, 1}, color},
                         {{p.x - half, p.y + half}, {0, 1}, color}});
    }
    Draw(quads, toScreen, Color::White(), _atlas.Named("circle", 64, 64));
}

void SceneRenderer::DrawTrail(Trail& trail, const Canvas& root) {
    const auto& points = trail.Points();
    // A single point has no length, and it would make `last` zero, the divisor below.
    if (points.size() < 2) return;
    const float alpha = CanvasGroup::AlphaAt(trail.Owner());
    std::vector<StrokePoint> stroke;
    // With five points `last` is 4: the oldest gets gradient position 1, the newest 0.
    const auto last = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points are oldest first; the gradient runs from the newest.
        Color color = trail.colorGradient.Evaluate((last - static_cast<float>(i)) / last);
        color.a *= alpha;
        stroke.push_back({points[i].position, color});
    }
    // The identity transform means the points are taken as screen positions already. No transform
    // scales the width either, so the canvas factor is applied by hand.
    Draw(BuildStrokeMesh(stroke, trail.width * root.ScaleFactor()), Affine2D{}, Color::White(), nullptr);
}

void SceneRenderer::DrawQuad(const Rect& local, const Affine2D& toScreen, Color tint, SDL_Texture* texture) {
    const float x1 = local.x + local.width;
    const float y1 = local.y + local.height;
    // Corners run counter-clockwise from the bottom left, each with the matching sprite corner;
    // their colour stays white, so the tint alone decides.
    Draw({{{{local.x, local.y}, {0, 0}},
           {{x1, local.y}, {1, 0}},
           {{x1, y1}, {1, 1}},
           {{local.x, y1}, {0, 1}}}},
         toScreen, tint, texture);
}

void SceneRenderer::Draw(const std::vector<MeshPolygon>& polygons, const Affine2D& toScreen, Color tint,
                         SDL_Texture* texture) {
    _vertices.clear();
    _indices.clear();
    for (const MeshPolygon& polygon : polygons) {
        // Indices count from the start of the shared buffer, so each polygon's are offset by the
        // vertices before it.
        const int first = static_cast<int>(_vertices.size());
        for (const MeshVertex& vertex : polygon) {
            const Vector2 screen = toScreen.Apply(vertex.position);
            const Color color = Multiply(vertex.color, tint);
            // SDL's y and texture rows run downwards, so both are flipped: on a screen 1080 high,
            // y 100 becomes 980, and v 1, the sprite's top, becomes 0.
            _vertices.push_back({{screen.x, _screenHeight - screen.y},
                                 {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                                 {vertex.uv.x, 1 - vertex.uv.y}});
        }
        // Fans out from the first vertex: a quad starting at 8 gives the triangles 8, 9, 10 and 8,
        // 10, 11. A polygon with fewer than three vertices adds none.
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
            _indices.insert(_indices.end(), {first, first + i, first + i + 1});
        }
    }
    // Reached with nothing to draw when, for instance, a mesh comes back empty.
    if (_indices.empty()) return;
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       _indices.data(), static_cast<int>(_indices.size()));
}

}  // namespace Velmo::Sdl
