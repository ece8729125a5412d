/*
 * Builds the classic theme once and fills the palettes of the separate scenes from whichever theme
 * they are given. Colours are looked up by ThemeColor slot, so the scenes share slots instead of
 * holding colours of their own: Surface, for example, serves both the views and the loading
 * screen. Changing one slot can therefore alter several scenes.
 */
#include "game/look/Palette.h"

namespace Velmo::Theme {

using Engine::Color;

namespace {

// A colour as theme files write it, "#RRGGBBAA", so the classic theme file reads back equal.
Color Bytes(unsigned rgb, unsigned alpha) {
    // The mask keeps the low byte, so shifting is enough to pick a channel. For 0xF2F0E8, the
    // shift by 8 leaves 0xF2F0, the mask leaves 0xF0, and 240 / 255 gives about 0.941.
    auto channel = [](unsigned value) { return static_cast<float>(value & 0xFFU) / 255.0F; };
    return {channel(rgb >> 16), channel(rgb >> 8), channel(rgb), channel(alpha)};
}

ThemeDefinition MakeClassic() {
    ThemeDefinition theme;
    theme.name = "classic";
    // Must come before the first set, which indexes the vector without a bounds check. Count is
    // the last enumerator and so equals the number of slots. A slot added to ThemeColor also needs
    // a set line below, or it keeps a default-constructed colour.
    theme.colors.resize(static_cast<std::size_t>(ThemeColor::Count));
    auto set = [&theme](ThemeColor slot, Color color) {
        theme.colors[static_cast<std::size_t>(slot)] = color;
    };
    set(ThemeColor::Background, Bytes(0xF2F0E8, 0xFF));
    set(ThemeColor::Surface, Bytes(0xFFFFFF, 0xFF));
    set(ThemeColor::TopBar, Bytes(0xFFFFFF, 0xEB));
    set(ThemeColor::Primary, Bytes(0x3366D1, 0xFF));
    set(ThemeColor::OnPrimary, Bytes(0xFFFFFF, 0xFF));
    set(ThemeColor::Secondary, Bytes(0xDEE3F0, 0xFF));
    set(ThemeColor::OnSecondary, Bytes(0x2E3852, 0xFF));
    set(ThemeColor::Text, Bytes(0x212633, 0xFF));
    set(ThemeColor::MutedText, Bytes(0x5C6373, 0xFF));
    set(ThemeColor::Accent, Bytes(0xFAB833, 0xFF));
    set(ThemeColor::ToggleOn, Bytes(0x4AB873, 0xFF));
    set(ThemeColor::ToggleOff, Bytes(0xC7CCD6, 0xFF));
    set(ThemeColor::Knob, Bytes(0xFFFFFF, 0xFF));
    set(ThemeColor::Dimmed, Bytes(0x6B6B75, 0xFF));
    set(ThemeColor::Disabled, Bytes(0xDEE0E6, 0xFF));
    set(ThemeColor::OnDisabled, Bytes(0x545966, 0xFF));
    set(ThemeColor::Tile, Bytes(0x404C66, 0xFF));
    set(ThemeColor::Selected, Bytes(0x1F4C9E, 0xFF));
    set(ThemeColor::Completed, Bytes(0x66D980, 0xFF));
    set(ThemeColor::Path, Bytes(0xFFC738, 0xFF));
    set(ThemeColor::Hint, Bytes(0xFF8CCC, 0xFF));
    set(ThemeColor::Start, Bytes(0x8CF2FF, 0xFF));
    set(ThemeColor::Guide, Bytes(0x59E6BF, 0xCC));
    set(ThemeColor::GuideText, Bytes(0x1A594C, 0xFF));
    set(ThemeColor::Notice, Bytes(0xA3211F, 0xF2));
    set(ThemeColor::OnNotice, Bytes(0xFFFFFF, 0xFF));
    set(ThemeColor::Splash, Bytes(0x171A26, 0xFF));
    set(ThemeColor::OnSplash, Bytes(0xFFFFFF, 0xFF));
    set(ThemeColor::SplashTrack, Bytes(0x404554, 0xFF));
    // Position 0 is ThemeSprite::Emblem. The order of this list and of the two below has to follow
    // their slot enums.
    theme.sprites = {Engine::Sprite{"circle", {}, {}, {}}};
    // The two ends are the same values as the Path and Start slots above, written out again, so a
    // change there has to be repeated here to keep them matched.
    theme.particlesColor = {Engine::ParticleColor::Between(Bytes(0xFFC738, 0xFF), Bytes(0x8CF2FF, 0xFF))};
    // Both ends have the Guide slot's red, green and blue, and only alpha falls, from 0xCC (0.8)
    // to 0, so the trail fades out without shifting in hue.
    theme.gradients = {Engine::Gradient(Bytes(0x59E6BF, 0xCC), Bytes(0x59E6BF, 0x00))};
    return theme;
}

}  // namespace

const ThemeDefinition& Palette::Classic() {
    // Built on the first call, with initialisation that is thread-safe in C++, and the returned
    // reference stays valid between calls.
    static const ThemeDefinition classic = MakeClassic();
    return classic;
}

}  // namespace Velmo::Theme

