/*
 * Turns a polyline into one quad per segment. Points too close together are dropped first, then
 * each remaining point gets one offset to the stroke's left edge, mirrored for the right.
 * Neighbouring quads share these offsets, so they meet at the joints without gaps.
 */
#include "platform/sdl/StrokeMesh.h"

#include <algorithm>

namespace Velmo::Sdl {

using Engine::Vector2;

namespace {

constexpr float MinSegment = 0.01F;
constexpr float MaxMiter = 2;

Vector2 Normalized(Vector2 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vector2{};
}

Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

// The offset from a point to the left edge of the stroke.
Vector2 JointOffset(const std::vector<StrokePoint>& points, std::size_t i, float half) {
    const std::size_t last = points.size() - 1;
    const Vector2 in = i > 0 ? Normalized(points[i].position - points[i - 1].position) : Vector2{};
    const Vector2 out = i < last ? Normalized(points[i + 1].position - points[i].position) : Vector2{};
    if (i == 0) return Perpendicular(out) * half;
    if (i == last) return Perpendicular(in) * half;
    const Vector2 sum = in + out;
    if (sum.Length() < 1e-4F) return Perpendicular(in) * half;  // a full turn back
    const Vector2 normal = Perpendicular(Normalized(sum));
    const Vector2 inNormal = Perpendicular(in);
    const float cosine = normal.x * inNormal.x + normal.y * inNormal.y;
    // A mitre grows as one over the cosine of half the turn: 1.41 half widths at a right angle,
    // reaching the limit of 2 at 120 degrees.
    return normal * (half * std::min(1 / std::max(cosine, 1e-4F), MaxMiter));
}

}  // namespace

std::vector<MeshPolygon> BuildStrokeMesh(const std::vector<StrokePoint>& input, float width) {
    std::vector<StrokePoint> points;
    for (const StrokePoint& point : input) {
        // Compared with the last point kept, so small steps add up: from 0, a point at 0.006 is
        // dropped but one at 0.012 stays. Each segment therefore has a usable direction.
        if (points.empty() || (point.position - points.back().position).Length() >= MinSegment)
            points.push_back(point);
    }
    if (points.size() < 2 || width <= 0) return {};
    std::vector<Vector2> offsets;
    for (std::size_t i = 0; i < points.size(); ++i) offsets.push_back(JointOffset(points, i, width / 2));
    std::vector<MeshPolygon> quads;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const StrokePoint& a = points[i];
        const StrokePoint& b = points[i + 1];
        // Corners run right start, right end, left end, left start; the middle pair goes 0 to 1
        // along the segment and across it.
        quads.push_back({{a.position - offsets[i], {0, 0}, a.color},
                         {b.position - offsets[i + 1], {1, 0}, b.color},
                         {b.position + offsets[i + 1], {1, 1}, b.color},
                         {a.position + offsets[i], {0, 1}, a.color}});
    }
    return quads;
}

}  // namespace Velmo::Sdl
