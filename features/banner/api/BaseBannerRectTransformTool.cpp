/*
 * Turns the banner's share of the screen into canvas units and hands it to the derived class. New
 * shares arrive through the subscription made in Start, while Update watches for a changed
 * reference height; both end in Apply.
 */
#include "features/banner/api/BaseBannerRectTransformTool.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void BaseBannerRectTransformTool::Init(IBannerActuallPercentHeightStream& bannerActuallPercentHeightStream) {
    _bannerActuallPercentHeightStream = &bannerActuallPercentHeightStream;
}

void BaseBannerRectTransformTool::Start() {
    // Defaults come first, because a subscription may deliver a height at once.
    SaveDefaults();
    if (_bannerActuallPercentHeightStream == nullptr) return;
    _subscription.Add(_bannerActuallPercentHeightStream->Subscribe([this](float fraction) {
        _fraction = fraction;
        Apply();
    }));
}

void BaseBannerRectTransformTool::Update() {
    if (canvasScaler && _fraction > 0 && canvasScaler->referenceResolution.y != _appliedReference) Apply();
}

void BaseBannerRectTransformTool::OnDestroy() {
    _subscription.Dispose();
}

void BaseBannerRectTransformTool::Apply() {
    if (!canvasScaler) return;
    _appliedReference = canvasScaler->referenceResolution.y;
    SetBannerHeight(_appliedReference * _fraction);
}

// The owner must carry a RectTransform, since the result is dereferenced unchecked.
Velmo::Engine::RectTransform& BaseBannerRectTransformTool::Target() const {
    return *Owner().GetComponent<Velmo::Engine::RectTransform>();
}
