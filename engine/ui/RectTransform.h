// The rectangle of a UI object, placed in its parent's rectangle by anchors, a pivot, a size
// delta and an anchored position (canvas units), then scaled and rotated about its pivot. The
// rectangle of a root canvas object is the canvas itself. Screen pixels have their origin in the
// lower-left corner; a rotation about x or y is drawn as its flat projection (a tilt).
#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <optional>

namespace Velmo::Engine {

class RectTransform : public Component, public Trackable {
public:
    // Fractions of the parent's rectangle that the corners are pinned to.
    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    // The point of this rectangle, as a fraction of its size, that it is placed, scaled and turned by.
    Vector2 pivot{0.5F, 0.5F};
    // Size beyond the span of the anchors.
    Vector2 sizeDelta{100, 100};
    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition;
    Vector3 localScale = Vector3::One();
    // Degrees, applied about z, then x, then y.
    Vector3 localEulerAngles;

    // Anchors and offsets that make the rectangle fill its parent.
    void Stretch();
    // Offsets of the lower-left and upper-right corners from their anchors; setting one moves that
    // corner only.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    Vector2 Size() const;
    // This rectangle in its own space: the pivot is the origin.
    Rect LocalRect() const;
    // The pivot's position in the parent's space (the parent's pivot is the origin).
    Vector2 LocalPosition() const;

    RectTransform* Parent() const;
    // Maps this rectangle's space to screen pixels.
    Affine2D LocalToScreen() const;
    // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> ScreenCorners() const;
    Vector2 ScreenPosition() const { return LocalToScreen().origin; }
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // None when this rectangle is flattened to nothing (a zero scale somewhere up the chain).
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;

    // LocalToScreen and LocalRect together.
    struct Placement {
        Affine2D toScreen;
        Rect rect;
        bool ContainsScreenPoint(Vector2 screenPoint) const;
    };
    Placement ScreenPlacement() const;
    // The same from the placement of the parent object's rectangle (null when it has none), for
    // walks down a canvas that place each rectangle once instead of climbing to the canvas for
    // each. Not for the rectangle of a root canvas, which its canvas places.
    Placement PlacedIn(const Placement* parent) const;

private:
    Vector2 SizeIn(Vector2 parentSize) const;
    Rect RectOfSize(Vector2 size) const;
    Vector2 PositionIn(const Rect& parentRect) const;
    Affine2D LocalToParent() const;
    Affine2D LocalToParentAt(Vector2 position) const;
};

}  // namespace Velmo::Engine
