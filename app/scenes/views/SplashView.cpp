#include "app/scenes/views/SplashView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

using namespace Velmo::Engine;
using Velmo::ViewManager::ViewBehaviour;

SplashView SplashView::Build(Scene& scene, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    SplashView view;
    view.frame = elements.Frame(scene, "SplashView");
    GameObject& root = *view.frame.root;

    GameObject& header = elements.Area(root, "Header", Placement::Center({0, 380}, {984, 420}));
    header.AddComponent<CanvasGroup>();
    view.title = &elements.Term(header, "Title", "Splash/Title", Placement::Top(0, {984, 260}),
                                style.titleSize, palette.primary, labels);
    elements.Term(header, "Tagline", "Splash/Tagline", Placement::Top(290, {900, 100}), style.bodySize,
                  palette.mutedText, labels);
    view.titleAnimation = &header.AddComponent<AnimationPlayer>();
    view.titleAnimation->AddClip(PopInClip("intro", style.introAnimation, 0.85F));

    view.playButton =
        &elements.TextButton(root, "PlayButton", "Splash/Play",
                             Placement::Center({0, -200}, style.primaryButton), ButtonKind::Primary, labels);
    view.dailyPuzzleButton = &elements.TextButton(root, "DailyPuzzleButton", "DailyPuzzle/Title",
                                                  Placement::Center({0, -420}, style.secondaryButton),
                                                  ButtonKind::Secondary, labels);
    view.dailyPuzzleButton->Owner().SetActive(false);
    view.settingsButton =
        &elements.IconButton(root, "SettingsButton", "", "\u2699",
                             {{1, 1}, {-style.margin, -style.margin}, {style.iconButton, style.iconButton}});

    ViewBehaviour::Settings settings;
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}
