/*
 * Turns anchors, pivot, size delta and anchored position into sizes, positions and affine maps to
 * screen pixels. Size and LocalToScreen climb parent by parent until a root canvas or a missing
 * parent ends the chain, while PlacedIn takes one step down from a placement already worked out.
 * Both routes share SizeIn, PositionIn and LocalToParentAt, so a change there reaches layout and
 * hit tests alike. Nothing is cached: each query reads the fields as they are now.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <numbers>

namespace Velmo::Engine {

namespace {
constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// The flat projection of rotating about z, then x, then y.
Affine2D Rotation(Vector3 euler) {
    const float cx = std::cos(Radians(euler.x));
    const float sx = std::sin(Radians(euler.x));
    const float cy = std::cos(Radians(euler.y));
    const float sy = std::sin(Radians(euler.y));
    const float cz = std::cos(Radians(euler.z));
    const float sz = std::sin(Radians(euler.z));
    // First two rows of Ry * Rx * Rz, by columns.
    const Vector2 xAxis{cy * cz + sy * sx * sz, cx * sz};
    // With x = 60 and the other angles 0, cx is 0.5 and this axis becomes (0, 0.5): the rectangle
    // keeps its width and is drawn at half height.
    const Vector2 yAxis{-cy * sz + sy * sx * cz, cx * cz};
    return {xAxis, yAxis, {}};
}

// Null for a canvas that is not a root, so such a rectangle is placed by its anchors like an
// ordinary one.
const Canvas* RootCanvasOf(const RectTransform& rect) {
    const auto* canvas = rect.Owner().GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
}
}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition - Scale(sizeDelta, pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Scale(sizeDelta, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // The size loses the change and the pivot takes its share, which keeps the opposite corner
    // still. With pivot 0.5, size delta 100 and position 0, moving the offset from -50 to -40
    // gives size delta 90 and position 5, so OffsetMax stays 50.
    const Vector2 change = offset - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += Scale(change, Vector2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    sizeDelta += change;
    anchoredPosition += Scale(change, pivot);
}

RectTransform* RectTransform::Parent() const {
    GameObject* parent = Owner().Parent();
    // Only the direct parent object counts: one without a RectTransform ends the chain, even if an
    // object further up has one.
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::Size() const {
    // Asked first because a root canvas rectangle ignores its own anchors and size delta.
    if (const Canvas* canvas = RootCanvasOf(*this)) return canvas->Size();
    const RectTransform* parent = Parent();
    return SizeIn(parent != nullptr ? parent->Size() : Vector2{});
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    // Anchors from 0 to 1 in a parent 400 wide, with a size delta of -20, give a width of 380.
    return Scale(anchorMax - anchorMin, parentSize) + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    return RectOfSize(Size());
}

Rect RectTransform::RectOfSize(Vector2 size) const {
    const Vector2 min = Vector2{} - Scale(size, pivot);
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::LocalPosition() const {
    const RectTransform* parent = Parent();
    return parent != nullptr ? PositionIn(parent->LocalRect()) : anchoredPosition;
}

Vector2 RectTransform::PositionIn(const Rect& parentRect) const {
    // Split anchors have no single point, so the pivot picks one between them. Anchors 0 and 1
    // with pivot 0.5 in a parent spanning -200 to 200 give 0.5, hence -200 + 200 = 0 before the
    // anchored position is added.
    const Vector2 anchor = Lerp(anchorMin, anchorMax, pivot);
    return parentRect.Min() + Scale(anchor, parentRect.Size()) + anchoredPosition;
}

Affine2D RectTransform::LocalToParent() const {
    return LocalToParentAt(LocalPosition());
}

Affine2D RectTransform::LocalToParentAt(Vector2 position) const {
    const Affine2D scale = Affine2D::Scaling({localScale.x, localScale.y});
    // Applied right to left: scaling and turning happen while the pivot is still the origin, and
    // the move comes last. Another order would swing the rectangle around its parent's pivot.
    return Affine2D::Translation(position) * Rotation(localEulerAngles) * scale;
}

Affine2D RectTransform::LocalToScreen() const {
    if (const Canvas* canvas = RootCanvasOf(*this)) return canvas->CanvasToScreen();
    const RectTransform* parent = Parent();
    const Affine2D local = LocalToParent();
    return parent != nullptr ? parent->LocalToScreen() * local : local;
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const Affine2D toScreen = LocalToScreen();
    const Rect rect = LocalRect();
    return {toScreen.Apply(rect.Min()), toScreen.Apply({rect.x, rect.y + rect.height}),
            toScreen.Apply(rect.Max()), toScreen.Apply({rect.x + rect.width, rect.y})};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    return ScreenPlacement().ContainsScreenPoint(screenPoint);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const auto inverse = LocalToScreen().Inverse();
    if (!inverse) return std::nullopt;
    return inverse->Apply(screenPoint);
}

bool RectTransform::Placement::ContainsScreenPoint(Vector2 screenPoint) const {
    const auto inverse = toScreen.Inverse();
    // The point is taken into the rectangle's own space, so a turned rectangle is tested by its
    // true outline and not by a bounding box. A flattened one contains nothing.
    return inverse.has_value() && rect.Contains(inverse->Apply(screenPoint));
}

RectTransform::Placement RectTransform::ScreenPlacement() const {
    return {LocalToScreen(), LocalRect()};
}

RectTransform::Placement RectTransform::PlacedIn(const Placement* parent) const {
    // A missing parent counts as zero size, as in Size, leaving the size delta alone.
    const Rect rect = RectOfSize(SizeIn(parent != nullptr ? parent->rect.Size() : Vector2{}));
    const Affine2D local = LocalToParentAt(parent != nullptr ? PositionIn(parent->rect) : anchoredPosition);
    return {parent != nullptr ? parent->toScreen * local : local, rect};
}

}  // namespace Velmo::Engine
