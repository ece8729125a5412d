/*
 * Subtracts the top band's change, in canvas units, from the anchored position.
 */
#include "ui/widgets/SafeAreaTopAdd.h"

#include "engine/ui/RectTransform.h"

void SafeAreaTopAdd::ApplySafeArea(const Velmo::Engine::Rect& safeArea) {
    const float band = TopBand(safeArea);
    // A band of 100 pixels at 0.5 units per pixel with a reducer of 10 shifts by 40; without a
    // band the reducer is ignored, so the element stays put.
    const float shift = band > 0 ? band * UnitsPerPixel() - static_cast<float>(marginReducer) : 0;
    Target().anchoredPosition.y -= ChangeTo(shift);
}
