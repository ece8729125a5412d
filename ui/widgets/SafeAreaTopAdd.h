// Lowers a UI element whole below the unsafe band at the top of the screen (bars and buttons
// hanging from the top edge), less marginReducer canvas units.
#pragma once

#include "ui/widgets/SafeAreaBase.h"

class SafeAreaTopAdd final : public SafeAreaBase {
protected:
    void ApplySafeArea(const Velmo::Engine::Rect& safeArea) override;
};
