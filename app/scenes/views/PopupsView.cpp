/*
 * Assembles the popup layer: the captured screen at the back, the daily bonus panel over it and
 * the rating popup beside that panel. Both popups add their texts to one label list, which goes to
 * the view behaviour at the end of Build. The panel's parts are created here with their look and
 * their wiring, while the changing texts start empty. The order of the spaces list matters,
 * because popups are addressed by their position in it. DailyBonusLook stands apart from the view
 * and needs just a palette.
 */
#include "app/scenes/views/PopupsView.h"

#include "engine/audio/SoundAnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "features/themes/api/CameraColorThemedBehaviour.h"

#include <string>

using namespace Velmo::Engine;
using Velmo::ViewManager::ViewBehaviour;

namespace {

// Seven tiles and six gaps take 7 * 104 + 6 * 13 = 806 units, which fits the 808 wide row in
// AddCycle. A wider step or gap needs a wider row.
constexpr float StepWidth = 104;
constexpr float StepGap = 13;

// One tile of the cycle: its number, icon and amount on a background that takes the step's
// colour, a tick once it is paid, a marker under the step on offer.
DailyBonusAmountBehavior& AddStep(GameObject& row, int index, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    // The 3 is the middle index of a cycle of seven, which centres the row: index 0 lands at -351,
    // index 3 at 0 and index 6 at 351. It has to change together with CycleSteps.
    const float x = (StepWidth + StepGap) * static_cast<float>(index) - (StepWidth + StepGap) * 3;
    auto& tile =
        elements.Panel(row, "Step" + std::to_string(index + 1), Placement::Center({x, 10}, {StepWidth, 170}),
                       palette.background, style.cornerRadius / 2);
    GameObject& object = tile.Owner();
    auto& step = object.AddComponent<DailyBonusAmountBehavior>();
    // The behaviour counts from 0, while the object's name counts from 1.
    step._bonusIndex = index;
    step._colorGraphics = {&tile};
    step._index = &elements.Text(object, "Index", "", Placement::Top(8, {StepWidth, 40}),
                                 style.captionSize * 0.8F, palette.mutedText);
    step._icon = &elements.Panel(object, "Icon", Placement::Center({0, 4}, {60, 60}), palette.accent, 0);
    step._icon->raycastTarget = false;
    step._amount = &elements.Text(object, "Amount", "", Placement::Bottom(8, {StepWidth, 44}),
                                  style.captionSize, palette.text);
    auto& tick = elements.Text(object, "Paid", "\u2713", Placement::Center({0, 4}, {StepWidth, 70}),
                               style.headingSize * 0.8F, palette.toggleOn);
    step._pastGraphics = {&tick};
    // The negative offset hangs the marker outside the tile: its lower edge is 22 units below the
    // tile and it is 10 tall, which leaves 12 units between them.
    auto& marker = elements.Panel(object, "Current", Placement::Bottom(-22, {44, 10}), palette.primary, 5);
    step._currentGraphics = {&marker};
    return step;
}

// Steps are appended in index order, so a step's place in dailyBonusSteps equals its _bonusIndex.
void AddCycle(PopupsView& view, GameObject& content, const ViewElements& elements) {
    GameObject& row = elements.Area(content, "Cycle", Placement::Top(370, {808, 190}));
    for (int index = 0; index < PopupsView::CycleSteps; ++index)
        view.dailyBonusSteps.push_back(&AddStep(row, index, elements));
}

}  // namespace

DailyBonusVisualConfiguration PopupsView::DailyBonusLook(const ViewPalette& palette) {
    DailyBonusVisualConfiguration look{palette.accent, palette.secondary, palette.background, {}};
    // Each step's coin a little larger than the one before.
    for (int index = 0; index < CycleSteps; ++index) {
        // The sizes run from 48 for the first step to 72 for the seventh, and the list gets one
        // icon for each step the panel shows.
        const float size = 48 + 4 * static_cast<float>(index);
        look.icons.push_back(Sprite{"credit", {size, size}, {size / 2, size / 2}, {}});
    }
    return look;
}

