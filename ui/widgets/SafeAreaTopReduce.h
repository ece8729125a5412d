// Lowers the top edge of a UI element below the unsafe band at the top of the screen, its bottom
// edge staying (areas stretched up to the top edge).
#pragma once

#include "ui/widgets/SafeAreaBase.h"

class SafeAreaTopReduce final : public SafeAreaBase {
protected:
    void ApplySafeArea(const Velmo::Engine::Rect& safeArea) override;
};
