// The game's colours: the current theme's, by name. Views are built with a theme's colours and
// keep the name (ThemeColor) of each, so their themed components follow every later theme.
// Classic() is the built-in first theme, the look before any theme file is read and the one a
// theme file that cannot be read is replaced with.
#pragma once

#include "engine/math/Color.h"
#include "game/look/ThemeDefinition.h"

namespace Velmo::Theme {

// A colour of a theme together with its name.
struct PaletteColor {
    ThemeColor slot = ThemeColor::Background;
    Engine::Color color;

    constexpr operator Engine::Color() const { return color; }
};

class Palette {
public:
    static const ThemeDefinition& Classic();
    static PaletteColor Of(const ThemeDefinition& theme, ThemeColor slot) { return {slot, theme.Get(slot)}; }
};

}  // namespace Velmo::Theme

// The views: frames, bars, texts, buttons and switches.
struct ViewPalette {
    ViewPalette() : ViewPalette(Velmo::Theme::Palette::Classic()) {}
    explicit ViewPalette(const Velmo::Theme::ThemeDefinition& theme);

    Velmo::Theme::PaletteColor background;
    Velmo::Theme::PaletteColor surface;
    Velmo::Theme::PaletteColor topBar;
    Velmo::Theme::PaletteColor primary;
    Velmo::Theme::PaletteColor onPrimary;
    Velmo::Theme::PaletteColor secondary;
    Velmo::Theme::PaletteColor onSecondary;
    Velmo::Theme::PaletteColor text;
    Velmo::Theme::PaletteColor mutedText;
    Velmo::Theme::PaletteColor accent;
    Velmo::Theme::PaletteColor toggleOn;
    Velmo::Theme::PaletteColor toggleOff;
    Velmo::Theme::PaletteColor knob;
    // What a screen under a popup fades to.
    Velmo::Theme::PaletteColor dimmed;
    Velmo::Theme::PaletteColor disabled;
    Velmo::Theme::PaletteColor onDisabled;
};

// The board: cells in each state, the path, hints and the tutorial guide.
struct BoardPalette {
    BoardPalette() : BoardPalette(Velmo::Theme::Palette::Classic()) {}
    explicit BoardPalette(const Velmo::Theme::ThemeDefinition& theme);

    Velmo::Theme::PaletteColor tile;
    Velmo::Theme::PaletteColor selected;
    Velmo::Theme::PaletteColor completed;
    Velmo::Theme::PaletteColor path;
    Velmo::Theme::PaletteColor hint;
    Velmo::Theme::PaletteColor start;
    // Apart from the path's and the hint's colours, so the guide never reads as a move.
    Velmo::Theme::PaletteColor guide;
    Velmo::Theme::PaletteColor guideText;
};

// The loading screen: splash, loading bar and consent panel.
struct LoadingPalette {
    LoadingPalette() : LoadingPalette(Velmo::Theme::Palette::Classic()) {}
    explicit LoadingPalette(const Velmo::Theme::ThemeDefinition& theme);

    Velmo::Theme::PaletteColor backdrop;
    Velmo::Theme::PaletteColor onBackdrop;
    Velmo::Theme::PaletteColor ink;
    Velmo::Theme::PaletteColor accent;
    Velmo::Theme::PaletteColor onAccent;
    Velmo::Theme::PaletteColor track;
    Velmo::Theme::PaletteColor sheet;
    Velmo::Theme::PaletteColor muted;
    Velmo::Theme::PaletteColor onMuted;
};

// The save-status notice: a warning that stands out on every view.
struct NoticePalette {
    NoticePalette() : NoticePalette(Velmo::Theme::Palette::Classic()) {}
    explicit NoticePalette(const Velmo::Theme::ThemeDefinition& theme);

    Velmo::Theme::PaletteColor background;
    Velmo::Theme::PaletteColor text;
};

// The front end's widget gallery, a development screen outside the game's themes.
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

// The simulated ad network's own screens: the full-window video, the banner strip, toasts. An ad
// is not the game's: it keeps its look whatever the theme.
struct AdPalette {
    Velmo::Engine::Color video{0.08F, 0.08F, 0.12F, 1};
    Velmo::Engine::Color shape{0.98F, 0.62F, 0.2F, 1};
    Velmo::Engine::Color text{0.95F, 0.95F, 0.98F, 1};
    Velmo::Engine::Color track{0.25F, 0.27F, 0.33F, 1};
    Velmo::Engine::Color progress{0.35F, 0.78F, 0.62F, 1};
    Velmo::Engine::Color close{0.9F, 0.9F, 0.92F, 1};
    Velmo::Engine::Color onClose{0.1F, 0.1F, 0.14F, 1};
    Velmo::Engine::Color banner{0.16F, 0.18F, 0.26F, 1};
    Velmo::Engine::Color toast{0.1F, 0.1F, 0.14F, 0.9F};
};