PopupsView PopupsView::Build(Scene& scene, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    PopupsView view;
    // The sort order of 10 keeps this layer under the rewarded view, which uses 12 so that a video
    // offered from a popup can cover it.
    view.frame = elements.Frame(scene, "PopupsView", 10);
    view.frame.camera->backgroundColor = palette.dimmed;
    // The themed behaviour gets the slot of the same colour that was just set on the camera, so
    // the two agree. The frame's camera must already carry that component.
    view.frame.camera->Owner().GetComponent<Velmo::Theme::CameraColorThemedBehaviour>()->_colorIndex =
        Velmo::Theme::IndexOf(palette.dimmed.slot);
    GameObject& root = *view.frame.root;

    // Comes before the panels, so that the captured screen lies behind them, and fills the whole
    // root with no margins.
    view.capture = &elements.Panel(root, "Capture", {}, Color::White(), 0);
    Inset(*view.capture->Transform(), 0, 0, 0, 0);

    auto& panel = elements.Panel(root, "DailyBonusPanel", Placement::Center({0, 20}, {888, 1240}),
                                 palette.surface, style.cornerRadius * 1.5F);
    GameObject& content = panel.Owner();
    content.AddComponent<CanvasGroup>();
    view.dailyBonusPanel = &content;
    elements.Term(content, "Title", "DailyBonus/Title", Placement::Top(56, {800, 110}), style.headingSize,
                  palette.text, labels);
    elements.Term(content, "Message", "DailyBonus/Message", Placement::Top(160, {760, 150}), style.bodySize,
                  palette.mutedText, labels);
    AddCycle(view, content, elements);
    auto& reward = elements.Area(content, "Reward", Placement::Top(586, {400, 130}));
    auto& coin = elements.Panel(reward, "Coin", Placement::Left(0, {120, 120}), palette.accent, 0);
    coin.sprite = Sprite{"credit", {120, 120}, {60, 60}, {}};
    view.dailyBonusAmount = &elements.Text(reward, "Amount", "", Placement::Left(148, {252, 130}),
                                           style.headingSize, palette.text);
    view.dailyBonusAmount->horizontalAlignment = HorizontalAlignment::Left;
    // Sits on the label's own object and is pointed at that same label, so the amount has a single
    // text to write to.
    view.dailyBonusCurrentAmount =
        &view.dailyBonusAmount->Owner().AddComponent<DailyBonusCurrentAmountBehavior>();
    view.dailyBonusCurrentAmount->_amount = view.dailyBonusAmount;
    auto& countdown = elements.Text(content, "NextBonus", "", Placement::Top(734, {760, 70}),
                                    style.captionSize, palette.mutedText);
    view.dailyBonusTimingLeft = &countdown.Owner().AddComponent<DailyBonusTimingLeftBehaviour>();
    view.videoButton = &elements.TextButtonOf<DailyBonusRewardedButton>(
        content, "VideoButton", "DailyBonus/Video",
        Placement::Bottom(72 + style.primaryButton.y + style.gap, style.secondaryButton),
        ButtonKind::Secondary, labels);
    view.collectButton = &elements.TextButton(content, "CollectButton", "DailyBonus/Collect",
                                              Placement::Bottom(72, {560, style.primaryButton.y}),
                                              ButtonKind::Primary, labels);
    auto& panelAnimation = content.AddComponent<AnimationPlayer>();
    panelAnimation.AddClip(PopInClip("show", style.crossFade, 0.9F));
    // The bonus is a reward: it chimes each time the panel comes up.
    content.AddComponent<SoundAnimationPlayer>()._audioClip = "reward";
    // The panel starts inactive and is put away once its parts and components are in place.
    content.SetActive(false);
    view.spaces = {Popups::SpacesDefinition{{Popups::SpaceDefinition{&content, {&panelAnimation, ""}}}}};
    view.rating = RatingPopupView::Build(root, elements, labels);
    // Has to be the second entry: RatingPopupView::SpaceId is 1, and the daily bonus space holds
    // index 0.
    view.spaces.push_back(Popups::SpacesDefinition{{view.rating.space}});

    ViewBehaviour::Settings settings;
    // Taken after the rating popup is built, since that call adds its texts to the same list. A
    // label added later would not be in the settings.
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
