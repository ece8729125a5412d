// Shows a theme colour on a trail set in the scene: the red, green and blue of both its ends,
// each end keeping its own alpha, so the trail still fades out.
#pragma once

#include "engine/ui/Trail.h"
#include "features/themes/ComponentColorThemedBehaviour.h"

namespace Velmo::Theme {

class TrailColorThemedBehaviour final : public SerializedColorThemedBehaviour<Engine::Trail> {
public:
    Engine::Color GetColor() override { return component->StartColor(); }
    void SetColor(Engine::Color color) override {
        component->SetStartColor(color.WithAlpha(component->StartColor().a));
        component->SetEndColor(color.WithAlpha(component->EndColor().a));
    }
};

}  // namespace Velmo::Theme
