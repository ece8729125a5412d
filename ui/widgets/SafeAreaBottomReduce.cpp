/*
 * Adds the bottom band's change, in canvas units, to the lower offset and leaves the upper one
 * alone.
 */
#include "ui/widgets/SafeAreaBottomReduce.h"

#include "engine/ui/RectTransform.h"

void SafeAreaBottomReduce::ApplySafeArea(const Velmo::Engine::Rect& safeArea) {
    auto& rect = Target();
    const float band = BottomBand(safeArea);
    rect.SetOffsetMin(rect.OffsetMin() + Velmo::Engine::Vector2{0, ChangeTo(band * UnitsPerPixel())});
}
