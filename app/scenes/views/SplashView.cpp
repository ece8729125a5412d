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

    // The title hangs from the top and the buttons stand on the bottom; the board shows between
    // them, so neither covers it in any window shape.
    const float headerDown = style.topBarHeight;
    const Vector2 headerSize{984, 390};
    GameObject& header = elements.Area(root, "Header", Placement::Top(headerDown, headerSize));
    header.AddComponent<CanvasGroup>();
    ViewElements::KeepClear<SafeAreaTopAdd>(header, view.frame);
    view.title = &elements.Term(header, "Title", "Splash/Title", Placement::Top(0, {984, 260}),
                                style.titleSize, palette.primary, labels);
    elements.Term(header, "Tagline", "Splash/Tagline", Placement::Top(290, {900, 100}), style.bodySize,
                  palette.mutedText, labels);
    view.titleAnimation = &header.AddComponent<AnimationPlayer>();
    view.titleAnimation->AddClip(PopInClip("intro", style.introAnimation, 0.85F));

    const float dailyUp = style.margin * 2;
    view.dailyPuzzleButton = &elements.TextButton(root, "DailyPuzzleButton", "DailyPuzzle/Title",
                                                  Placement::Bottom(dailyUp, style.secondaryButton),
                                                  ButtonKind::Secondary, labels);
    view.dailyPuzzleButton->Owner().SetActive(false);
    ViewElements::KeepClear<SafeAreaBottomAdd>(view.dailyPuzzleButton->Owner(), view.frame);
    const float playUp = dailyUp + style.secondaryButton.y + style.margin;
    view.playButton =
        &elements.TextButton(root, "PlayButton", "Splash/Play",
                             Placement::Bottom(playUp, style.primaryButton), ButtonKind::Primary, labels);
    ViewElements::KeepClear<SafeAreaBottomAdd>(view.playButton->Owner(), view.frame);

    auto& board = elements.Area(root, "BoardArea", {});
    view.boardArea = board.GetComponent<RectTransform>();
    Inset(*view.boardArea, style.margin, playUp + style.primaryButton.y + style.margin, style.margin,
          headerDown + headerSize.y + style.margin);
    ViewElements::KeepClear<SafeAreaTopReduce>(board, view.frame);
    ViewElements::KeepClear<SafeAreaBottomReduce>(board, view.frame);

    view.settingsButton =
        &elements.IconButton(root, "SettingsButton", "", "\u2699",
                             {{1, 1}, {-style.margin, -style.margin}, {style.iconButton, style.iconButton}});
    ViewElements::KeepClear<SafeAreaTopAdd>(view.settingsButton->Owner(), view.frame);

    ViewBehaviour::Settings settings;
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}
