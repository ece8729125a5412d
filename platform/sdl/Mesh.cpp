/*
 * Cuts convex polygons by a half-plane and measures their area. Clipping walks the edges once in
 * order, so the result keeps the winding of the input and can be clipped again.
 */
#include "platform/sdl/Mesh.h"

namespace Velmo::Sdl {

using Engine::Vector2;

namespace {
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float t) {
    return {Engine::Lerp(a.position, b.position, t), Engine::Lerp(a.uv, b.uv, t),
            Engine::Lerp(a.color, b.color, t)};
}
}  // namespace

MeshPolygon ClipPolygon(const MeshPolygon& polygon, Vector2 normal, float offset) {
    MeshPolygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const MeshVertex& a = polygon[i];
        const MeshVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = Dot(a.position, normal) - offset;
        const float db = Dot(b.position, normal) - offset;
        if (da <= 0) kept.push_back(a);
        // The signs must differ strictly: a vertex exactly on the line is already kept above and
        // would otherwise be added twice. Distances -1 and 3 give t = -1 / -4 = 0.25.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) kept.push_back(Between(a, b, da / (da - db)));
    }
    // A polygon that only touches the line leaves one or two points, which enclose no area.
    if (kept.size() < 3) kept.clear();
    return kept;
}

// Sums the cross products of neighbouring vertices, the shoelace formula; clockwise polygons come
// out negative.
float PolygonArea(const MeshPolygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i].position;
        const Vector2 b = polygon[(i + 1) % polygon.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

}  // namespace Velmo::Sdl
