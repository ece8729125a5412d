/*
 * Paints named sprites into RGBA pixels without any picture files. A name is turned into a Shape,
 * a pair of functions giving the signed distance to the edge and the colour at a point. Paint then
 * samples that shape once per pixel, turning the distance into edge coverage and so into alpha.
 * Most shapes are laid out in a unit square that Fit places in the sprite, while the rounded
 * rectangle fills the whole width and height. Distances are in pixels throughout, which is what
 * keeps the soft edge one pixel wide at any size.
 */
#include "platform/sdl/SpritePainter.h"

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace Velmo::Sdl {

using Engine::Color;
using Engine::Vector2;

namespace {

// A shape: for a point in pixels (y up, origin lower-left), its signed distance to the edge
// (negative inside) and its colour there.
struct Shape {
    std::function<float(Vector2)> distance;
    std::function<Color(Vector2, float)> color = [](Vector2, float) { return Color::White(); };
};

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // Projects p onto the line and clamps to the ends. The small floor avoids dividing by zero
    // when a equals b, which then gives the distance to that point.
    const float t = std::clamp(Dot(p - a, ab) / std::max(Dot(ab, ab), 1e-6F), 0.0F, 1.0F);
    return (p - (a + ab * t)).Length();
}

float CircleDistance(Vector2 p, Vector2 center, float radius) {
    return (p - center).Length() - radius;
}

float CapsuleDistance(Vector2 p, Vector2 a, Vector2 b, float radius) {
    return SegmentDistance(p, a, b) - radius;
}

// Measures from the box shrunk by the radius, then takes the radius off again. With half size 10
// and radius 3, a point 10 right of the centre has q = (3, -7) and distance 3 + 0 - 3 = 0, on the
// edge; the centre has q = (-7, -7) and distance -10.
float RoundBoxDistance(Vector2 p, Vector2 center, Vector2 half, float radius) {
    const Vector2 q{std::abs(p.x - center.x) - half.x + radius, std::abs(p.y - center.y) - half.y + radius};
    const Vector2 outside{std::max(q.x, 0.0F), std::max(q.y, 0.0F)};
    return outside.Length() + std::min(std::max(q.x, q.y), 0.0F) - radius;
}

// The size comes from the nearest edge and the sign from counting how many edges a ray to the
// right of p crosses: an odd count is inside. The vertices may run in either direction.
float PolygonDistance(Vector2 p, const std::vector<Vector2>& vertices) {
    float nearest = INFINITY;
    bool inside = false;
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Vector2 a = vertices[i];
        const Vector2 b = vertices[j];
        nearest = std::min(nearest, SegmentDistance(p, a, b));
        // The strict comparison on both ends counts a shared corner consistently and skips level
        // edges, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

// Placement of a shape designed in a unit square, centred in the sprite at its shorter side.
struct Square {
    Vector2 origin;
    float side;
    Vector2 At(float x, float y) const { return origin + Vector2{x, y} * side; }
};

// A 200 by 100 sprite gets a square of side 100 with its origin at (50, 0).
Square Fit(int width, int height) {
    const float side = static_cast<float>(std::min(width, height));
    return {{(static_cast<float>(width) - side) / 2, (static_cast<float>(height) - side) / 2}, side};
}

Shape Circle(Square s) {
    // One pixel is left free all round so the soft edge is not cut off by the sprite's border.
    return {[s](Vector2 p) { return CircleDistance(p, s.At(0.5F, 0.5F), s.side / 2 - 1); }};
}

Shape RoundedRect(int width, int height, float radius) {
    const Vector2 half{static_cast<float>(width) / 2 - 1, static_cast<float>(height) / 2 - 1};
    // Without a radius, half of the shorter half size is used: 64 by 32 gives halves 31 and 15 and
    // a radius of 7.5. A radius too large is cut to the shorter half size, making the short ends
    // fully round.
    const float r =
        std::clamp(radius > 0 ? radius : std::min(half.x, half.y) / 2, 0.0F, std::min(half.x, half.y));
    return {[half, r](Vector2 p) { return RoundBoxDistance(p, half + Vector2{1, 1}, half, r); }};
}

Shape Star(Square s) {
    std::vector<Vector2> vertices;
    for (int i = 0; i < 10; ++i) {
        // Even points are tips and odd ones notches, 36 degrees apart from straight up. The last
        // factor leaves a one-pixel margin: at side 100 the tips lie 49 pixels from the centre and
        // the notches 19.6.
        const float radius = (i % 2 == 0 ? 0.5F : 0.2F) * (s.side - 2) / s.side;
        const float angle =
            std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        vertices.push_back(s.At(0.5F + radius * std::cos(angle), 0.5F + radius * std::sin(angle)));
    }
    return {[vertices](Vector2 p) { return PolygonDistance(p, vertices); }};
}

Shape Arrow(Square s) {
    const std::vector<Vector2> vertices{s.At(0.08F, 0.38F), s.At(0.52F, 0.38F), s.At(0.52F, 0.16F),
                                        s.At(0.94F, 0.5F),  s.At(0.52F, 0.84F), s.At(0.52F, 0.62F),
                                        s.At(0.08F, 0.62F)};
    return {[vertices](Vector2 p) { return PolygonDistance(p, vertices); }};
}

// A gloved hand pointing up with its index finger: white, with a dark outline and dark seams
// between the folded fingers.
Shape Hand(Square s) {
    const float u = s.side;
    // The minimum of the distances joins the parts into one outline. Where parts overlap it can
    // understate the depth inside, which the outline colour below depends on.
    auto distance = [s, u](Vector2 p) {
        float d = RoundBoxDistance(p, s.At(0.55F, 0.32F), Vector2{0.21F, 0.19F} * u, 0.1F * u);
        d = std::min(d, CapsuleDistance(p, s.At(0.42F, 0.45F), s.At(0.42F, 0.9F), 0.075F * u));
        d = std::min(d, CapsuleDistance(p, s.At(0.565F, 0.44F), s.At(0.565F, 0.56F), 0.07F * u));
        d = std::min(d, CapsuleDistance(p, s.At(0.67F, 0.42F), s.At(0.67F, 0.53F), 0.065F * u));
        d = std::min(d, CapsuleDistance(p, s.At(0.76F, 0.38F), s.At(0.76F, 0.47F), 0.055F * u));
        d = std::min(d, CapsuleDistance(p, s.At(0.4F, 0.3F), s.At(0.22F, 0.47F), 0.07F * u));
        return d;
    };
    // Scales with the hand, 4.48 pixels at side 128, but stays at least 2 so that small hands keep
    // a visible outline.
    const float outline = std::max(2.0F, 0.035F * u);
    const std::array<std::pair<Vector2, Vector2>, 3> seams{{{s.At(0.495F, 0.43F), s.At(0.495F, 0.6F)},
                                                            {s.At(0.62F, 0.42F), s.At(0.62F, 0.56F)},
                                                            {s.At(0.717F, 0.4F), s.At(0.717F, 0.51F)}}};
    auto color = [outline, seams](Vector2 p, float d) {
        float seam = INFINITY;
        for (const auto& [a, b] : seams) seam = std::min(seam, SegmentDistance(p, a, b));
        // Dark within one outline width of the edge or half a width of a seam, with a one-pixel
        // blend. With outline 4.48 and no seam near, d = -1 is fully dark and d = -10 fully white.
        const float edge = std::clamp(std::max(d + outline, outline / 2 - seam) + 0.5F, 0.0F, 1.0F);
        return Lerp(Color::White(), Color{0.16F, 0.16F, 0.2F, 1}, edge);
    };
    return {distance, color};
}

// A gold coin with a darker rim and an engraved ring.
Shape Credit(Square s) {
    const Vector2 center = s.At(0.5F, 0.5F);
    const float radius = s.side / 2 - 1;
    auto color = [center, radius](Vector2 p, float) {
        // A fraction of the radius, so the face ends at 0.8 and the ring spans 0.5 to 0.6 at any
        // size. The weights multiply by the radius to get back to pixels and blend over one pixel.
        const float r = (p - center).Length() / radius;
        const Color rim{0.72F, 0.5F, 0.05F, 1};
        const Color face{1, 0.8F, 0.2F, 1};
        const Color engraving{0.85F, 0.62F, 0.1F, 1};
        const float faceWeight = std::clamp((0.8F - r) * radius + 0.5F, 0.0F, 1.0F);
        const float ringWeight = std::clamp(0.5F - (std::abs(r - 0.55F) - 0.05F) * radius, 0.0F, 1.0F);
        return Lerp(Lerp(rim, face, faceWeight), engraving, ringWeight);
    };
    return {[center, radius](Vector2 p) { return CircleDistance(p, center, radius); }, color};
}

// Has to accept the same names as Names() lists, or Knows and Paint would disagree.
std::optional<Shape> ShapeNamed(std::string_view name, int width, int height, float cornerRadius) {
    const Square square = Fit(width, height);
    if (name == "circle") return Circle(square);
    if (name == "rounded_rect") return RoundedRect(width, height, cornerRadius);
    if (name == "hand") return Hand(square);
    if (name == "credit") return Credit(square);
    if (name == "arrow") return Arrow(square);
    if (name == "star") return Star(square);
    return std::nullopt;
}

std::uint8_t Byte(float channel) {
    // Clamped first, since a value outside 0..1 would not fit the byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
}

}  // namespace

const std::vector<std::string>& SpritePainter::Names() {
    static const std::vector<std::string> names{"circle", "credit", "hand", "rounded_rect", "arrow", "star"};
    return names;
}

bool SpritePainter::Knows(std::string_view name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<PaintedSprite> SpritePainter::Paint(std::string_view name, int width, int height,
                                                  float cornerRadius) {
    // Keeps the buffer between one pixel and 4 MiB, and free of negative sizes.
    width = std::clamp(width, 1, 1024);
    height = std::clamp(height, 1, 1024);
    const auto shape = ShapeNamed(name, width, height, cornerRadius);
    if (!shape) return std::nullopt;
    PaintedSprite sprite{width, height,
                         std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // Samples the pixel's centre and flips the row, since shapes have y up and rows run
            // from the top: at height 4, row 0 is y = 3.5 and row 3 is y = 0.5.
            const Vector2 p{static_cast<float>(x) + 0.5F, static_cast<float>(height - row) - 0.5F};
            const float d = shape->distance(p);
            // Half covered on the edge, full from half a pixel inside, none from half a pixel
            // outside.
            const float coverage = std::clamp(0.5F - d, 0.0F, 1.0F);
            // Uncovered pixels stay white rather than black, so linear filtering does not darken
            // the edges of white shapes.
            const Color c = coverage > 0 ? shape->color(p, d) : Color::White();
            std::uint8_t* pixel = &sprite.rgba[(static_cast<std::size_t>(row) * width + x) * 4];
            pixel[0] = Byte(c.r);
            pixel[1] = Byte(c.g);
            pixel[2] = Byte(c.b);
            pixel[3] = Byte(coverage * c.a);
        }
    }
    return sprite;
}

}  // namespace Velmo::Sdl
