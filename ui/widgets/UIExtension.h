// Small operations on UI elements that the engine does not offer.
#pragma once

#include "engine/ui/Image.h"

struct UIExtension {
    // Puts the image rectangle's pivot on its sprite's own pivot point, so a sprite shown at its
    // native size turns and scales about the point its artist chose. A rectangle of no width or
    // height keeps its pivot (there is no fraction to take).
    static void SetNativeSpritePivot(Velmo::Engine::Image& image);
};