using Velmo::Theme::Palette;
using Velmo::Theme::ThemeColor;

// Each member listed here takes its colour from the theme, so the default written beside it in the
// header does not apply.
ViewPalette::ViewPalette(const Velmo::Theme::ThemeDefinition& theme)
    : background(Palette::Of(theme, ThemeColor::Background)),
      surface(Palette::Of(theme, ThemeColor::Surface)),
      topBar(Palette::Of(theme, ThemeColor::TopBar)),
      primary(Palette::Of(theme, ThemeColor::Primary)),
      onPrimary(Palette::Of(theme, ThemeColor::OnPrimary)),
      secondary(Palette::Of(theme, ThemeColor::Secondary)),
      onSecondary(Palette::Of(theme, ThemeColor::OnSecondary)),
      text(Palette::Of(theme, ThemeColor::Text)),
      mutedText(Palette::Of(theme, ThemeColor::MutedText)),
      accent(Palette::Of(theme, ThemeColor::Accent)),
      toggleOn(Palette::Of(theme, ThemeColor::ToggleOn)),
      toggleOff(Palette::Of(theme, ThemeColor::ToggleOff)),
      knob(Palette::Of(theme, ThemeColor::Knob)),
      dimmed(Palette::Of(theme, ThemeColor::Dimmed)),
      disabled(Palette::Of(theme, ThemeColor::Disabled)),
      onDisabled(Palette::Of(theme, ThemeColor::OnDisabled)) {}

BoardPalette::BoardPalette(const Velmo::Theme::ThemeDefinition& theme)
    : tile(Palette::Of(theme, ThemeColor::Tile)),
      selected(Palette::Of(theme, ThemeColor::Selected)),
      completed(Palette::Of(theme, ThemeColor::Completed)),
      path(Palette::Of(theme, ThemeColor::Path)),
      hint(Palette::Of(theme, ThemeColor::Hint)),
      start(Palette::Of(theme, ThemeColor::Start)),
      guide(Palette::Of(theme, ThemeColor::Guide)),
      guideText(Palette::Of(theme, ThemeColor::GuideText)) {}

// The member names differ from the slots here: ink is Text, sheet is Surface, muted is Secondary,
// and accent is Primary, not the slot called Accent.
LoadingPalette::LoadingPalette(const Velmo::Theme::ThemeDefinition& theme)
    : backdrop(Palette::Of(theme, ThemeColor::Splash)),
      onBackdrop(Palette::Of(theme, ThemeColor::OnSplash)),
      ink(Palette::Of(theme, ThemeColor::Text)),
      accent(Palette::Of(theme, ThemeColor::Primary)),
      onAccent(Palette::Of(theme, ThemeColor::OnPrimary)),
      track(Palette::Of(theme, ThemeColor::SplashTrack)),
      sheet(Palette::Of(theme, ThemeColor::Surface)),
      muted(Palette::Of(theme, ThemeColor::Secondary)),
      onMuted(Palette::Of(theme, ThemeColor::OnSecondary)) {}

NoticePalette::NoticePalette(const Velmo::Theme::ThemeDefinition& theme)
    : background(Palette::Of(theme, ThemeColor::Notice)), text(Palette::Of(theme, ThemeColor::OnNotice)) {}
