// Shows a theme gradient along the trail on its object, taken when it wakes up.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Trail.h"
#include "features/themes/GradientThemedBehaviour.h"

namespace Velmo::Theme {

class TrailGradientThemedBehaviour final : public GradientThemedBehaviour {
public:
    Engine::Gradient GetGradient() override {
        return _trail != nullptr ? _trail->colorGradient : Engine::Gradient();
    }
    void SetGradient(const Engine::Gradient& gradient) override {
        if (_trail != nullptr) _trail->colorGradient = gradient;
    }

protected:
    void WakeUp() override { _trail = Owner().GetComponent<Engine::Trail>(); }

private:
    Engine::Trail* _trail = nullptr;
};

}  // namespace Velmo::Theme
