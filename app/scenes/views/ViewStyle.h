// The look every view is built with: the views' colours of the game's palette and one set of
// sizes on the 1080 x 1920 reference canvas, so margins, text sizes and button shapes
// agree from screen to screen.
#pragma once

#include "engine/math/Vector.h"
#include "game/look/Palette.h"

struct ViewStyle {
    ViewPalette palette;

    // Every canvas shows the whole of it in any window shape (HighRatioScreenCorrector::Fit).
    Velmo::Engine::Vector2 referenceResolution{1080, 1920};

    float titleSize = 210;
    float headingSize = 80;
    float buttonTextSize = 62;
    float bodySize = 50;
    float captionSize = 42;

    float margin = 48;
    float gap = 32;
    float topBarHeight = 200;
    float cornerRadius = 44;

    Velmo::Engine::Vector2 primaryButton{720, 176};
    Velmo::Engine::Vector2 secondaryButton{720, 144};
    Velmo::Engine::Vector2 rowSize{984, 152};
    float iconButton = 136;
    Velmo::Engine::Vector2 toggleSize{176, 96};

    // Seconds.
    float pressAnimation = 0.16F;
    float introAnimation = 0.6F;
    float crossFade = 0.3F;
};
