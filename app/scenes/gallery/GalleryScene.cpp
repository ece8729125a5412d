/*
 * Builds the gallery's object tree in code and hands its live parts to a GalleryController. Build
 * creates the camera and canvas, adds the controller to the canvas root, then fills the
 * controller's fields as each widget is made; the helpers return the component the caller has to
 * keep or adjust. The controller reads those fields in its Start, so they must be assigned by
 * then. Only layout and looks are decided here, while motion, sound and click handling belong to
 * the controller.
 */
#include "app/scenes/gallery/GalleryScene.h"

#include "app/scenes/gallery/GalleryController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Trail.h"
#include "engine/ui/UIPolyline.h"
#include "game/look/Palette.h"
#include "ui/widgets/SceneElements.h"

#include <string>

using namespace Velmo::Engine;
using namespace Velmo::ViewManager;

namespace {

constexpr GalleryPalette Colors;

// The second pair is the middle of the square: the default size of 128 gives 64, 64.
Sprite Painted(const std::string& name, float size = 128) {
    return {name, {size, size}, {size / 2, size / 2}, {}};
}

// The button component sits on the image's own object, with the caption as a stretched child that
// follows its size. The button is returned so that the caller can store it or lock it.
Button& AddButton(GameObject& parent, const std::string& name, Vector2 position, const std::string& text,
                  Color color) {
    Image& image = AddImageChild(parent, name, position, {560, 150}, color, 40);
    GameObject& label = image.Owner().CreateChild("Label");
    label.AddComponent<RectTransform>().Stretch();
    auto& caption = label.AddComponent<Label>();
    caption.SetText(text);
    caption.fontSize = 60;
    caption.color = Color::White();
    return image.Owner().AddComponent<Button>();
}

Slider& AddSlider(GameObject& parent, Vector2 position) {
    Image& track = AddImageChild(parent, "VolumeSlider", position, {700, 40}, {0.06F, 0.08F, 0.12F, 1}, 20);
    GameObject& object = track.Owner();
    GameObject& fill = object.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<RectTransform>();
    // No extra size of its own: the fill's extent is left to its anchors.
    fillRect.sizeDelta = {};
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.color = Colors.orange;
    fillImage.cornerRadius = 20;
    // The fill lies over the track, so it must not catch the presses meant for the slider.
    fillImage.raycastTarget = false;
    GameObject& handle = object.CreateChild("Handle");
    auto& handleRect = handle.AddComponent<RectTransform>();
    handleRect.sizeDelta = {72, 32};
    handle.AddComponent<Image>().sprite = Painted("circle");
    auto& slider = object.AddComponent<Slider>();
    slider.fillRect = fillRect;
    slider.handleRect = handleRect;
    // Starts from the volume in force, because the controller's Start writes the slider's value
    // back as the global volume. Any other starting value would change the volume just by opening
    // the gallery.
    slider.SetValue(AudioSystem::GlobalVolume());
    return slider;
}

ParticleEmitter& AddBurst(GameObject& button) {
    GameObject& object = button.CreateChild("Burst");
    object.AddComponent<RectTransform>().sizeDelta = {};
    auto& burst = object.AddComponent<ParticleEmitter>(11);
    burst.startColor = ParticleColor::Between(Colors.yellow, Colors.orange);
    // Fading to zero alpha lets particles vanish gradually instead of disappearing at full
    // strength when their lifetime ends.
    burst.colorOverLifetime = Gradient(Color::White(), Color::White().WithAlpha(0));
    burst.startLifetime = 0.8F;
    burst.startSpeed = 700;
    burst.startSize = 24;
    burst.spread = 140;
    burst.gravity = 1400;
    // The emitter does not loop; the controller asks for a burst on each click of the play button.
    burst.looping = false;
    return burst;
}

// A snake through a small grid, as a path on the board would run.
std::vector<Vector2> PathPoints() {
    return {{-110, -90}, {-110, 60}, {0, 60}, {0, -60}, {110, -60}, {110, 90}};
}

void AddPathDemo(GameObject& panel, GalleryController& controller) {
    GameObject& area = panel.CreateChild("PathArea");
    // The path reaches 110 to each side and 90 up and down, which fits the area's half size of 150
    // by 130 with room for the line's thickness.
    AddRect(area, {300, -330}, {300, 260});
    GameObject& line = area.CreateChild("Path");
    line.AddComponent<RectTransform>().Stretch();
    auto& polyline = line.AddComponent<UIPolyline>();
    polyline.points = PathPoints();
    polyline.thickness = 18;
    polyline.color = Colors.sky.WithAlpha(0.8F);
    // Placed on the first point, where the controller also puts it before tracing. The hand and
    // the line are both children of this area, so the same coordinates mean the same place for
    // both.
    Image& hand = AddImageChild(area, "Hand", PathPoints().front(), {110, 110}, Color::White());
    hand.sprite = Painted("hand");
    hand.raycastTarget = false;
    // The fingertip, not the palm, follows the path.
    hand.Transform()->pivot = {0.4F, 0.9F};
    auto& trail = hand.Owner().AddComponent<Trail>();
    // From nearly opaque white to transparent sky, so the trail fades out into the colour of the
    // line.
    trail.colorGradient = Gradient(Color::White().WithAlpha(0.9F), Colors.sky.WithAlpha(0));
    trail.width = 14;
    trail.time = 0.4F;
    controller.hand = *hand.Transform();
    // Taken from the same function as the drawn line, so a change to the points moves both
    // together.
    controller.handPath = PathPoints();
}

void AddSpriteStrip(GameObject& panel) {
    const std::vector<std::pair<std::string, Color>> sprites{
        {"circle", Color::White()}, {"rounded_rect", Colors.sky}, {"hand", Color::White()},
        {"credit", Color::White()}, {"arrow", Color::White()},    {"star", Colors.yellow}};
    // Six sprites at steps of 150 span 750, so starting at -375 centres the row: -375, -225, -75,
    // 75, 225, 375.
    float x = -375;
    for (const auto& [name, color] : sprites) {
        Image& image = AddImageChild(panel, "Sprite_" + name, {x, -540}, {110, 110}, color);
        image.sprite = Painted(name);
        x += 150;
    }
}

}  // namespace

