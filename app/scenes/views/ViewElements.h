// Builds the pieces views are made of, all in the one ViewStyle: full-screen view frames,
// panels, texts (localised when given a term), rounded buttons, icon buttons and slide toggles.
// Other features build their views with it too, so every screen looks of a piece.
#pragma once

#include "app/scenes/views/Placement.h"
#include "app/scenes/views/ViewStyle.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/look/Palette.h"
#include "ui/viewmanager/AnimationPreClickButton.h"
#include "ui/widgets/ImprovedToggle.h"
#include "ui/widgets/LocalizedLabel.h"
#include "ui/widgets/SafeAreaBottomAdd.h"
#include "ui/widgets/SafeAreaBottomReduce.h"
#include "ui/widgets/SafeAreaTopAdd.h"
#include "ui/widgets/SafeAreaTopReduce.h"
#include "ui/widgets/TextFieldBehaviour.h"

#include <string>
#include <utility>
#include <vector>

// The root of a view: a full-screen canvas drawn by its own camera, taking input through its
// raycaster. Content goes under `root`.
struct ViewFrame {
    Velmo::Engine::GameObject* root = nullptr;
    Velmo::Engine::Canvas* canvas = nullptr;
    Velmo::Engine::Camera* camera = nullptr;
    Velmo::Engine::GraphicRaycaster* raycaster = nullptr;
};

enum class ButtonKind { Primary, Secondary };

// A field the player types a line into (see TextFieldBehaviour); its button takes the tap.
struct TextInput {
    Velmo::ViewManager::TextFieldBehaviour* field = nullptr;
    Velmo::Engine::Button* button = nullptr;
};

struct TextButtons {
    Velmo::ViewManager::AnimationPreClickButton* left = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* right = nullptr;
};

// A button that names a setting on its left and shows its current value on its right.
struct LabelledButton {
    Velmo::ViewManager::AnimationPreClickButton* button = nullptr;
    Velmo::Engine::Label* value = nullptr;
};

struct SlideToggle {
    ImprovedToggle* toggle = nullptr;
    Velmo::Engine::Slider* slider = nullptr;
};

class ViewElements {
public:
    // `localization` must outlive the views.
    ViewElements(Velmo::Engine::Localization& localization, ViewStyle style);

    const ViewStyle& Style() const { return _style; }
    const ViewPalette& Palette() const { return _style.palette; }
    Velmo::Engine::Localization& Localization() const { return _localization; }

    ViewFrame Frame(Velmo::Engine::Scene& scene, const std::string& name, int sortOrder = 0) const;
    // Keeps `object`, drawn on `frame`'s canvas, clear of the screen's unsafe bands with a
    // SafeArea mover of type M.
    template <class M>
    static void KeepClear(Velmo::Engine::GameObject& object, const ViewFrame& frame) {
        object.AddComponent<M>().canvasScaler = frame.canvas;
    }

