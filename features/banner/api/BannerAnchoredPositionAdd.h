// Lifts a UI element whole above the banner (buttons standing on the bottom edge).
#pragma once

#include "engine/math/Vector.h"
#include "features/banner/api/BaseBannerRectTransformTool.h"

class BannerAnchoredPositionAdd final : public BaseBannerRectTransformTool {
protected:
    void SetBannerHeight(float wantedHeight) override;
    void SaveDefaults() override;

private:
    Velmo::Engine::Vector2 _originalAnchoredPsition;
    // The lift applied so far, taken back before the next one.
    float _applied = 0;
};
