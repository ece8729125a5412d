/*
 * Converts the bottom band to canvas units and raises the anchored position by its change.
 */
#include "ui/widgets/SafeAreaBottomAdd.h"

#include "engine/ui/RectTransform.h"

void SafeAreaBottomAdd::ApplySafeArea(const Velmo::Engine::Rect& safeArea) {
    const float band = BottomBand(safeArea);
    Target().anchoredPosition.y += ChangeTo(band * UnitsPerPixel());
}
