/*
 * Builds the elements the views are made of, from a frame with its own canvas and camera down to
 * panels, labels, buttons, text fields and switches. The larger ones are composed of the smaller:
 * an area carries the rect, a panel adds an image to it, and a button adds press feedback, a
 * control and a caption to the panel. Overloads taking a palette colour also attach a behaviour
 * that follows the theme, while those taking a plain colour leave that to the caller. Localised
 * texts are collected in the caller's list, which the view passes on to be refreshed when it is
 * shown.
 */
#include "app/scenes/views/ViewElements.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "features/themes/api/CameraColorThemedBehaviour.h"
#include "features/themes/api/GraphicColorThemedBehaviour.h"
#include "features/themes/api/SelectableColorThemedBehaviour.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SceneElements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Rx = Velmo::Common::Rx;
namespace Theme = Velmo::Theme;

using namespace Velmo::Engine;
using Velmo::ViewManager::AnimationPreClickButton;

namespace {

// A theme change blends the views' colours over this many seconds.
constexpr float ThemeBlend = 0.6F;

// Shared set-up of the theme behaviours: the object takes the colour and alpha of `slot` and
// blends to the new ones on a theme change. The behaviour is returned so that callers can fill in
// the fields particular to its type.
template <typename Themed>
Themed& AddThemed(GameObject& object, Theme::ThemeColor slot) {
    auto& themed = object.AddComponent<Themed>();
    themed._colorIndex = Theme::IndexOf(slot);
    themed._alphaMethod = Theme::ColorThemedBehaviour::AlphaMethod::UseTheme;
    themed.transition = Theme::ColorThemedBehaviour::Transition::Lerp;
    themed.transitionDuration = ThemeBlend;
    return themed;
}

// Adds the rect itself, so it is meant for a new object that has none yet.
RectTransform& Placed(GameObject& object, const Placement& placement) {
    auto& rect = object.AddComponent<RectTransform>();
    placement.ApplyTo(rect);
    return rect;
}

// A quick dip in scale, as a finger pressing a key.
AnimationClip PressClip(float length) {
    // Half a sine wave: the scale runs from 1 down to 0.93 at half the length and back to 1. The
    // clamp holds a time past the end at the last point, so the object is left at full size.
    // `length` must be above zero, as the time is divided by it.
    return {"press", length, WrapMode::Once, [length](GameObject& object, float time) {
                auto* rect = object.GetComponent<RectTransform>();
                if (rect == nullptr) return;
                const float dip =
                    0.07F * std::sin(std::numbers::pi_v<float> * std::clamp(time / length, 0.0F, 1.0F));
                rect->localScale = Vector3::One() * (1 - dip);
            }};
}

}  // namespace

// Grows the object from `from` to full size and fades it in with a cubic ease-out, fast at first
// and slow at the end. Halfway through, eased is 1 - 0.125 = 0.875, so from 0.85 the scale is
// already about 0.98 and the alpha 0.875. The fade needs a CanvasGroup on the same object; without
// one the clip only scales.
AnimationClip PopInClip(std::string name, float length, float from) {
    return {std::move(name), length, WrapMode::Once, [length, from](GameObject& object, float time) {
                const float t = std::clamp(time / length, 0.0F, 1.0F);
                const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
                if (auto* rect = object.GetComponent<RectTransform>())
                    rect->localScale = Vector3::One() * Lerp(from, 1, eased);
                if (auto* group = object.GetComponent<CanvasGroup>()) group->alpha = eased;
            }};
}

ViewElements::ViewElements(Velmo::Engine::Localization& localization, ViewStyle style)
    : _localization(localization), _style(std::move(style)) {}

