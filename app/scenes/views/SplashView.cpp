/*
 * Builds the start screen in one pass: frame, header, daily puzzle entry, play button, board area,
 * settings button and quit prompt, with the view's behaviour added last. Heights are worked out
 * from both edges inward, each from the one before, and the board area takes what is left between
 * them, so a changed size moves its neighbours too. Each localised text adds itself to one shared
 * list, which has to be complete when the behaviour receives it.
 */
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
    // The height is where the tagline ends: 290 down plus 100 high gives 390. The board area's top
    // inset counts on it, so it must change along with the tagline.
    const Vector2 headerSize{984, 390};
    GameObject& header = elements.Area(root, "Header", Placement::Top(headerDown, headerSize));
    // The intro clip fades through this group and scales the header's rect, so title and tagline
    // pop in as one.
    header.AddComponent<CanvasGroup>();
    ViewElements::KeepClear<SafeAreaTopAdd>(header, view.frame);
    view.title = &elements.Term(header, "Title", "Splash/Title", Placement::Top(0, {984, 260}),
                                style.titleSize, palette.primary, labels);
    elements.Term(header, "Tagline", "Splash/Tagline", Placement::Top(290, {900, 100}), style.bodySize,
                  palette.mutedText, labels);
    view.titleAnimation = &header.AddComponent<AnimationPlayer>();
    view.titleAnimation->AddClip(PopInClip("intro", style.introAnimation, 0.85F));

    const float dailyUp = style.margin * 2;
    const Placement daily = Placement::Bottom(dailyUp, style.secondaryButton);
    view.dailyPuzzleEntry = &elements.Area(root, "DailyPuzzleEntry", daily);
    ViewElements::KeepClear<SafeAreaBottomAdd>(*view.dailyPuzzleEntry, view.frame);
    view.dailyPuzzleEntry->SetActive(false);
    // The entry has this same size, so the button and its lock each fill it and lie exactly on top
    // of each other.
    const Placement inEntry = Placement::Center({0, 0}, style.secondaryButton);
    view.dailyPuzzleButton =
        &elements.TextButton(*view.dailyPuzzleEntry, "DailyPuzzleButton", "DailyPuzzle/Title", inEntry,
                             ButtonKind::Secondary, labels);
    // In the button's place while the next daily puzzle is locked: its countdown.
    auto& lock = elements.Panel(*view.dailyPuzzleEntry, "DailyPuzzleLock", inEntry, palette.secondary,
                                style.secondaryButton.y / 2);
    lock.color.a = 0.55F;
    // The lock is a display only and takes no taps itself.
    lock.raycastTarget = false;
    view.dailyPuzzleLock = &lock.Owner();
    view.dailyPuzzleCountdown =
        &elements.Text(lock.Owner(), "Countdown", "", inEntry, style.captionSize, palette.onSecondary);
    view.dailyPuzzleCountdown->wordWrap = false;
    view.dailyPuzzleLock->SetActive(false);
    // Counts the daily entry's height even while the entry is hidden, so the play button and the
    // board stay put when it appears.
    const float playUp = dailyUp + style.secondaryButton.y + style.margin;
    view.playButton =
        &elements.TextButton(root, "PlayButton", "Splash/Play",
                             Placement::Bottom(playUp, style.primaryButton), ButtonKind::Primary, labels);
    ViewElements::KeepClear<SafeAreaBottomAdd>(view.playButton->Owner(), view.frame);

    auto& board = elements.Area(root, "BoardArea", {});
    view.boardArea = board.GetComponent<RectTransform>();
    // The bottom inset ends one margin above the play button and the top inset one margin below
    // the header.
    Inset(*view.boardArea, style.margin, playUp + style.primaryButton.y + style.margin, style.margin,
          headerDown + headerSize.y + style.margin);
    // The header moves down and the buttons move up to keep clear of the safe area, so the board
    // gives way at both ends.
    ViewElements::KeepClear<SafeAreaTopReduce>(board, view.frame);
    ViewElements::KeepClear<SafeAreaBottomReduce>(board, view.frame);

    view.settingsButton =
        &elements.IconButton(root, "SettingsButton", "", "\u2699",
                             {{1, 1}, {-style.margin, -style.margin}, {style.iconButton, style.iconButton}});
    ViewElements::KeepClear<SafeAreaTopAdd>(view.settingsButton->Owner(), view.frame);

    // Built after the other elements, and before the behaviour so that its texts are in the label
    // list too.
    view.quitPrompt = QuitPromptView::Build(root, elements, labels);
    view.quit = &root.AddComponent<QuitPromptBehaviour>();
    view.quit->Setup(*view.quitPrompt.panel, *view.quitPrompt.quitButton, *view.quitPrompt.cancelButton);

    ViewBehaviour::Settings settings;
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}
