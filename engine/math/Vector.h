// Two- and three-component float vectors for positions, sizes, scales and euler angles.
#pragma once

#include <cmath>

namespace Velmo::Engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Component-wise product, as for scaling a size by a pivot or an anchor.
    friend constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vector2, Vector2) = default;
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }

    float Length() const { return std::hypot(x, y); }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 One() { return {1, 1, 1}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
// Per component, as for a pivot between two anchors.
constexpr Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)};
}
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

}  // namespace Velmo::Engine
