/*
 * Dresses the parts of the game scene that no single view owns, in three calls that have to come
 * in order. Add creates the objects, fills the installer with the settings' theme controls and
 * keeps pointers to the congratulation and celebration components. Install then hands that filled
 * installer to the container, and Inject gives the container to the scene's themed components and
 * to the two kept ones. The components hold raw pointers into this object and to each other's
 * images, so it has to stay in place while the scene lives.
 */
#include "app/scenes/game/GameSceneThemes.h"

#include "features/themes/api/CelebrationBurstBehaviour.h"

#include "app/scenes/game/GameApplication.h"
#include "app/scenes/views/MessageView.h"
#include "app/scenes/views/SettingsView.h"
#include "app/scenes/views/ViewElements.h"
#include "core/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "features/savestatus/api/SaveStatusNotice.h"
#include "features/themes/api/GraphicColorThemedBehaviour.h"
#include "features/themes/api/ParticlesMinMaxGradientThemedBehaviour.h"
#include "features/themes/api/RandomTextureOnThemedBehaviour.h"
#include "features/themes/api/SpriteThemedBehaviour.h"
#include "features/themes/api/TextCongratulationBehaviour.h"
#include "features/themes/api/ThemedScene.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SceneElements.h"

namespace Theme = Velmo::Theme;

namespace {

// Under the board (-1) and the views: the picture shows through the board view's empty parts.
constexpr int BackdropSortOrder = -2;

// Looks for the save notice among the scene's root objects by name and stops at the first match. A
// scene without the notice, or a notice without its banner, is left as it is, so the notice has to
// exist before this runs or it keeps its own colours.
void ThemeSaveNotice(Velmo::Engine::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        auto& root = scene.Root(i);
        if (root.Name() != SaveStatusNotice::ObjectName) continue;
        auto* banner = root.Find(SaveStatusNotice::BannerName);
        if (banner == nullptr) return;
        ViewElements::FollowTheme(*banner->GetComponent<Velmo::Engine::Image>(), Theme::ThemeColor::Notice);
        if (auto* text = banner->Find("Text"))
            ViewElements::FollowTheme(*text->GetComponent<Velmo::Engine::Label>(),
                                      Theme::ThemeColor::OnNotice);
        return;
    }
}

// A star or a dot as the theme's emblem, beside the congratulation.
void AddEmblem(Velmo::Engine::GameObject& card, const ViewElements& elements) {
    auto& emblem =
        elements.Panel(card, "Emblem", Placement::Left(32, {72, 72}), elements.Palette().accent, 0);
    emblem.sprite = Velmo::Engine::Sprite{"star", {72, 72}, {36, 36}, {}};
    // Keeps the emblem from catching pointer input meant for what lies around it.
    emblem.raycastTarget = false;
    // Panel hands back the image, so the object is found again by the name given above; the two
    // names have to match.
    auto& themed = card.Find("Emblem")->AddComponent<Theme::SpriteThemedBehaviour>();
    themed._spriteIndex = static_cast<int>(Theme::ThemeSprite::Emblem);
    themed._image = &emblem;
}

// The burst sits on a zero-sized rect of the board's canvas. Its colour over lifetime runs from
// white to fully transparent, so particles fade out instead of vanishing at the end of their life.
Velmo::Engine::ParticleEmitter& AddBurst(Velmo::Engine::GameObject& boardCanvas) {
    auto& object = boardCanvas.CreateChild("Celebration");
    Velmo::ViewManager::AddRect(object, {0, 0}, {0, 0});
    auto& burst = object.AddComponent<Velmo::Engine::ParticleEmitter>(17);
    burst.colorOverLifetime =
        Velmo::Engine::Gradient(Velmo::Engine::Color::White(), Velmo::Engine::Color::White().WithAlpha(0));
    burst.startLifetime = 0.9F;
    burst.startSpeed = 900;
    burst.startSize = 26;
    burst.spread = 360;
    burst.gravity = 1200;
    // One burst per play; with looping on, the celebration would go on until something stopped it.
    burst.looping = false;
    object.AddComponent<Theme::ParticlesMinMaxGradientThemedBehaviour>()._colorIndex =
        static_cast<int>(Theme::ThemeParticles::Celebration);
    return burst;
}

}  // namespace

