#include "app/scenes/views/ViewElements.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SceneElements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Rx = Velmo::Common::Rx;

using namespace Velmo::Engine;
using Velmo::ViewManager::AnimationPreClickButton;

namespace {

RectTransform& Placed(GameObject& object, const Placement& placement) {
    auto& rect = object.AddComponent<RectTransform>();
    placement.ApplyTo(rect);
    return rect;
}

// A quick dip in scale, as a finger pressing a key.
AnimationClip PressClip(float length) {
    return {"press", length, WrapMode::Once, [length](GameObject& object, float time) {
                auto* rect = object.GetComponent<RectTransform>();
                if (rect == nullptr) return;
                const float dip =
                    0.07F * std::sin(std::numbers::pi_v<float> * std::clamp(time / length, 0.0F, 1.0F));
                rect->localScale = Vector3::One() * (1 - dip);
            }};
}

}  // namespace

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

ViewFrame ViewElements::Frame(Scene& scene, const std::string& name, int sortOrder) const {
    ViewFrame frame;
    frame.root = &scene.CreateObject(name);
    frame.canvas = &Velmo::ViewManager::AddCanvas(*frame.root, sortOrder);
    frame.canvas->referenceResolution = _style.referenceResolution;
    frame.raycaster = frame.root->GetComponent<GraphicRaycaster>();
    frame.camera = &frame.root->CreateChild("Camera").AddComponent<Camera>();
    frame.camera->backgroundColor = Palette().background;
    frame.canvas->worldCamera = frame.camera;
    HighRatioScreenCorrector::Fit(*frame.canvas);
    return frame;
}

GameObject& ViewElements::Area(GameObject& parent, const std::string& name,
                               const Placement& placement) const {
    auto& object = parent.CreateChild(name);
    Placed(object, placement);
    return object;
}

