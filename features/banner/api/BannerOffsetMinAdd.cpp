/*
 * Shifts the element's lower edge by the difference between the wanted and the already applied
 * height.
 */
#include "features/banner/api/BannerOffsetMinAdd.h"

#include "engine/ui/RectTransform.h"

void BannerOffsetMinAdd::SaveDefaults() {
    _orginalOffsetMin = Target().OffsetMin();
    _applied = 0;
}

void BannerOffsetMinAdd::SetBannerHeight(float wantedHeight) {
    auto& rect = Target();
    // With 50 applied and 80 wanted the edge rises by 30; a wanted 0 takes everything back.
    rect.SetOffsetMin(rect.OffsetMin() + Velmo::Engine::Vector2{0, wantedHeight - _applied});
    _applied = wantedHeight;
}