    Velmo::Engine::GameObject& Area(Velmo::Engine::GameObject& parent, const std::string& name,
                                    const Placement& placement) const;
    Velmo::Engine::Image& Panel(Velmo::Engine::GameObject& parent, const std::string& name,
                                const Placement& placement, Velmo::Engine::Color color, float radius) const;
    // A colour of the palette follows the theme: the panel blends to each new theme's colour.
    Velmo::Engine::Image& Panel(Velmo::Engine::GameObject& parent, const std::string& name,
                                const Placement& placement, Velmo::Theme::PaletteColor color,
                                float radius) const;
    // A text from the localisation table, kept up to date with the language; `labels` collects
    // it for the view to refresh when shown.
    Velmo::Engine::Label& Term(Velmo::Engine::GameObject& parent, const std::string& name,
                               const std::string& term, const Placement& placement, float size,
                               Velmo::Engine::Color color, std::vector<LocalizedLabel*>& labels) const;
    Velmo::Engine::Label& Term(Velmo::Engine::GameObject& parent, const std::string& name,
                               const std::string& term, const Placement& placement, float size,
                               Velmo::Theme::PaletteColor color, std::vector<LocalizedLabel*>& labels) const;
    // A text set by code (numbers, names).
    Velmo::Engine::Label& Text(Velmo::Engine::GameObject& parent, const std::string& name,
                               const std::string& text, const Placement& placement, float size,
                               Velmo::Engine::Color color) const;
    Velmo::Engine::Label& Text(Velmo::Engine::GameObject& parent, const std::string& name,
                               const std::string& text, const Placement& placement, float size,
                               Velmo::Theme::PaletteColor color) const;
    // Makes `graphic` follow the theme's colour `slot`, blending on each change.
    static void FollowTheme(Velmo::Engine::Graphic& graphic, Velmo::Theme::ThemeColor slot);
    // Makes `graphic` show `slot` while `control` can be used and `disabledSlot` while it cannot.
    static void FollowTheme(Velmo::Engine::Graphic& graphic, Velmo::Engine::Selectable& control,
                            Velmo::Theme::ThemeColor slot, Velmo::Theme::ThemeColor disabledSlot);
    // A rounded button with a localised caption. A pressed button bounces before its click
    // counts; `pressAnimation` set, the bounce's player is stored there.
    Velmo::ViewManager::AnimationPreClickButton& TextButton(Velmo::Engine::GameObject& parent,
                                                            const std::string& name, const std::string& term,
                                                            const Placement& placement, ButtonKind kind,
                                                            std::vector<LocalizedLabel*>& labels) const;
    // The same button as a button type of its own (one that first waits for a video...).
    template <typename ButtonType>
    ButtonType& TextButtonOf(Velmo::Engine::GameObject& parent, const std::string& name,
                             const std::string& term, const Placement& placement, ButtonKind kind,
                             std::vector<LocalizedLabel*>& labels) const {
        Velmo::ViewManager::AnimationPreClickButton::Settings settings;
        Velmo::Engine::Image& background = RoundButtonBackground(parent, name, placement, kind, settings);
        auto& button = background.Owner().AddComponent<ButtonType>(settings);
        ThemeBackground(background, button, kind);
        AddCaption(button, term, placement, kind, labels);
        return button;
    }
    // The same button with a caption "Label" set by code (a price, a count); inline sprite tags
    // draw within the text, so a caption and its coin centre as one.
    Velmo::ViewManager::AnimationPreClickButton& ValueButton(Velmo::Engine::GameObject& parent,
                                                             const std::string& name,
                                                             const Placement& placement,
                                                             ButtonKind kind) const;
    // A secondary button with its localised caption on the left and a value set by code on the
    // right, side by side in parts of their own so that neither runs over the other in any
    // language.
    LabelledButton LabelledValueButton(Velmo::Engine::GameObject& parent, const std::string& name,
                                       const std::string& term, const Placement& placement,
                                       std::vector<LocalizedLabel*>& labels) const;
    // A square button with a painted sprite ("arrow", "circle"...) or a text glyph in it.
    Velmo::Engine::Button& IconButton(Velmo::Engine::GameObject& parent, const std::string& name,
                                      const std::string& sprite, const std::string& glyph,
                                      const Placement& placement) const;
    // Two secondary buttons, each half a row wide, side by side `down` below the parent's top:
    // (object name, term) each.
    TextButtons ButtonPair(Velmo::Engine::GameObject& parent, float down,
                           std::pair<const char*, const char*> left,
                           std::pair<const char*, const char*> right,
                           std::vector<LocalizedLabel*>& labels) const;
    // A one-line text field on a surface card, showing the localised `placeholderTerm` while empty.
    // Set its paste source and text once built.
    TextInput TextField(Velmo::Engine::GameObject& parent, const std::string& name,
                        const std::string& placeholderTerm, const Placement& placement,
                        std::vector<LocalizedLabel*>& labels) const;
    // A pill-shaped switch: the on colour fades in as the knob slides right.
    SlideToggle Toggle(Velmo::Engine::GameObject& parent, const std::string& name,
                       const Placement& placement) const;

private:
    // The button's rounded background with its press bounce in `settings`; once the button is on
    // it, the background follows the theme, dimmed while the button is disabled.
    Velmo::Engine::Image& RoundButtonBackground(
        Velmo::Engine::GameObject& parent, const std::string& name, const Placement& placement,
        ButtonKind kind, Velmo::ViewManager::AnimationPreClickButton::Settings& settings) const;
    void ThemeBackground(Velmo::Engine::Image& background, Velmo::Engine::Selectable& button,
                         ButtonKind kind) const;
    void AddCaption(Velmo::Engine::Selectable& button, const std::string& term, const Placement& placement,
                    ButtonKind kind, std::vector<LocalizedLabel*>& labels) const;
    Velmo::ViewManager::AnimationPreClickButton& RoundButton(Velmo::Engine::GameObject& parent,
                                                             const std::string& name,
                                                             const Placement& placement,
                                                             ButtonKind kind) const;
    // Where a button's caption sits and how it is drawn.
    static Placement CaptionPlacement(const Placement& button);
    float CaptionSize(ButtonKind kind) const;
    Velmo::Theme::PaletteColor CaptionColor(ButtonKind kind) const;
    // The caption of a round button follows the theme and its button's disabled look.
    void ThemeCaption(Velmo::Engine::Label& caption, Velmo::Engine::Selectable& button,
                      ButtonKind kind) const;
    Velmo::Engine::Label& AddLabel(Velmo::Engine::GameObject& object, float size,
                                   Velmo::Engine::Color color) const;
    void AddPressBounce(Velmo::Engine::GameObject& object,
                        Velmo::ViewManager::AnimationPreClickButton::Settings& settings) const;

    Velmo::Engine::Localization& _localization;
    ViewStyle _style;
};

// Poses an object's scale from `from` to 1 over `length` seconds, easing out.
Velmo::Engine::AnimationClip PopInClip(std::string name, float length, float from);
