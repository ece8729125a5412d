// The game's colours in one place, grouped by the scenes that draw them; the look that themes
// start from.
#pragma once

#include "engine/math/Color.h"

// The views: frames, bars, texts, buttons and switches.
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

// The board: cells in each state, the path, hints and the tutorial guide.
struct BoardPalette {
    Velmo::Engine::Color tile{0.90F, 0.91F, 0.94F, 1};
    Velmo::Engine::Color selected{0.78F, 0.86F, 1.0F, 1};
    Velmo::Engine::Color completed{0.62F, 0.90F, 0.62F, 1};
    Velmo::Engine::Color path{0.16F, 0.40F, 0.88F, 1};
    Velmo::Engine::Color hint{1.0F, 0.70F, 0.15F, 0.85F};
    Velmo::Engine::Color start{0.06F, 0.20F, 0.55F, 1};
    // Apart from the path's blue and the hint's orange, so the guide never reads as a move.
    Velmo::Engine::Color guide{0.90F, 0.26F, 0.52F, 0.6F};
    Velmo::Engine::Color guideText{0.55F, 0.10F, 0.30F, 1};
};

// The loading screen: splash, loading bar and consent panel.
struct LoadingPalette {
    Velmo::Engine::Color backdrop{0.09F, 0.10F, 0.15F, 1};
    Velmo::Engine::Color ink{0.12F, 0.13F, 0.18F, 1};
    Velmo::Engine::Color accent{0.35F, 0.78F, 0.62F, 1};
    Velmo::Engine::Color track{0.25F, 0.27F, 0.33F, 1};
    Velmo::Engine::Color sheet{0.97F, 0.97F, 0.99F, 1};
    Velmo::Engine::Color muted{0.85F, 0.86F, 0.90F, 1};
};

// The front end's widget gallery.
struct GalleryPalette {
    Velmo::Engine::Color background{0.07F, 0.09F, 0.14F, 1};
    Velmo::Engine::Color panel{0.13F, 0.16F, 0.23F, 1};
    Velmo::Engine::Color text{0.93F, 0.95F, 1, 1};
    Velmo::Engine::Color quietText{0.7F, 0.76F, 0.88F, 1};
    Velmo::Engine::Color green{0.2F, 0.7F, 0.4F, 1};
    Velmo::Engine::Color blue{0.24F, 0.5F, 0.92F, 1};
    Velmo::Engine::Color grey{0.5F, 0.52F, 0.58F, 1};
    Velmo::Engine::Color orange{0.98F, 0.62F, 0.2F, 1};
    Velmo::Engine::Color yellow{1, 0.85F, 0.25F, 1};
    Velmo::Engine::Color sky{0.4F, 0.75F, 1, 1};
};

// The save-status notice: a warning that stands out on every view.
struct NoticePalette {
    Velmo::Engine::Color background{0.64F, 0.13F, 0.12F, 0.95F};
    Velmo::Engine::Color text{1, 1, 1, 1};
};
