/*
 * Subtracts the top band's change, in canvas units, from the upper offset and leaves the lower one
 * alone.
 */
#include "ui/widgets/SafeAreaTopReduce.h"

#include "engine/ui/RectTransform.h"

void SafeAreaTopReduce::ApplySafeArea(const Velmo::Engine::Rect& safeArea) {
    auto& rect = Target();
    const float band = TopBand(safeArea);
    rect.SetOffsetMax(rect.OffsetMax() - Velmo::Engine::Vector2{0, ChangeTo(band * UnitsPerPixel())});
}
