/*
 * Builds the view shown around a rewarded video: a panel with a waiting message and two endings,
 * won and cancelled, that lie over it until one is played in. Each ending has its own player with
 * a show clip and a hidden clip. Build hands out the show clips for the outcome, and Offer uses
 * the hidden clips on the same players to reset the view on entry. Offer also puts the button that
 * opens the view on the board, so it needs both this view and the board view built first.
 */
#include "app/scenes/views/RewardedView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "features/rewards/api/RewardedBonusText.h"
#include "ui/viewmanager/ViewInstaller.h"

using namespace Velmo::Engine;
using Velmo::Common::Rx::AnimationData;
using Velmo::ViewManager::AnimationPreClickButton;
using Velmo::ViewManager::ViewBehaviour;
using Velmo::ViewManager::ViewInstaller;

namespace {

// Above the popups, so that a video offered from a popup covers it.
constexpr int RewardedSortOrder = 12;
// Shared by the panel and its endings, so that an ending covers the waiting message completely.
constexpr Vector2 PanelSize{888, 760};

// The parts of one ending that Build needs afterwards. The pointers do not own the scene objects.
struct Ending {
    GameObject* root = nullptr;
    AnimationPlayer* player = nullptr;
    AnimationPreClickButton* button = nullptr;
};

// An ending covers the waiting message; it starts put away and pops in when its branch runs.
Ending AddEnding(GameObject& panel, const ViewElements& elements, const std::string& name,
                 const std::string& message, const std::string& buttonTerm,
                 std::vector<LocalizedLabel*>& labels) {
    const ViewStyle& style = elements.Style();
    auto& cover = elements.Panel(panel, name, Placement::Center({0, 0}, PanelSize),
                                 elements.Palette().surface, style.cornerRadius);
    Ending ending;
    ending.root = &cover.Owner();
    ending.root->AddComponent<CanvasGroup>();
    elements.Term(*ending.root, "Message", message, Placement::Top(180, {780, 200}), style.headingSize * 0.8F,
                  elements.Palette().text, labels);
    ending.button = &elements.TextButton(*ending.root, "Button", buttonTerm,
                                         Placement::Bottom(72, {560, style.primaryButton.y}),
                                         ButtonKind::Primary, labels);
    // The player sits on the ending's root because the hidden clip changes the RectTransform and
    // CanvasGroup of the object it is given. Both must be there before a clip is sampled.
    ending.player = &ending.root->AddComponent<AnimationPlayer>();
    ending.player->AddClip(PopInClip(RewardedView::ShowClip, style.introAnimation, 0));
    // Ignores the time, so any sample of this very short clip gives the same hidden pose. The root
    // stays active and is put away by scale and alpha alone.
    ending.player->AddClip({RewardedView::HiddenClip, 0.01F, WrapMode::Once, [](GameObject& object, float) {
                                object.GetComponent<RectTransform>()->localScale = Vector3::One() * 0;
                                object.GetComponent<CanvasGroup>()->alpha = 0;
                            }});
    // The same pose as the hidden clip, set directly so that the ending is out of sight before any
    // clip has played.
    cover.Transform()->localScale = Vector3::One() * 0;
    ending.root->GetComponent<CanvasGroup>()->alpha = 0;
    return ending;
}

Button& AddOffer(const GameboardView& board, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    GameObject& hint = board.hintArea->Owner();
    // In the row above the hint button, at its right end: the row's code button is at its left
    // end, and the hint row's right end holds undo and redo.
    const float height = board.codeButton->Owner().GetComponent<RectTransform>()->sizeDelta.y;
    return elements.IconButton(
        hint, "RewardedOfferButton", "", "\u25B6",
        {{1, 1}, {-style.iconButton / 2, style.gap + height}, {style.iconButton, height}});
}

RewardedBonusText& AddOfferBonus(Button& offer, const ViewElements& elements) {
    // Beside the button, on its left: below it would touch the hint row's undo and redo.
    auto& label = elements.Text(offer.Owner(), "Bonus", "", {{0, 0.5F}, {-248, 0}, {240, 64}},
                                elements.Style().bodySize * 0.8F, elements.Palette().text);
    label.wordWrap = false;
    label.horizontalAlignment = HorizontalAlignment::Right;
    auto& bonus = label.Owner().AddComponent<RewardedBonusText>();
    bonus._showCoins = true;
    bonus._textComponent = &label;
    return bonus;
}

}  // namespace

RewardedView RewardedView::Build(Scene& scene, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    RewardedView view;
    view.frame = elements.Frame(scene, "RewardedView", RewardedSortOrder);
    view.frame.camera->backgroundColor = palette.dimmed;
    GameObject& root = *view.frame.root;

    view.capture = &elements.Panel(root, "Capture", {}, Color::White(), 0);
    Inset(*view.capture->Transform(), 0, 0, 0, 0);

    auto& panel = elements.Panel(root, "RewardedPanel", Placement::Center({0, 40}, PanelSize),
                                 palette.surface, style.cornerRadius);
    GameObject& content = panel.Owner();
    elements.Term(content, "Title", "Rewarded/Title", Placement::Top(64, {800, 120}), style.headingSize,
                  palette.text, labels);
    elements.Term(content, "Waiting", "Rewarded/Waiting", Placement::Top(260, {760, 200}), style.bodySize,
                  palette.mutedText, labels);

    // Both endings come after the title and the waiting message, so that they lie over them.
    const Ending won = AddEnding(content, elements, "Won", "Rewarded/Won", "Rewarded/Collect", labels);
    const Ending cancel = AddEnding(content, elements, "Cancel", "Rewarded/Cancel", "Rewarded/Ok", labels);
    view.wonButton = won.button;
    view.cancelButton = cancel.button;
    // These name the show clips. Offer later takes the players out of the same two values to run
    // the hidden clips.
    view.wonAnimation = {won.player, ShowClip};
    view.cancelAnimation = {cancel.player, ShowClip};

    // Created after the endings, which are as large as the panel, so that they do not cover it.
    view.quitButton =
        &elements.IconButton(content, "QuitButton", "", "\u2715",
                             {{1, 1}, {-style.gap, -style.gap}, {style.iconButton, style.iconButton}});

    ViewBehaviour::Settings settings;
    // Both endings have added their message and button texts to the list by now.
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    settings.capture = view.capture;
    settings.colorTo = palette.dimmed;
    settings.duration = style.crossFade;
    settings.filterUncaptured = true;
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}

// Call it once, after Build: it reads the players Build stored, and each call would add another
// button and another installer. The board must already have its hint area and code button, which
// set where the offer goes.
void RewardedView::Offer(const GameboardView& board, const ViewElements& elements) {
    offerButton = &AddOffer(board, elements);
    offerBonus = &AddOfferBonus(*offerButton, elements);
    ViewInstaller::Settings navigation;
    // The offer button is the one way into the view that is registered here.
    navigation.viewAccessButtons = {offerButton};
    // Each visit starts with both endings put away.
    navigation.introAnimations = {AnimationData{wonAnimation.animation, HiddenClip},
                                  AnimationData{cancelAnimation.animation, HiddenClip}};
    navigation.useSimpleAccess = true;
    frame.root->AddComponent<ViewInstaller>(navigation);
}