Image& ViewElements::Panel(GameObject& parent, const std::string& name, const Placement& placement,
                           Color color, float radius) const {
    auto& image = Area(parent, name, placement).AddComponent<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

Label& ViewElements::AddLabel(GameObject& object, float size, Color color) const {
    auto& label = object.AddComponent<Label>();
    label.fontSize = size;
    label.color = color;
    label.wordWrap = true;
    return label;
}

Label& ViewElements::Term(GameObject& parent, const std::string& name, const std::string& term,
                          const Placement& placement, float size, Color color,
                          std::vector<LocalizedLabel*>& labels) const {
    auto& object = Area(parent, name, placement);
    auto& label = AddLabel(object, size, color);
    labels.push_back(&object.AddComponent<LocalizedLabel>(_localization, term));
    return label;
}

Label& ViewElements::Text(GameObject& parent, const std::string& name, const std::string& text,
                          const Placement& placement, float size, Color color) const {
    auto& label = AddLabel(Area(parent, name, placement), size, color);
    label.SetText(text);
    return label;
}

void ViewElements::AddPressBounce(GameObject& object, AnimationPreClickButton::Settings& settings) const {
    auto& player = object.AddComponent<AnimationPlayer>();
    player.AddClip(PressClip(_style.pressAnimation));
    settings.preClickAnimation = {Rx::AnimationData{&player, ""}};
}

GameObject& ViewElements::RoundButtonObject(GameObject& parent, const std::string& name,
                                            const Placement& placement, ButtonKind kind,
                                            AnimationPreClickButton::Settings& settings) const {
    const bool primary = kind == ButtonKind::Primary;
    auto& background = Panel(parent, name, placement, primary ? Palette().primary : Palette().secondary,
                             placement.size.y / 2);
    GameObject& object = background.Owner();
    AddPressBounce(object, settings);
    return object;
}

AnimationPreClickButton& ViewElements::RoundButton(GameObject& parent, const std::string& name,
                                                   const Placement& placement, ButtonKind kind) const {
    AnimationPreClickButton::Settings settings;
    GameObject& object = RoundButtonObject(parent, name, placement, kind, settings);
    return object.AddComponent<AnimationPreClickButton>(settings);
}

void ViewElements::AddCaption(GameObject& button, const std::string& term, const Placement& placement,
                              ButtonKind kind, std::vector<LocalizedLabel*>& labels) const {
    Term(button, "Label", term, CaptionPlacement(placement), CaptionSize(kind), CaptionColor(kind), labels)
        .wordWrap = false;
}

Placement ViewElements::CaptionPlacement(const Placement& button) {
    return Placement::Center({0, 0}, button.size - Vector2{48, 0});
}

float ViewElements::CaptionSize(ButtonKind kind) const {
    return kind == ButtonKind::Primary ? _style.buttonTextSize : _style.buttonTextSize * 0.85F;
}

Color ViewElements::CaptionColor(ButtonKind kind) const {
    return kind == ButtonKind::Primary ? Palette().onPrimary : Palette().onSecondary;
}

AnimationPreClickButton& ViewElements::TextButton(GameObject& parent, const std::string& name,
                                                  const std::string& term, const Placement& placement,
                                                  ButtonKind kind,
                                                  std::vector<LocalizedLabel*>& labels) const {
    auto& button = RoundButton(parent, name, placement, kind);
    AddCaption(button.Owner(), term, placement, kind, labels);
    return button;
}

AnimationPreClickButton& ViewElements::ValueButton(GameObject& parent, const std::string& name,
                                                   const Placement& placement, ButtonKind kind) const {
    auto& button = RoundButton(parent, name, placement, kind);
    Text(button.Owner(), "Label", "", CaptionPlacement(placement), CaptionSize(kind), CaptionColor(kind))
        .wordWrap = false;
    return button;
}

Button& ViewElements::IconButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                 const std::string& glyph, const Placement& placement) const {
    auto& background = Panel(parent, name, placement, Palette().secondary, _style.cornerRadius);
    GameObject& object = background.Owner();
    auto& button = object.AddComponent<Button>();
    const Vector2 iconSize = placement.size * 0.5F;
    if (!sprite.empty()) {
        auto& icon = Panel(object, "Icon", Placement::Center({0, 0}, iconSize), Palette().onSecondary, 0);
        icon.sprite = Sprite{sprite, iconSize, iconSize / 2, {}};
        icon.raycastTarget = false;
    } else {
        Text(object, "Icon", glyph, Placement::Center({0, 0}, placement.size), placement.size.y * 0.55F,
             Palette().onSecondary);
    }
    return button;
}

SlideToggle ViewElements::Toggle(GameObject& parent, const std::string& name,
                                 const Placement& placement) const {
    const float height = placement.size.y;
    auto& track = Panel(parent, name, placement, Palette().toggleOff, height / 2);
    GameObject& object = track.Owner();
    auto& on = Panel(object, "On", Placement::Center({0, 0}, placement.size), Palette().toggleOn, height / 2);
    on.raycastTarget = false;
    // The knob travels between the two round ends of the pill.
    auto& travel = Area(object, "Travel", Placement::Center({0, 0}, {placement.size.x - height, height}));
    auto& knob =
        Panel(travel, "Knob", Placement::Center({0, 0}, {height - 16, height - 16}), Palette().knob, 0);
    knob.sprite = Sprite{"circle", {height - 16, height - 16}, {(height - 16) / 2, (height - 16) / 2}, {}};
    auto* knobRect = knob.Transform();
    knobRect->sizeDelta = {height - 16, -16};
    auto& slider = object.AddComponent<Slider>();
    slider.handleRect = knobRect;
    slider.SetValueWithoutNotify(slider.MinValue());  // places the knob, now that the slider has it
    ImprovedToggle::Settings settings;
    settings.slider = &slider;
    settings.leftBackground = &on;
    settings.snapTime = 0.15F;
    auto& toggle = object.AddComponent<ImprovedToggle>(settings);
    on.color.a = 0;
    return {&toggle, &slider};
}
