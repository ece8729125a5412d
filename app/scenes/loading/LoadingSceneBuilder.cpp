/*
 * Assembles the loading canvas from the title, the bar and the consent panel, then adds the
 * LoadGame component that receives references to their moving parts. Each helper creates its
 * objects under the given parent and returns the piece that Build needs next. The two animations
 * are plain pose functions of time, registered as clips and sampled once at zero while building.
 * Nothing plays here: LoadGame gets the players, the buttons, the bar and the raycaster, which is
 * left disabled.
 */
#include "app/scenes/loading/LoadingSceneBuilder.h"

#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/look/Palette.h"
#include "ui/widgets/ButtonFocusController.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SceneElements.h"

#include <algorithm>
#include <string>

namespace Rx = Velmo::Common::Rx;

using namespace Velmo::Engine;
using namespace Velmo::ViewManager;

namespace {

const LoadingPalette Colors;

constexpr float SplashLength = 1.5F;
constexpr float SplashGrow = 0.9F;
constexpr float ConsentLength = 0.35F;

// The title grows into place and fades in, then holds.
void PoseTitle(GameObject& title, float time) {
    // Capped at 1, so the pose stays final for the rest of the clip. At time 0.45 t is 0.5, and
    // from 0.9 on it is 1, giving scale 1 and full alpha.
    const float t = std::min(time / SplashGrow, 1.0F);
    const float scale = Lerp(0.7F, 1.0F, Evaluate(Ease::OutBack, t));
    title.GetComponent<RectTransform>()->localScale = {scale, scale, 1};
    auto* label = title.GetComponent<Label>();
    label->color = label->color.WithAlpha(Evaluate(Ease::OutQuad, t));
}

// The scale runs from 0.85 to 1 with an ease that overshoots slightly before settling, while the
// alpha follows time evenly: at 0.175 t is 0.5 and the panel is half transparent. Both components
// are used without a check, so the panel must own them before the first sample.
void PoseConsentPanel(GameObject& panel, float time) {
    const float t = std::min(time / ConsentLength, 1.0F);
    const float scale = Lerp(0.85F, 1.0F, Evaluate(Ease::OutBack, t));
    panel.GetComponent<RectTransform>()->localScale = {scale, scale, 1};
    panel.GetComponent<CanvasGroup>()->alpha = t;
}

// Poses the clip's first frame, so nothing shows before it plays.
void PoseStart(AnimationPlayer& player, const char* clip) {
    // The clip must already be added to the player under this name, and the components its pose
    // function touches must exist. For the title this gives scale 0.7 and alpha 0, for the panel
    // 0.85 and 0.
    Rx::AnimationData{&player, clip}.Sample(0);
}

}  // namespace

LoadGame& LoadingSceneBuilder::Build(Scene& scene) const {
    GameObject& canvasObject = scene.CreateObject(std::string(CanvasPath));
    // As the game's views: the whole reference fits in any window shape, so no button of the
    // consent panel falls off a short or narrow window.
    HighRatioScreenCorrector::Fit(AddCanvas(canvasObject));
    // Off from the start: the first frame's input comes before LoadGame starts.
    auto& raycaster = *canvasObject.GetComponent<GraphicRaycaster>();
    raycaster.SetEnabled(false);

    GameObject& backdrop = canvasObject.CreateChild("Backdrop");
    backdrop.AddComponent<RectTransform>().Stretch();
    AddImage(backdrop, Colors.backdrop, 0, false);

    AnimationPlayer& splash = AddTitle(canvasObject);
    Image& bar = AddLoadingBar(canvasObject);
    GameObject& panel = AddConsentPanel(canvasObject);

    // LoadGame gets its parts through this struct rather than looking them up. The three buttons
    // are found by the names AddConsentPanel gives them, and the result is used unchecked, so a
    // rename has to be made in both places and in the path constants of the header.
    LoadGame::Fields fields;
    fields.progression = &bar;
    fields.animations = &splash;
    fields.gdprAnimation = {panel.GetComponent<AnimationPlayer>(), ConsentClip};
    fields.gdprActivate = {panel.Find("Accept")->GetComponent<Button>()};
    fields.gdprRefuse = {panel.Find("Refuse")->GetComponent<Button>()};
    fields.gdprClose = {panel.Find("Close")->GetComponent<Button>()};
    fields.canvasRaycaster = &raycaster;
    ButtonFocusController::AddTo(scene, Colors.accent);
    // Added last, once every object it refers to exists. The fields are moved from here and must
    // not be read afterwards.
    return canvasObject.AddComponent<LoadGame>(std::move(fields), _services);
}