// Each frame gets a camera of its own as a child of the root, and the canvas is drawn through it.
// The background colour is set at once and also follows the theme from then on. The raycaster is
// looked up on the root rather than added here, so AddCanvas has to have put it there.
ViewFrame ViewElements::Frame(Scene& scene, const std::string& name, int sortOrder) const {
    ViewFrame frame;
    frame.root = &scene.CreateObject(name);
    frame.canvas = &Velmo::ViewManager::AddCanvas(*frame.root, sortOrder);
    frame.canvas->referenceResolution = _style.referenceResolution;
    frame.raycaster = frame.root->GetComponent<GraphicRaycaster>();
    frame.camera = &frame.root->CreateChild("Camera").AddComponent<Camera>();
    frame.camera->backgroundColor = Palette().background;
    AddThemed<Theme::CameraColorThemedBehaviour>(frame.camera->Owner(), Palette().background.slot);
    frame.canvas->worldCamera = frame.camera;
    HighRatioScreenCorrector::Fit(*frame.canvas);
    return frame;
}

// The base of the other elements: a child with a placed rect and nothing to draw.
GameObject& ViewElements::Area(GameObject& parent, const std::string& name,
                               const Placement& placement) const {
    auto& object = parent.CreateChild(name);
    Placed(object, placement);
    return object;
}

