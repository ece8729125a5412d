#include "app/scenes/views/GameboardView.h"

#include "engine/scene/GameObject.h"

using namespace Velmo::Engine;
using Velmo::ViewManager::ViewBehaviour;

namespace {

constexpr float CodeHeight = 64;

// A small row above the hint button, so that it moves with it out of the gesture bar; at the row's
// left end, clear of the video offer and its bonus at the right end.
void AddCodeButton(GameboardView& view, const ViewElements& elements, GameObject& hint) {
    const ViewStyle& style = elements.Style();
    constexpr float width = 380;
    view.codeButton = &elements.IconButton(
        hint, "CodeButton", "", "", {{0, 1}, {width / 2, style.gap + CodeHeight}, {width, CodeHeight}});
    view.codeLabel = view.codeButton->Owner().Find("Icon")->GetComponent<Label>();
    view.codeLabel->fontSize = style.bodySize * 0.7F;
    view.codeLabel->wordWrap = false;
}

}  // namespace

GameboardView GameboardView::Build(Scene& scene, const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    const ViewPalette& palette = elements.Palette();
    std::vector<LocalizedLabel*> labels;
    GameboardView view;
    view.frame = elements.Frame(scene, "GameboardView");
    GameObject& root = *view.frame.root;

    auto& bar = elements.Panel(root, "TopBar", {}, palette.topBar, 0);
    PinTop(*bar.Transform(), style.topBarHeight);
    GameObject& top = bar.Owner();
    ViewElements::KeepClear<SafeAreaTopAdd>(top, view.frame);
    const Vector2 icon{style.iconButton, style.iconButton};
    view.homeButton =
        &elements.IconButton(top, "HomeButton", "arrow", "", Placement::Left(style.margin, icon));
    view.homeButton->Owner().Find("Icon")->GetComponent<RectTransform>()->localEulerAngles = {0, 0, 180};
    view.levelLabel = &elements.Text(
        top, "LevelLabel", "", {{0, 0.5F}, {style.margin + style.iconButton + style.gap, 0}, {380, 120}},
        style.headingSize * 0.8F, palette.text);
    view.levelLabel->horizontalAlignment = HorizontalAlignment::Left;
    view.levelLabel->wordWrap = false;
    // Long titles ("Quebra-cabeça do dia") shrink rather than run into the credits.
    view.levelLabel->minFontSize = style.bodySize * 0.6F;

    view.settingsButton =
        &elements.IconButton(top, "SettingsButton", "", "\u2699", {{1, 0.5F}, {-style.margin, 0}, icon});
    const float creditsRight = style.margin + style.iconButton + style.gap;
    auto& credits =
        elements.Panel(top, "Credits", {{1, 0.5F}, {-creditsRight, 0}, {250, 104}}, palette.secondary, 52);
    view.creditsIcon =
        &elements.Panel(credits.Owner(), "Coin", {{0, 0.5F}, {12, 0}, {80, 80}}, palette.accent, 0);
    view.creditsIcon->sprite = Sprite{"credit", {80, 80}, {40, 40}, {}};
    view.creditsLabel = &elements.Text(credits.Owner(), "CreditsLabel", "", {{1, 0.5F}, {-24, 0}, {140, 90}},
                                       style.bodySize, palette.text);
    view.creditsLabel->horizontalAlignment = HorizontalAlignment::Right;
    view.creditsLabel->wordWrap = false;

    const float hintHeight = style.secondaryButton.y;
    // As wide as the reference inside its margins: the canvas is never narrower than the
    // reference, and in a wide window the row stays together under the board.
    auto& hint = elements.Area(
        root, "HintArea",
        Placement::Bottom(style.margin * 2, {style.referenceResolution.x - 2 * style.margin, hintHeight}));
    view.hintArea = hint.GetComponent<RectTransform>();
    ViewElements::KeepClear<SafeAreaBottomAdd>(hint, view.frame);
    // One label for the caption, the coin and the price (a format with the price in it), so they
    // centre together whatever the language. A primary button: its disabled look, when hints are
    // out of reach, stands clearly apart from it.
    view.hintButton = &elements.ValueButton(hint, "HintButton", Placement::Center({0, 0}, {560, hintHeight}),
                                            ButtonKind::Primary);
    view.hintCostLabel = view.hintButton->Owner().Find("Label")->GetComponent<Label>();
    view.restartButton = &elements.IconButton(hint, "RestartButton", "", "\u21BA",
                                              Placement::Left(0, {style.iconButton, hintHeight}));
    view.undoButton = &elements.IconButton(
        hint, "UndoButton", "", "\u21B6",
        Placement::Right(style.iconButton + style.gap / 2, {style.iconButton, hintHeight}));
    view.redoButton = &elements.IconButton(hint, "RedoButton", "", "\u21B7",
                                           Placement::Right(0, {style.iconButton, hintHeight}));
    // Between the restart button on the left and the undo and redo pair on the right.
    auto& hintRect = *view.hintButton->Owner().GetComponent<RectTransform>();
    hintRect.anchorMin.x = 0;
    hintRect.anchorMax.x = 1;
    hintRect.SetOffsetMin({style.iconButton + style.gap, hintRect.OffsetMin().y});
    hintRect.SetOffsetMax({-(style.iconButton * 2 + style.gap * 1.5F), hintRect.OffsetMax().y});
    AddCodeButton(view, elements, hint);

    auto& board = elements.Area(root, "BoardArea", {});
    view.boardArea = board.GetComponent<RectTransform>();
    Inset(*view.boardArea, style.margin, style.margin * 3 + hintHeight + style.gap + CodeHeight, style.margin,
          style.topBarHeight + style.margin);
    ViewElements::KeepClear<SafeAreaTopReduce>(board, view.frame);
    ViewElements::KeepClear<SafeAreaBottomReduce>(board, view.frame);

    ViewBehaviour::Settings settings;
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {view.frame.raycaster};
    view.behaviour = &root.AddComponent<ViewBehaviour>(settings);
    return view;
}
