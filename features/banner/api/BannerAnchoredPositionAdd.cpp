/*
 * Shifts the target vertically by the banner height, with _applied remembering how much is already
 * added.
 */
#include "features/banner/api/BannerAnchoredPositionAdd.h"

#include "engine/ui/RectTransform.h"

void BannerAnchoredPositionAdd::SaveDefaults() {
    _originalAnchoredPsition = Target().anchoredPosition;
    _applied = 0;
}

void BannerAnchoredPositionAdd::SetBannerHeight(float wantedHeight) {
    // Adds only the difference: going from 50 to 80 moves it by 30.
    Target().anchoredPosition.y += wantedHeight - _applied;
    _applied = wantedHeight;
}