// The colour stays as given. Use this overload for colours outside the palette, or when a theme
// behaviour is attached afterwards.
Image& ViewElements::Panel(GameObject& parent, const std::string& name, const Placement& placement,
                           Color color, float radius) const {
    auto& image = Area(parent, name, placement).AddComponent<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

// Starts in the palette's present colour, then follows its slot through later theme changes.
Image& ViewElements::Panel(GameObject& parent, const std::string& name, const Placement& placement,
                           Theme::PaletteColor color, float radius) const {
    auto& image = Panel(parent, name, placement, color.color, radius);
    FollowTheme(image, color.slot);
    return image;
}

void ViewElements::FollowTheme(Graphic& graphic, Theme::ThemeColor slot) {
    AddThemed<Theme::GraphicColorThemedBehaviour>(graphic.Owner(), slot);
}

// For graphics that belong to a control: the behaviour knows the control and has a second slot for
// its disabled state. A graphic should get either this or the plain FollowTheme, since two
// behaviours would both write its colour.
void ViewElements::FollowTheme(Graphic& graphic, Selectable& control, Theme::ThemeColor slot,
                               Theme::ThemeColor disabledSlot) {
    auto& themed = AddThemed<Theme::SelectableColorThemedBehaviour>(graphic.Owner(), slot);
    themed._disabledColorIndex = Theme::IndexOf(disabledSlot);
    themed._selectable = &control;
}

// Labels wrap by default; the captions and values that must stay on one line turn it off
// afterwards.
Label& ViewElements::AddLabel(GameObject& object, float size, Color color) const {
    auto& label = object.AddComponent<Label>();
    label.fontSize = size;
    label.color = color;
    label.wordWrap = true;
    return label;
}

// The text itself comes from the LocalizedLabel, which sits on the same object as the label. The
// caller must pass `labels` on to its view's behaviour, or the text is not refreshed when the view
// is shown.
Label& ViewElements::Term(GameObject& parent, const std::string& name, const std::string& term,
                          const Placement& placement, float size, Color color,
                          std::vector<LocalizedLabel*>& labels) const {
    auto& object = Area(parent, name, placement);
    auto& label = AddLabel(object, size, color);
    labels.push_back(&object.AddComponent<LocalizedLabel>(_localization, term));
    return label;
}

Label& ViewElements::Term(GameObject& parent, const std::string& name, const std::string& term,
                          const Placement& placement, float size, Theme::PaletteColor color,
                          std::vector<LocalizedLabel*>& labels) const {
    auto& label = Term(parent, name, term, placement, size, color.color, labels);
    FollowTheme(label, color.slot);
    return label;
}

// For texts that are not localised terms: nothing is added to a label list, so whoever changes the
// text has to set it again.
Label& ViewElements::Text(GameObject& parent, const std::string& name, const std::string& text,
                          const Placement& placement, float size, Theme::PaletteColor color) const {
    auto& label = Text(parent, name, text, placement, size, color.color);
    FollowTheme(label, color.slot);
    return label;
}

Label& ViewElements::Text(GameObject& parent, const std::string& name, const std::string& text,
                          const Placement& placement, float size, Color color) const {
    auto& label = AddLabel(Area(parent, name, placement), size, color);
    label.SetText(text);
    return label;
}

// Fills in `settings`, which the button takes in its constructor, so this has to run before the
// button is added. The player sits on the button's own object, so the caption and other children
// dip with it.
void ViewElements::AddPressBounce(GameObject& object, AnimationPreClickButton::Settings& settings) const {
    auto& player = object.AddComponent<AnimationPlayer>();
    player.AddClip(PressClip(_style.pressAnimation));
    settings.preClickAnimation = {Rx::AnimationData{&player, ""}};
}

// The first half of a round button, everything that must exist before the control does. Half the
// height as corner radius gives fully round ends: 60 for a button 120 high. It passes the plain
// colour because the theme behaviour needs the control; ThemeBackground attaches it later.
Image& ViewElements::RoundButtonBackground(GameObject& parent, const std::string& name,
                                           const Placement& placement, ButtonKind kind,
                                           AnimationPreClickButton::Settings& settings) const {
    const bool primary = kind == ButtonKind::Primary;
    auto& background = Panel(parent, name, placement,
                             (primary ? Palette().primary : Palette().secondary).color, placement.size.y / 2);
    AddPressBounce(background.Owner(), settings);
    return background;
}

void ViewElements::ThemeBackground(Image& background, Selectable& button, ButtonKind kind) const {
    const bool primary = kind == ButtonKind::Primary;
    FollowTheme(background, button, (primary ? Palette().primary : Palette().secondary).slot,
                Palette().disabled.slot);
}

// The order matters: the background supplies the object and the press settings, the button is
// constructed with them, and only then can the background be tied to the button's state.
AnimationPreClickButton& ViewElements::RoundButton(GameObject& parent, const std::string& name,
                                                   const Placement& placement, ButtonKind kind) const {
    AnimationPreClickButton::Settings settings;
    Image& background = RoundButtonBackground(parent, name, placement, kind, settings);
    auto& button = background.Owner().AddComponent<AnimationPreClickButton>(settings);
    ThemeBackground(background, button, kind);
    return button;
}

// Goes through the plain colour overload of Term, so that ThemeCaption attaches the caption's only
// theme behaviour, the one that knows the button.
void ViewElements::AddCaption(Selectable& button, const std::string& term, const Placement& placement,
                              ButtonKind kind, std::vector<LocalizedLabel*>& labels) const {
    Label& caption = Term(button.Owner(), "Label", term, CaptionPlacement(placement), CaptionSize(kind),
                          CaptionColor(kind).color, labels);
    caption.wordWrap = false;
    ThemeCaption(caption, button, kind);
}

// Leaves 24 free on either side of the caption, so a button 400 wide has 352 for its text. Only
// the button's size is used, as the caption is centred inside it.
Placement ViewElements::CaptionPlacement(const Placement& button) {
    return Placement::Center({0, 0}, button.size - Vector2{48, 0});
}

// Secondary captions are set at 85% of the primary size, so 60 becomes 51.
float ViewElements::CaptionSize(ButtonKind kind) const {
    return kind == ButtonKind::Primary ? _style.buttonTextSize : _style.buttonTextSize * 0.85F;
}

void ViewElements::ThemeCaption(Label& caption, Selectable& button, ButtonKind kind) const {
    FollowTheme(caption, button, CaptionColor(kind).slot, Palette().onDisabled.slot);
}

Theme::PaletteColor ViewElements::CaptionColor(ButtonKind kind) const {
    return kind == ButtonKind::Primary ? Palette().onPrimary : Palette().onSecondary;
}

AnimationPreClickButton& ViewElements::TextButton(GameObject& parent, const std::string& name,
                                                  const std::string& term, const Placement& placement,
                                                  ButtonKind kind,
                                                  std::vector<LocalizedLabel*>& labels) const {
    auto& button = RoundButton(parent, name, placement, kind);
    AddCaption(button, term, placement, kind, labels);
    return button;
}

// The caption starts empty and is filled by the caller, who finds it by the child name "Label";
// renaming the child breaks those lookups.
AnimationPreClickButton& ViewElements::ValueButton(GameObject& parent, const std::string& name,
                                                   const Placement& placement, ButtonKind kind) const {
    auto& button = RoundButton(parent, name, placement, kind);
    Label& caption = Text(button.Owner(), "Label", "", CaptionPlacement(placement), CaptionSize(kind),
                          CaptionColor(kind).color);
    caption.wordWrap = false;
    ThemeCaption(caption, button, kind);
    return button;
}

LabelledButton ViewElements::LabelledValueButton(GameObject& parent, const std::string& name,
                                                 const std::string& term, const Placement& placement,
                                                 std::vector<LocalizedLabel*>& labels) const {
    constexpr ButtonKind kind = ButtonKind::Secondary;
    // The caption's part fits the longest setting name; the value takes the rest.
    constexpr float captionShare = 0.36F;
    // For example, a button 980 wide with a margin of 40 and a gap of 20 has 900 inside: 324 for
    // the caption, 20 between, and 556 for the value.
    const float inner = placement.size.x - 2 * _style.margin;
    const float captionWidth = inner * captionShare;
    const float valueWidth = inner - captionWidth - _style.gap;
    auto& button = RoundButton(parent, name, placement, kind);
    Label& caption =
        Term(button.Owner(), "Label", term, Placement::Left(_style.margin, {captionWidth, placement.size.y}),
             CaptionSize(kind), CaptionColor(kind).color, labels);
    Label& value =
        Text(button.Owner(), "Value", "", Placement::Right(_style.margin, {valueWidth, placement.size.y}),
             _style.captionSize, CaptionColor(kind).color);
    caption.horizontalAlignment = HorizontalAlignment::Left;
    value.horizontalAlignment = HorizontalAlignment::Right;
    // Both texts are tied to the button, so they change to the disabled colour together.
    for (Label* label : {&caption, &value}) {
        label->wordWrap = false;
        ThemeCaption(*label, button, kind);
    }
    return {&button, &value};
}

TextButtons ViewElements::ButtonPair(GameObject& parent, float down, std::pair<const char*, const char*> left,
                                     std::pair<const char*, const char*> right,
                                     std::vector<LocalizedLabel*>& labels) const {
    // Two buttons and the gap fill one row. With a row of 980 and a gap of 20 each is 480 wide and
    // sits 250 off the centre, so the left one ends 10 before the middle and the right one starts
    // 10 after it.
    const Vector2 half{(_style.rowSize.x - _style.gap) / 2, _style.secondaryButton.y};
    const float shift = (half.x + _style.gap) / 2;
    return {&TextButton(parent, left.first, left.second, {{0.5F, 1}, {-shift, -down}, half},
                        ButtonKind::Secondary, labels),
            &TextButton(parent, right.first, right.second, {{0.5F, 1}, {shift, -down}, half},
                        ButtonKind::Secondary, labels)};
}

// The whole card is the button, so a tap anywhere on it reaches the field. The text and the
// placeholder share one place inside it, and the field's behaviour is given both.
TextInput ViewElements::TextField(GameObject& parent, const std::string& name,
                                  const std::string& placeholderTerm, const Placement& placement,
                                  std::vector<LocalizedLabel*>& labels) const {
    // A character of the body font is about this much of its size wide.
    constexpr float characterWidth = 0.56F;
    auto& card = Panel(parent, name, placement, Palette().surface, _style.cornerRadius);
    GameObject& object = card.Owner();
    TextInput input;
    input.button = &object.AddComponent<Button>();
    const float width = placement.size.x - 2 * _style.margin;
    const Placement inside{{0, 0.5F}, {_style.margin, 0}, {width, placement.size.y}};
    Label& text = Text(object, "Text", "", inside, _style.bodySize, Palette().text);
    Label& placeholder =
        Term(object, "Placeholder", placeholderTerm, inside, _style.bodySize, Palette().mutedText, labels);
    for (Label* label : {&text, &placeholder}) {
        label->horizontalAlignment = HorizontalAlignment::Left;
        label->wordWrap = false;
    }
    Velmo::ViewManager::TextFieldBehaviour::Settings settings;
    settings.button = input.button;
    settings.text = &text;
    settings.placeholder = &placeholder;
    // An estimate, cut down to whole characters: a width of 900 at size 45 gives 900 / 25.2, so
    // 35. The placement must be wider than two margins, as a negative width cannot be converted to
    // an unsigned count.
    settings.shownCharacters = static_cast<std::size_t>(width / (characterWidth * _style.bodySize));
    input.field = &object.AddComponent<Velmo::ViewManager::TextFieldBehaviour>();
    input.field->Setup(std::move(settings));
    return input;
}

// A sprite takes precedence, drawn at half the button's size in the theme's colour; without one
// the glyph is set as text at 55% of the height. Either way the child is named "Icon", which views
// use to find it and turn it.
Button& ViewElements::IconButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                 const std::string& glyph, const Placement& placement) const {
    auto& background = Panel(parent, name, placement, Palette().secondary, _style.cornerRadius);
    GameObject& object = background.Owner();
    auto& button = object.AddComponent<Button>();
    const Vector2 iconSize = placement.size * 0.5F;
    if (!sprite.empty()) {
        auto& icon = Panel(object, "Icon", Placement::Center({0, 0}, iconSize), Palette().onSecondary, 0);
        icon.sprite = Sprite{sprite, iconSize, iconSize / 2, {}};
        // Taps pass through the picture to the background, which carries the button.
        icon.raycastTarget = false;
    } else {
        Text(object, "Icon", glyph, Placement::Center({0, 0}, placement.size), placement.size.y * 0.55F,
             Palette().onSecondary);
    }
    return button;
}

