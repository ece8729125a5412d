// Raises the bottom edge of a UI element above the unsafe band at the bottom of the screen, its
// top edge staying (areas stretched down to the bottom edge).
#pragma once

#include "ui/widgets/SafeAreaBase.h"

class SafeAreaBottomReduce final : public SafeAreaBase {
protected:
    void ApplySafeArea(const Velmo::Engine::Rect& safeArea) override;
};