void GalleryScene::Build(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Colors.background;

    GameObject& root = scene.CreateObject("GalleryCanvas");
    auto& canvas = AddCanvas(root);
    canvas.referenceResolution = {1080, 1920};
    // Halfway between matching the width and matching the height, so neither alone decides the
    // scale on screens of another shape.
    canvas.matchWidthOrHeight = 0.5F;
    canvas.worldCamera = camera;
    auto& controller = root.AddComponent<GalleryController>();
    controller.sound = &root.AddComponent<AudioSource>();

    AddLabelChild(root, "Title", {0, 800}, {1000, 110}, "Widget gallery", 76, Colors.text);
    AddLabelChild(root, "Subtitle", {0, 690}, {1000, 80},
                  "120 <sprite name=credit>   3 <sprite name=star>   <sprite=2> tap below", 46,
                  Colors.quietText);

    // With a height of 1320 centred on -30, the panel runs from 630 down to -690. That leaves the
    // subtitle, whose lower edge is at 650, above it and the status line, whose upper edge is at
    // -760, below it. Positions of the panel's children are relative to the panel.
    Image& panelImage = AddImageChild(root, "Panel", {0, -30}, {980, 1320}, Colors.panel, 48);
    GameObject& panel = panelImage.Owner();
    controller.playButton = AddButton(panel, "PlayButton", {0, 480}, "Play", Colors.green);
    // A plain pointer, unlike the Ref fields around it; the emitter lives on a child of the play
    // button and goes with it.
    controller.burst = &AddBurst(controller.playButton->Owner());
    controller.pulseButton = AddButton(panel, "PulseButton", {0, 300}, "Pulse the star", Colors.blue);
    // Not handed to the controller, so no click handler is ever connected to it.
    AddButton(panel, "LockedButton", {0, 120}, "Locked", Colors.grey).SetInteractable(false);
    // Left empty because the controller writes the text when it first shows the volume.
    controller.volumeLabel = AddLabelChild(panel, "VolumeLabel", {0, -10}, {700, 70}, "", 46, Colors.text);
    controller.volumeSlider = AddSlider(panel, {0, -90});

    // Same place and size as the gauge created next, so the dark disc shows wherever the gauge is
    // not yet filled.
    Image& gaugeBack = AddImageChild(panel, "GaugeBack", {-300, -330}, {200, 200}, {0.22F, 0.26F, 0.34F, 1});
    gaugeBack.sprite = Painted("circle");
    Image& gauge = AddImageChild(panel, "Gauge", {-300, -330}, {200, 200}, Colors.orange);
    gauge.sprite = Painted("circle");
    // The fill amount only shows on a filled image; the radial method makes it sweep round as the
    // controller raises it from 0 to 1.
    gauge.type = ImageType::Filled;
    gauge.fillMethod = FillMethod::Radial360;
    controller.gauge = gauge;
    Image& star = AddImageChild(panel, "Star", {0, -330}, {180, 180}, Colors.yellow);
    star.sprite = Painted("star");
    controller.star = *star.Transform();
    AddPathDemo(panel, controller);
    AddSpriteStrip(panel);

    // Belongs to the root rather than the panel, and keeps this text until a play click or the
    // back key replaces it.
    controller.status =
        AddLabelChild(root, "Status", {0, -800}, {1000, 80}, "Tap a button", 46, Colors.quietText);
}
