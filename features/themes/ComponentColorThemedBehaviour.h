// A colour-themed component whose target is a component of type T on its own object, taken when
// it wakes up (and again if the scene gave none before).
#pragma once

#include "engine/scene/GameObject.h"
#include "features/themes/ColorThemedBehaviour.h"

namespace Velmo::Theme {

template <typename T>
class ComponentColorThemedBehaviour : public ColorThemedBehaviour {
public:
    T* component = nullptr;

    const void* GetTarget() override { return component; }

protected:
    void WakeUp() override {
        if (component == nullptr) component = Owner().template GetComponent<T>();
        ColorThemedBehaviour::WakeUp();
    }
};

// A colour-themed component whose target is set in the scene (it need not sit on the same object).
template <typename T>
class SerializedColorThemedBehaviour : public ColorThemedBehaviour {
public:
    T* component = nullptr;

    const void* GetTarget() override { return component; }
};

}  // namespace Velmo::Theme