// Stacks the parts of a switch: the off-coloured track, the on-coloured fill over it, and the knob
// on top. The slider and the toggle sit on the track's object and are joined last, once the parts
// they point to exist.
SlideToggle ViewElements::Toggle(GameObject& parent, const std::string& name,
                                 const Placement& placement) const {
    const float height = placement.size.y;
    auto& track = Panel(parent, name, placement, Palette().toggleOff, height / 2);
    GameObject& object = track.Owner();
    // As large as the track, so it hides the off colour completely when opaque; its alpha alone
    // shows the state.
    auto& on = Panel(object, "On", Placement::Center({0, 0}, placement.size), Palette().toggleOn, height / 2);
    on.raycastTarget = false;
    // The switch fades its fill in and out: the theme changes its colour, not its alpha.
    on.Owner().GetComponent<Theme::GraphicColorThemedBehaviour>()->_alphaMethod =
        Theme::ColorThemedBehaviour::AlphaMethod::DontTouch;
    // The knob travels between the two round ends of the pill.
    auto& travel = Area(object, "Travel", Placement::Center({0, 0}, {placement.size.x - height, height}));
    // The knob is 16 smaller than the switch is high, which leaves a rim of 8 all round. In a
    // switch of 140 by 80 the knob is 64 and its centre travels 60, from 40 to 100.
    auto& knob =
        Panel(travel, "Knob", Placement::Center({0, 0}, {height - 16, height - 16}), Palette().knob, 0);
    knob.sprite = Sprite{"circle", {height - 16, height - 16}, {(height - 16) / 2, (height - 16) / 2}, {}};
    auto* knobRect = knob.Transform();
    // The width is absolute, but the height is given as 16 less than the travel area, for a knob
    // whose vertical anchors span that area. At a height of 80 both come to 64, which keeps it
    // round.
    knobRect->sizeDelta = {height - 16, -16};
    auto& slider = object.AddComponent<Slider>();
    slider.handleRect = knobRect;
    slider.SetValueWithoutNotify(slider.MinValue());  // places the knob, now that the slider has it
    ImprovedToggle::Settings settings;
    settings.slider = &slider;
    settings.leftBackground = &on;
    settings.snapTime = 0.15F;
    auto& toggle = object.AddComponent<ImprovedToggle>(settings);
    // Starts out off, matching the slider at its minimum. This holds through theme changes only
    // because the fill's theme behaviour leaves the alpha alone.
    on.color.a = 0;
    return {&toggle, &slider};
}
