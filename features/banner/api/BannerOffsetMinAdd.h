// Raises the lower edge of a UI element above the banner, its upper edge staying (an area that
// fills the screen down to the bottom).
#pragma once

#include "engine/math/Vector.h"
#include "features/banner/api/BaseBannerRectTransformTool.h"

class BannerOffsetMinAdd final : public BaseBannerRectTransformTool {
protected:
    void SetBannerHeight(float wantedHeight) override;
    void SaveDefaults() override;

private:
    Velmo::Engine::Vector2 _orginalOffsetMin;
    // The raise applied so far, taken back before the next one.
    float _applied = 0;
};