void GameSceneThemes::AddPicture(Velmo::Engine::Scene& scene, const ViewElements& elements,
                                 Velmo::Engine::Camera& boardCamera) {
    auto& root = scene.CreateObject("ThemeBackdrop");
    auto& canvas = Velmo::ViewManager::AddCanvas(root, BackdropSortOrder);
    // The same reference resolution as the views, so that the picture scales with them.
    canvas.referenceResolution = elements.Style().referenceResolution;
    canvas.worldCamera = &boardCamera;
    HighRatioScreenCorrector::Fit(canvas);
    // The canvas comes with a raycaster; it is switched off because the backdrop is only to be
    // looked at.
    root.GetComponent<Velmo::Engine::GraphicRaycaster>()->SetEnabled(false);
    auto& picture = Velmo::ViewManager::AddImageChild(
        root, "Picture", {0, 0}, {1500, 1500}, elements.Palette().accent.color.WithAlpha(0.08F), 0, false);
    // Faint whatever the theme: the theme gives its hue, the picture keeps the alpha it was made with.
    auto& tint = picture.Owner().AddComponent<Theme::GraphicColorThemedBehaviour>();
    tint._colorIndex = Theme::IndexOf(Theme::ThemeColor::Accent);
    tint._alphaMethod = Theme::ColorThemedBehaviour::AlphaMethod::UseAwake;
    auto& shown = picture.Owner().AddComponent<Theme::RandomTextureOnThemedBehaviour>();
    // The component keeps a pointer to the list held by this object, not a list of its own.
    shown._textures = &_pictures;
    shown._image = &picture;
}

void GameSceneThemes::Add(Velmo::Engine::Scene& scene, GameApplication& application,
                          const ViewElements& elements, const SettingsView& settings,
                          const MessageView& endOfGame, Velmo::Engine::GameObject& boardCanvas,
                          Velmo::Engine::Camera& boardCamera) {
    // The installer has to be filled before Install passes it to the container.
    _installer.collections = &application.Themes();
    _installer.themeButton = settings.themeButton;
    _installer.themeValue = settings.themeValue;
    ThemeSaveNotice(scene);
    const ViewStyle& style = elements.Style();
    // Under the banner of the title.
    auto& card = elements.Panel(*endOfGame.frame.root, "Congratulation",
                                Placement::Top(MessageView::NoteDown(style), {984, MessageView::NoteHeight}),
                                elements.Palette().surface, style.cornerRadius);
    auto& label = elements.Text(card.Owner(), "Text", "", Placement::Center({0, 0}, {920, 110}),
                                style.bodySize, elements.Palette().mutedText);
    // Kept for Inject; the text stays empty at build time.
    _congratulation = &label.Owner().AddComponent<Theme::Gameplay::TextCongratulationBehaviour>();
    AddEmblem(card.Owner(), elements);
    // The behaviour goes on the same object as the emitter it accompanies.
    _celebration = &AddBurst(boardCanvas).Owner().AddComponent<CelebrationBurstBehaviour>();
    AddPicture(scene, elements, boardCamera);
}

void GameSceneThemes::Install(Velmo::Common::DI::Container& container) {
    container.Install(_installer);
}

// Hands out dependencies in two passes: the scene-wide one for themed components, then the two
// pointers kept by Add. Those are null until Add has run, and are then skipped.
void GameSceneThemes::Inject(Velmo::Engine::Scene& scene, Velmo::Common::DI::Container& container) {
    Theme::ThemedScene::InjectAll(scene, container);
    if (_congratulation != nullptr) container.Inject(*_congratulation);
    if (_celebration != nullptr) container.Inject(*_celebration);
}