AnimationPlayer& LoadingSceneBuilder::AddTitle(GameObject& canvas) const {
    // Above the consent panel, where the start screen shows its title: a title under the panel
    // would show through it while it fades in.
    GameObject& title = AddLabel(canvas, "Title", "Splash/Title", {0, 630}, {960, 260}, 150);
    // PoseTitle works on the object that carries the player, so the player sits on the title
    // itself, which already has its rectangle and label from AddLabel.
    auto& player = title.AddComponent<AnimationPlayer>();
    player.AddClip({SplashClip, SplashLength, WrapMode::Once, PoseTitle});
    PoseStart(player, SplashClip);
    return player;
}

// Returns the fill image, not the track, because the fill amount is what shows progress. The fill
// stretches over the whole track and is revealed horizontally, so progress changes no sizes.
Image& LoadingSceneBuilder::AddLoadingBar(GameObject& canvas) const {
    AddLabel(canvas, "LoadingText", "Loading/Title", {0, -640}, {800, 80}, 40);
    GameObject& track = canvas.CreateChild("LoadingBar");
    AddRect(track, {0, -720}, {800, 36});
    // Half of the track's height of 36, which makes the ends round. The fill uses the same radius
    // so that its corners match the track's.
    AddImage(track, Colors.track, 0, false).cornerRadius = 18;
    GameObject& fill = track.CreateChild("Fill");
    fill.AddComponent<RectTransform>().Stretch();
    Image& image = AddImage(fill, Colors.accent, 0, false);
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.cornerRadius = 18;
    image.SetFillAmount(0);
    return image;
}

GameObject& LoadingSceneBuilder::AddConsentPanel(GameObject& canvas) const {
    GameObject& panel = canvas.CreateChild("ConsentPanel");
    AddRect(panel, {0, -60}, {920, 1000});
    AddImage(panel, Colors.sheet, 0, true).cornerRadius = 36;
    // Lets PoseConsentPanel fade the panel with its texts and buttons through one alpha. It has to
    // be there before PoseStart below samples the clip.
    panel.AddComponent<CanvasGroup>();
    AddLabel(panel, "Heading", "Consent/Title", {0, 330}, {820, 120}, 60).GetComponent<Label>()->color =
        Colors.ink;
    AddLabel(panel, "Message", "Consent/Message", {0, 80}, {820, 380}, 40).GetComponent<Label>()->color =
        Colors.ink;
    AddButton(panel, "Accept", "Consent/Accept", {0, -190}, {640, 130}, true);
    AddButton(panel, "Refuse", "Consent/Refuse", {0, -350}, {640, 110}, false);
    AddButton(panel, "Close", "Consent/Close", {330, 445}, {220, 80}, false);
    auto& player = panel.AddComponent<AnimationPlayer>();
    player.AddClip({ConsentClip, ConsentLength, WrapMode::Once, PoseConsentPanel});
    PoseStart(player, ConsentClip);
    return panel;
}

// The name is also the key by which Build finds the button. The corner radius is half the height,
// giving round ends at any size: 65 for the accept button's 130. The primary flag picks the fill
// colour, the text colour and the font size together, so text and background stay a matching pair.
Button& LoadingSceneBuilder::AddButton(GameObject& panel, const char* name, const char* term,
                                       Vector2 position, Vector2 size, bool primary) const {
    GameObject& object = panel.CreateChild(name);
    AddRect(object, position, size);
    AddImage(object, primary ? Colors.accent : Colors.muted, 0, true).cornerRadius = size.y / 2;
    auto& button = object.AddComponent<Button>();
    GameObject& text = AddLabel(object, "Text", term, {0, 0}, size, primary ? 48 : 40);
    text.GetComponent<Label>()->color = primary ? Colors.onAccent : Colors.onMuted;
    return button;
}

// The term is translated once, at build time. The object is returned rather than the label, so
// callers can add components to it or replace the default colour, as the panel's texts do.
GameObject& LoadingSceneBuilder::AddLabel(GameObject& parent, const char* name, const char* term,
                                          Vector2 position, Vector2 size, float fontSize) const {
    GameObject& object = parent.CreateChild(name);
    AddRect(object, position, size);
    auto& label = object.AddComponent<Label>();
    label.fontSize = fontSize;
    label.color = Colors.onBackdrop;
    label.SetText(_services.localization.GetTranslation(term));
    return object;
}
