/*
 * Builds an image's polygons by first laying out the full picture, as one quad or up to nine, and
 * then cutting away what the fill amount hides. Because the fill clips finished polygons, texture
 * coordinates are interpolated at the cut and the picture is revealed rather than squeezed.
 * Straight fills need one half-plane clip, radial fills two for each wedge. All coordinates stay
 * in the space of the rectangle passed in; the caller maps them to the screen.
 */
#include "platform/sdl/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Velmo::Sdl {

using Engine::FillMethod;
using Engine::Rect;
using Engine::Vector2;

namespace {

MeshPolygon Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    return {{{x0, y0}, {u0, v0}}, {{x1, y0}, {u1, v0}}, {{x1, y1}, {u1, v1}}, {{x0, y1}, {u0, v1}}};
}

// Borders larger than the rectangle shrink in proportion, as a small button keeps round ends.
std::pair<float, float> FitBorders(float first, float second, float span) {
    const float total = first + second;
    // Also avoids dividing by zero when both borders are zero. Borders of 30 and 30 in a span of
    // 40 scale by 2/3 to 20 each.
    if (total <= span || total <= 0) return {first, second};
    const float scale = span / total;
    return {first * scale, second * scale};
}

std::vector<MeshPolygon> Slices(const Rect& rect, const NineSlice& slices) {
    const auto [left, right] = FitBorders(slices.local.left, slices.local.right, rect.width);
    const auto [bottom, top] = FitBorders(slices.local.bottom, slices.local.top, rect.height);
    const std::array<float, 4> xs{rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const std::array<float, 4> ys{rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // The texture cuts are not shrunk along with the local borders, so a squeezed corner still
    // shows its whole part of the sprite, only smaller.
    const std::array<float, 4> us{0, slices.uv.left, 1 - slices.uv.right, 1};
    const std::array<float, 4> vs{0, slices.uv.bottom, 1 - slices.uv.top, 1};
    std::vector<MeshPolygon> polygons;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Zero borders, or borders that use up the whole span, leave cells without area, which
            // are skipped.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            polygons.push_back(Quad(xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row],
                                    us[column + 1], vs[row + 1]));
        }
    }
    return polygons;
}

std::vector<MeshPolygon> ClipAll(const std::vector<MeshPolygon>& polygons, Vector2 normal, float offset) {
    std::vector<MeshPolygon> kept;
    for (const MeshPolygon& polygon : polygons) {
        MeshPolygon clipped = ClipPolygon(polygon, normal, offset);
        if (!clipped.empty()) kept.push_back(std::move(clipped));
    }
    return kept;
}

Vector2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// The sector swept clockwise from the bottom, cut into wedges of at most 90 degrees so each is
// the meeting of two half-planes through the centre.
std::vector<MeshPolygon> Radial(const std::vector<MeshPolygon>& polygons, Vector2 center, float amount) {
    std::vector<MeshPolygon> kept;
    const float sweep = amount * 360;
    // An amount of 0.3 sweeps 108 degrees: one wedge from -90 to -180 and a second from -180 to
    // -198. A single pair of half-planes could not describe a sweep above 180 degrees.
    for (float start = 0; start < sweep; start += 90) {
        const float from = -90 - start;                      // counter-clockwise edge of the wedge
        const float to = -90 - std::min(start + 90, sweep);  // clockwise edge
        const Vector2 a = Direction(to);
        const Vector2 b = Direction(from);
        // Both normals point out of the wedge, since clipping keeps the side with the smaller dot
        // product. For the first full wedge they are (0, 1) and (1, 0), which keeps the quarter
        // below and left of the centre.
        const Vector2 afterTo{a.y, -a.x};
        const Vector2 beforeFrom{-b.y, b.x};
        auto wedge = ClipAll(polygons, afterTo, Dot(center, afterTo));
        wedge = ClipAll(wedge, beforeFrom, Dot(center, beforeFrom));
        kept.insert(kept.end(), wedge.begin(), wedge.end());
    }
    return kept;
}

}  // namespace

// An empty rectangle or a fill of zero gives no polygons, and a full fill returns the layout
// unclipped. The amount is clamped first, so values outside 0 to 1 act as the nearest end.
std::vector<MeshPolygon> BuildImageMesh(const Rect& rect, const ImageMeshSpec& spec) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    std::vector<MeshPolygon> polygons;
    if (spec.slices)
        polygons = Slices(rect, *spec.slices);
    else
        polygons.push_back(Quad(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, 0, 0, 1, 1));
    if (!spec.filled) return polygons;
    const float amount = std::clamp(spec.fillAmount, 0.0F, 1.0F);
    if (amount <= 0) return {};
    if (amount >= 1) return polygons;
    switch (spec.fillMethod) {
        case FillMethod::Horizontal:
            // With x 10, width 200 and amount 0.25, everything up to x 60 is kept.
            return ClipAll(polygons, {1, 0}, rect.x + rect.width * amount);
        case FillMethod::Vertical:
            return ClipAll(polygons, {0, 1}, rect.y + rect.height * amount);
        case FillMethod::Radial360:
            return Radial(polygons, rect.Center(), amount);
    }
    return polygons;
}

}  // namespace Velmo::Sdl
