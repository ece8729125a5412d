// Base of the components that keep a UI element clear of the banner: when the component starts it
// saves the element's defaults, then moves it by the banner's height (the share of the screen
// times the canvas's reference height) at every new height, and again when the canvas's reference
// height changes. Each move replaces the previous one, so heights never add up, and it leaves
// whatever else moved the element (the safe-area movers) in place.
#pragma once

#include "core/rx/disposables/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "features/banner/IBannerActuallPercentHeightStream.h"

namespace Velmo::Engine {
class RectTransform;
}

class BaseBannerRectTransformTool : public Velmo::Engine::Component {
public:
    Velmo::Engine::Ref<Velmo::Engine::Canvas> canvasScaler;

    void Init(IBannerActuallPercentHeightStream& bannerActuallPercentHeightStream);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Moves the element `wantedHeight` canvas units up from its defaults.
    virtual void SetBannerHeight(float wantedHeight) = 0;
    virtual void SaveDefaults() = 0;

    Velmo::Engine::RectTransform& Target() const;

private:
    void Apply();

    IBannerActuallPercentHeightStream* _bannerActuallPercentHeightStream = nullptr;
    Velmo::Common::Rx::CompositeDisposable _subscription;
    float _fraction = 0;
    float _appliedReference = 0;
};
