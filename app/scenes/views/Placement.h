// Where an element sits in its parent: a point of the parent (anchor, as fractions of its
// rectangle) that the same point of the element is pinned to, an offset from there and a size.
// Stretched placements fill the parent between two anchors, inset by margins.
#pragma once

#include "engine/ui/RectTransform.h"

struct Placement {
    Velmo::Engine::Vector2 anchor{0.5F, 0.5F};
    Velmo::Engine::Vector2 offset;
    Velmo::Engine::Vector2 size{100, 100};

    static Placement Center(Velmo::Engine::Vector2 offset, Velmo::Engine::Vector2 size) {
        return {{0.5F, 0.5F}, offset, size};
    }
    // Hangs from the top edge, `down` canvas units below it.
    static Placement Top(float down, Velmo::Engine::Vector2 size) { return {{0.5F, 1}, {0, -down}, size}; }
    static Placement Bottom(float up, Velmo::Engine::Vector2 size) { return {{0.5F, 0}, {0, up}, size}; }
    static Placement Left(float in, Velmo::Engine::Vector2 size) { return {{0, 0.5F}, {in, 0}, size}; }
    static Placement Right(float in, Velmo::Engine::Vector2 size) { return {{1, 0.5F}, {-in, 0}, size}; }

    void ApplyTo(Velmo::Engine::RectTransform& rect) const {
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.anchoredPosition = offset;
        rect.sizeDelta = size;
    }
};

// Fills the parent between its edges, inset by the given margins.
inline void Inset(Velmo::Engine::RectTransform& rect, float left, float bottom, float right, float top) {
    rect.Stretch();
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
}

// A strip across the top of the parent, `height` tall.
inline void PinTop(Velmo::Engine::RectTransform& rect, float height) {
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5F, 1};
    rect.anchoredPosition = {};
    rect.sizeDelta = {0, height};
}
