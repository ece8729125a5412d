// A sprite (or a plain coloured rectangle when it has none) drawn over its rectangle: whole,
// nine-sliced, or filled, where the fill amount shows only part of it (a gauge, a loading bar).
// Corners can be rounded, for the board's cells.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Velmo::Engine {

enum class ImageType { Simple, Sliced, Filled, FilledSliced };

// How a filled image grows with its fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 to 1; used by the filled types only.
    float fillAmount = 1;
    // Canvas units; 0 draws square corners.
    float cornerRadius = 0;

    bool HasSprite() const { return !sprite.IsEmpty(); }
    bool IsFilled() const { return type == ImageType::Filled || type == ImageType::FilledSliced; }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's own size in pixels (nothing without a sprite).
    void SetNativeSize();
};

}  // namespace Velmo::Engine
