// Lifts a UI element whole above the unsafe band at the bottom of the screen (buttons standing
// on the bottom edge).
#pragma once

#include "ui/widgets/SafeAreaBase.h"

class SafeAreaBottomAdd final : public SafeAreaBase {
protected:
    void ApplySafeArea(const Velmo::Engine::Rect& safeArea) override;
};
