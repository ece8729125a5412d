#include "app/scenes/views/PopupsView.h"

#include "engine/audio/SoundAnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "features/themes/CameraColorThemedBehaviour.h"

using namespace Velmo::Engine;
using Velmo::ViewManager::ViewBehaviour;

PopupsView PopupsView::Build(Scene& scene, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    PopupsView view;
    view.frame = elements.Frame(scene, "PopupsView", 10);
    view.frame.camera->backgroundColor = palette.dimmed;
    view.frame.camera->Owner().GetComponent<Velmo::Theme::CameraColorThemedBehaviour>()->_colorIndex =
        Velmo::Theme::IndexOf(palette.dimmed.slot);
    GameObject& root = *view.frame.root;

    view.capture = &elements.Panel(root, "Capture", {}, Color::White(), 0);
    Inset(*view.capture->Transform(), 0, 0, 0, 0);

    auto& panel = elements.Panel(root, "DailyBonusPanel", Placement::Center({0, 40}, {888, 920}),
                                 palette.surface, style.cornerRadius * 1.5F);
    GameObject& content = panel.Owner();
    content.AddComponent<CanvasGroup>();
    view.dailyBonusPanel = &content;
    elements.Term(content, "Title", "DailyBonus/Title", Placement::Top(64, {800, 120}), style.headingSize,
                  palette.text, labels);
    elements.Term(content, "Message", "DailyBonus/Message", Placement::Top(208, {760, 200}), style.bodySize,
                  palette.mutedText, labels);
    auto& reward = elements.Area(content, "Reward", Placement::Top(448, {400, 130}));
    auto& coin = elements.Panel(reward, "Coin", Placement::Left(0, {120, 120}), palette.accent, 0);
    coin.sprite = Sprite{"credit", {120, 120}, {60, 60}, {}};
    view.dailyBonusAmount = &elements.Text(reward, "Amount", "", Placement::Left(148, {252, 130}),
                                           style.headingSize, palette.text);
    view.dailyBonusAmount->horizontalAlignment = HorizontalAlignment::Left;
    view.collectButton = &elements.TextButton(content, "CollectButton", "DailyBonus/Collect",
                                              Placement::Bottom(72, {560, style.primaryButton.y}),
                                              ButtonKind::Primary, labels);
    auto& panelAnimation = content.AddComponent<AnimationPlayer>();
    panelAnimation.AddClip(PopInClip("show", style.crossFade, 0.9F));
    // The bonus is a reward: it chimes each time the panel comes up.
    content.AddComponent<SoundAnimationPlayer>()._audioClip = "reward";
    content.SetActive(false);
    view.spaces = {Popups::SpacesDefinition{{Popups::SpaceDefinition{&content, {&panelAnimation, ""}}}}};

    ViewBehaviour::Settings settings;
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    settings.capture = view.capture;
    settings.colorTo = palette.dimmed;
    settings.duration = style.crossFade;
    settings.filterUncaptured = true;
    settings.noNewCaptureOnBack = true;
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}
