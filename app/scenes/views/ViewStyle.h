// The look every view is built with: one palette (the colours that themes later replace) and
// one set of sizes on the 1080 x 1920 reference canvas, so margins, text sizes and button shapes
// agree from screen to screen.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

struct ViewPalette {
    Velmo::Engine::Color background{0.95F, 0.94F, 0.91F, 1};
    Velmo::Engine::Color surface{1, 1, 1, 1};
    Velmo::Engine::Color topBar{1, 1, 1, 0.92F};
    Velmo::Engine::Color primary{0.22F, 0.44F, 0.86F, 1};
    Velmo::Engine::Color onPrimary{1, 1, 1, 1};
    Velmo::Engine::Color secondary{0.87F, 0.89F, 0.94F, 1};
    Velmo::Engine::Color onSecondary{0.18F, 0.22F, 0.32F, 1};
    Velmo::Engine::Color text{0.13F, 0.15F, 0.2F, 1};
    Velmo::Engine::Color mutedText{0.45F, 0.48F, 0.55F, 1};
    Velmo::Engine::Color accent{0.98F, 0.72F, 0.2F, 1};
    Velmo::Engine::Color toggleOn{0.29F, 0.72F, 0.45F, 1};
    Velmo::Engine::Color toggleOff{0.78F, 0.8F, 0.84F, 1};
    Velmo::Engine::Color knob{1, 1, 1, 1};
    // What a screen under a popup fades to.
    Velmo::Engine::Color dimmed{0.42F, 0.42F, 0.46F, 1};
};

struct ViewStyle {
    ViewPalette palette;

    Velmo::Engine::Vector2 referenceResolution{1080, 1920};
    // Between matching the width (0) and the height (1): phones taller or wider than 9:16 keep
    // everything on screen.
    float matchWidthOrHeight = 0.5F;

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
